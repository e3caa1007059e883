// The FHR window opened through "&Testen" and through the tool button of the best pair.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "compute/FhrCompute.h"
#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "support/RecordBuilder.h"
#include "ui/windows/WindowTestSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Opens the FHR result window for a typical student of class 12a whose FHR result has already been
// computed.
class FhrResultDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        SetDefaultCatalogue(session.catalogue);
        SetDefaultAbiturDefinitions(session.definitions);
        // Set before the record is loaded, so the window opens for these settings.
        session.programSettings.alleTestergebnisse = 0;
        StudentRecord record = RecordBuilder::typicalStudent();
        record.Klasse.set("12a");
        // Computed on the record before it is loaded, so the window shows stored results.
        FHRCompute(record, 3, session.catalogue, session.definitions);
        useRecords({record});
    }

    QString field(QDialog& dialog, const char* name)
    {
        return control<QLineEdit>(dialog, QString::fromLatin1(name))->text();
    }
};

// Texts of the labels visible within the dialog, in the order findChildren returns them; hidden
// labels are left out.
QStringList labelTexts(const QDialog& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&dialog))
            texts.append(label->text());
    }
    return texts;
}

}  // namespace

// The test of the pair from semesters 3 and 4 shows the stored result read-only: 120 single plus
// 94 doubled points give the total 214.
TEST_F(FhrResultDialogTest, TheTestOfAPairShowsItsResult)
{
    const int opened = openThroughMenu(
        {QStringLiteral("&Testen        "), QStringLiteral("&Fachhochschulreife"),
         QStringLiteral("aus &3. und 4. Semester")},
        [this](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(),
                      QStringLiteral("Ergebnis: schul. Teil Fachhochschulreife [3.+ 4.Sem.]"));
            EXPECT_EQ(field(dialog, "Schueler"), QStringLiteral("Anna Muster (12a)"));
            EXPECT_EQ(field(dialog, "PunkteEinfach"), QStringLiteral("120"));
            EXPECT_EQ(field(dialog, "PunkteDoppelt"), QStringLiteral("94"));
            EXPECT_EQ(field(dialog, "Gesamtpunktzahl"), QStringLiteral("214"));
            EXPECT_EQ(field(dialog, "Durchschnittsnote"), QStringLiteral("1,9"));
            // The exam points field is hidden, and so its labels are left out of the expected
            // list.
            EXPECT_FALSE(control<QLineEdit>(dialog, QStringLiteral("PunktePruefungen"))->isVisible());
            EXPECT_TRUE(control<QLineEdit>(dialog, QStringLiteral("PunkteEinfach"))->isReadOnly());
            EXPECT_EQ(
                labelTexts(dialog),
                (QStringList{QStringLiteral("für Schüler(IN):"),
                             QStringLiteral("Block I / einfach gewertete (Haupt-)Fächer"),
                             QStringLiteral("Block II / zweifach gewertete Hauptfächer"),
                             QStringLiteral("Gesamtpunktzahl:"), QStringLiteral("Durchschnittsnote: ")}));
            auto* ok = control<QPushButton>(dialog, QStringLiteral("OK"));
            // OK has the focus when the window opens; clicking it accepts.
            EXPECT_TRUE(ok->hasFocus());
            ok->click();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        });
    EXPECT_EQ(opened, 1);
    // Testing opens only the result window, with no message box.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FhrResultDialogTest, TheToolButtonComputesTheBestPair)
{
    // The yes answer goes to the one question asked before the best pair is set.
    dialogs.answerNext(true);  // the doubling marks are withdrawn too
    const int opened = openThroughToolButton(
        QStringLiteral("beste Varinate für schul. Teil der Fachhochschulreife setzen"),
        [this](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ergebnis: schul. Teil der FH-Reife 3.+ 4. Sem."));
            EXPECT_EQ(field(dialog, "Gesamtpunktzahl"), QStringLiteral("214"));
        });
    EXPECT_EQ(opened, 1);
    // The only message is the question answered above, and setting the best pair changes the
    // record.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(session.database.dirty());
}
