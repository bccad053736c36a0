// The fixture of every window test: a fresh store, a temporary program folder, the scripted user,
// and no window left over from an earlier test.
#pragma once

#include "Skript.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class FensterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Skript nutzer;
    QTemporaryDir ordner;
};
