// The what-if dialog of the oral examinations, opened through "Bere&chnen" and worked with its
// up/down controls and buttons.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "support/RecordBuilder.h"
#include "ui/windows/UpDownField.h"
#include "ui/windows/WindowTestSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class WhatIfDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The typical student (584 points) with the oral examination in Geschichte not yet rated.
        useRecords({RecordBuilder(RecordBuilder::typicalStudent()).row(3).oral("--")});
    }

    // Opens the what-if dialog from the menu, hands each window that opens to `inspect`, and
    // returns how many opened.
    int open(const Inspect& inspect)
    {
        return openThroughMenu(
            {QStringLiteral("Bere&chnen        "), QStringLiteral("&Empfehlungen zu mdl. Prüfungen")},
            inspect);
    }

    static QString text(QDialog& dialog, const QString& name)
    {
        return control<QLineEdit>(dialog, name)->text();
    }
    // The three values of the possible result, in order: Block III, total points and final grade.
    static QStringList possible(QDialog& dialog)
    {
        return {text(dialog, QStringLiteral("MoeglichBlockIII")),
                text(dialog, QStringLiteral("MoeglichGesamtPunkte")),
                text(dialog, QStringLiteral("MoeglichAbiturNote"))};
    }
    // Takes a QAbstractButton so it clicks push buttons and tool buttons alike.
    static void press(QDialog& dialog, const QString& name)
    {
        control<QAbstractButton>(dialog, name)->click();
    }
};

}  // namespace

TEST_F(WhatIfDialogTest, ShowsTheCurrentAndTheBestPossibleResult)
{
    const int opened = open([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(),
                  QStringLiteral("Empfehlungen zu den mündlichen Prüfungen: (Anna Muster)"));
        // The open oral examination counts 0 now, and the final test reports it.
        EXPECT_EQ(text(dialog, QStringLiteral("GesamtPunkte")), QStringLiteral("554"));
        // 554 is 30 below the typical student's 584. The bracketed grade is marked as still
        // faulty, and the Fehlerhinweis label is shown with it.
        EXPECT_EQ(text(dialog, QStringLiteral("AbiturNote")), QStringLiteral("(2,3) noch fehlerbehaftet"));
        EXPECT_TRUE(control<QLabel>(dialog, QStringLiteral("Fehlerhinweis"))->isVisible());
        // Assuming 15 in the open exam gives the best case: 599 in total, 45 above 554, which is 3
        // points per assumed point, as the step test shows.
        EXPECT_EQ(possible(dialog),
                  (QStringList{QStringLiteral("219"), QStringLiteral("599"), QStringLiteral("2,1")}));
        EXPECT_EQ(control<QGroupBox>(dialog, QStringLiteral("MoeglichesErgebnis"))->title(),
                  QStringLiteral("bestmögliches Ergebnis"));

        EXPECT_EQ(text(dialog, QStringLiteral("Fach1")), QStringLiteral("Deutsch"));
        EXPECT_EQ(text(dialog, QStringLiteral("Schriftlich1")), QStringLiteral("11"));
        // Deutsch is examined in writing only, so its oral field is hidden; Geschichte has only
        // its oral field, still unrated.
        EXPECT_FALSE(control<QLineEdit>(dialog, QStringLiteral("Muendlich1"))->isVisible());
        EXPECT_EQ(text(dialog, QStringLiteral("Fach3")), QStringLiteral("Geschichte und Politische Bildung"));
        EXPECT_FALSE(control<QLineEdit>(dialog, QStringLiteral("Schriftlich3"))->isVisible());
        EXPECT_EQ(text(dialog, QStringLiteral("Muendlich3")), QStringLiteral("--"));
        // The open exam starts at an assumed 15; a subject without an open exam shows "--".
        EXPECT_EQ(control<UpDownField>(dialog, QStringLiteral("Angenommen3"))->text(), QStringLiteral("15"));
        EXPECT_EQ(control<UpDownField>(dialog, QStringLiteral("Angenommen1"))->text(), QStringLiteral("--"));

        // The basic-conditions text is shown only while the assumptions are the starting ones.
        EXPECT_TRUE(control<QPlainTextEdit>(dialog, QStringLiteral("Bedingungen"))->isVisible());
        EXPECT_FALSE(control<QCheckBox>(dialog, QStringLiteral("AlleEinbeziehen"))->isChecked());
        EXPECT_TRUE(control<QPushButton>(dialog, QStringLiteral("Beenden"))->hasFocus());
    });
    EXPECT_EQ(opened, 1);
}

