// The fixture of every window test: a fresh store, a temporary program folder, the scripted user,
// and no window left over from an earlier test.
#pragma once

#include "Skript.h"

#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <gtest/gtest.h>

// Texts in failure messages as the user reads them.
void PrintTo(const QString& s, std::ostream* os);

class FensterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Skript nutzer;
    QTemporaryDir ordner;
};
