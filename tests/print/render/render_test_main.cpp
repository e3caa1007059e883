// The renderer tests paint with fonts: they need a QGuiApplication, on the offscreen platform.

#include <QGuiApplication>
#include <gtest/gtest.h>

#include "print/render/PrintFonts.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    velmora::print::RegisterShippedPrintFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