TEST_F(WhatIfDialogTest, StepsAndPrefillsRecalculateUntilTheBasicConditionsReturn)
{
    const int opened = open([](QDialog& dialog) {
        auto* geschichte = control<UpDownField>(dialog, QStringLiteral("Angenommen3"));
        geschichte->downButton()->click();  // 15 -> 14: three points less in Block III
        EXPECT_EQ(geschichte->text(), QStringLiteral("14"));
        // 216 and 596 are each 3 below 219 and 599, and the grade stays 2,1.
        EXPECT_EQ(possible(dialog),
                  (QStringList{QStringLiteral("216"), QStringLiteral("596"), QStringLiteral("2,1")}));
        // Once an assumption leaves the best case, the box is no longer titled bestmögliches.
        EXPECT_EQ(control<QGroupBox>(dialog, QStringLiteral("MoeglichesErgebnis"))->title(),
                  QStringLiteral("mögliches Ergebnis"));
        EXPECT_FALSE(control<QPlainTextEdit>(dialog, QStringLiteral("Bedingungen"))->isVisible());

        // Deutsch, examined in writing only, joins the prefill with the check box.
        control<QCheckBox>(dialog, QStringLiteral("AlleEinbeziehen"))->click();
        press(dialog, QStringLiteral("VorbelegungSemester"));
        // With the box checked, the prefill also assumes a value for Deutsch, 11, while Geschichte
        // drops to 10.
        EXPECT_EQ(control<UpDownField>(dialog, QStringLiteral("Angenommen1"))->text(), QStringLiteral("11"));
        EXPECT_EQ(geschichte->text(), QStringLiteral("10"));

        press(dialog, QStringLiteral("Grundbedingungen"));
        // Grundbedingungen restores every assumption and the best-case values from the start.
        EXPECT_EQ(geschichte->text(), QStringLiteral("15"));
        EXPECT_EQ(control<UpDownField>(dialog, QStringLiteral("Angenommen1"))->text(), QStringLiteral("--"));
        EXPECT_EQ(possible(dialog),
                  (QStringList{QStringLiteral("219"), QStringLiteral("599"), QStringLiteral("2,1")}));
        EXPECT_TRUE(control<QPlainTextEdit>(dialog, QStringLiteral("Bedingungen"))->isVisible());
    });
    EXPECT_EQ(opened, 1);
    // Trying values changes nothing stored: the database is not marked dirty.
    EXPECT_FALSE(session.database.dirty());
}

TEST_F(WhatIfDialogTest, FehleranzeigeOpensTheTestResultsOverTheDialog)
{
    QStringList captions;
    const int opened = open([&captions](QDialog& dialog) {
        captions.append(dialog.windowTitle());
        // Only the what-if dialog presses Fehleranzeige; the test window it opens also comes to
        // this callback and is left as it is.
        if (dialog.objectName() == QStringLiteral("Empfehlungen"))
            press(dialog, QStringLiteral("Fehleranzeige"));
    });
    EXPECT_EQ(opened, 2);
    // The test window's title is the dialog's caption with "Test: " in front.
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Empfehlungen zu den mündlichen Prüfungen: (Anna Muster)"),
                           QStringLiteral("Test: Empfehlungen zu den mündlichen Prüfungen: (Anna Muster)")}));
}
