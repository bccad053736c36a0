/*
 * Runs every test in an offscreen Qt application, with the program's font and the German Qt texts
 * loaded first.
 */
#include "Plattform.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    SchreibgrenzeAlsFehler();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SchriftLaden();
    QtDeutschLaden();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
