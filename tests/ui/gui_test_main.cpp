// The GUI tests need a QApplication; they run with QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QFont>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "print/render/PrintFonts.h"
#include "ui/AccessibleNames.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.installEventFilter(new velmora::AccessibleNaming(&app));  // as the program does
    velmora::print::RegisterShippedPrintFonts();
#ifdef Q_OS_WIN
    // The offscreen platform on Windows knows no system fonts, only those registered above, and
    // has no default among them (the windows came out wider than in any desktop font): they are
    // laid out in the shipped sans-serif font, as Windows lays them out in its own.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
#endif
    // The windows' sizes and positions are kept in a folder of the test run, not the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
