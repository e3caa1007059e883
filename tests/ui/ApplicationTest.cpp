#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include "ui/Application.h"

using namespace velmora;

namespace {

// Undoes what SetUpApplication changed in the test process.
struct ApplicationRestorer {
    ~ApplicationRestorer()
    {
        if (translator)
            QApplication::removeTranslator(translator);
        delete translator;
        QApplication::setApplicationName(name);
        QLocale::setDefault(QLocale::c());
    }
    QString name = QApplication::applicationName();
    QTranslator* translator = nullptr;
};

TEST(ApplicationTest, StandardButtonsSpeakGermanAndTitlesGetNothingAppended)
{
    ApplicationRestorer restorer;
    restorer.translator = SetUpApplication(*qApp);
    ASSERT_NE(restorer.translator, nullptr) << "Qt's German translations (qt6-translations-l10n) are missing";

    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Open | QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Velmora"));

    // No display name of its own: it follows the application name, and the desktop appends
    // nothing to the window title "Velmora".
    QApplication::setApplicationName(QStringLiteral("anders"));
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("anders"));
}

}  // namespace
