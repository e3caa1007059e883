// The items of "Bere&chnen" for the current student and the statistics reach their commands:
// the projection opens the Abitur result window from its menu item and its tool button.

#include <QLineEdit>

#include "data/Cp1252.h"
#include "support/RecordBuilder.h"
#include "ui/MenuTable.h"
#include "ui/windows/WindowTestSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using ComputeMenuTest = WindowTest;

// Walks the menu table by captions: the first entry whose caption equals the path's head is taken,
// and the rest of the path is searched among its children; nothing is returned if any step finds
// no entry. Captions are compared exactly, with "&" and trailing spaces, as in "Bere&chnen
// ".
const MenuEntry* entryAt(const std::vector<MenuEntry>& entries, const QStringList& path)
{
    for (const MenuEntry& entry : entries) {
        if (entry.caption != path.front())
            continue;
        // Once a caption matches, a miss further down is not retried on a later entry with the
        // same caption.
        return path.size() == 1 ? &entry : entryAt(entry.entries, path.mid(1));
    }
    return nullptr;
}

}  // namespace

// The projection is opened twice, through the menu and through the tool button, and both must show
// the same window with the total 584.
TEST_F(ComputeMenuTest, ProjectionOpensTheAbiturResultWindow)
{
    useRecords({RecordBuilder::typicalStudent()});
    const auto expectProjection = [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hochrechnung Abitur-Ergebnis (Anna Muster)"));
        EXPECT_EQ(control<QLineEdit>(dialog, QStringLiteral("Gesamtpunktzahl"))->text(),
                  QStringLiteral("584"));
    };
    EXPECT_EQ(
        openThroughMenu({QStringLiteral("Bere&chnen        "), QStringLiteral("&Hochrechnung Abi-Ergebnis")},
                        expectProjection),
        1);
    EXPECT_EQ(openThroughToolButton(QStringLiteral("Hochrechnung des Abitur-Ergebnis"), expectProjection), 1);
    EXPECT_EQ(openThroughMenu({QStringLiteral("Bere&chnen        "),
                               QStringLiteral("&maximal noch erreichbares Abiturergebnis")},
                              [](QDialog& dialog) {
                                  EXPECT_EQ(
                                      dialog.windowTitle(),
                                      QStringLiteral("maximal erreichbares Abitur-Ergebnis (Anna Muster)"));
                              }),
              1);
    // The computations only display results: no message box is shown and the record is left
    // unchanged.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(session.database.dirty());
}

// Checks the menu table rather than the menu bar: each path must lead to an entry with an action
// set; nothing is triggered.
TEST_F(ComputeMenuTest, EveryComputationOfTheCurrentStudentAndEveryStatisticIsWired)
{
    const QString berechnen = QStringLiteral("Bere&chnen        ");
    const QString fhr = QStringLiteral("&Fachhochschulreife");
    const QString group = QStringLiteral("f&ür GRUPPE ...");
    const QString subjects = QStringLiteral("Fächer-Bewertungs-Statistik (für alle aktiven Schüler)");
    // Under the group menu the subject statistic has no "(für alle aktiven Schüler)" suffix.
    const QString groupSubjects = QStringLiteral("Fächer-Bewertungs-Statistik");
    const QList<QStringList> paths = {
        {berechnen, QStringLiteral("&Hochrechnung Abi-Ergebnis")},
        {berechnen, QStringLiteral("&maximal noch erreichbares Abiturergebnis")},
        {berechnen, fhr, QStringLiteral("&Hochrechnung aus 1. Semester")},
        {berechnen, fhr, QStringLiteral("aus &1. und 2. Semester")},
        {berechnen, fhr, QStringLiteral("aus &2. und 3. Semester")},
        {berechnen, fhr, QStringLiteral("aus &3. und 4. Semester")},
        {berechnen, fhr, QStringLiteral("&beste Variante ermitteln")},
        {berechnen, QStringLiteral("&Empfehlungen zu mdl. Prüfungen")},
        {berechnen, QStringLiteral("Abitur-Ergebnis-Statistik (für alle aktiven Schüler)")},
        {berechnen, QStringLiteral("Kurs-Bewertungs-Statistik (für alle aktiven Schüler)")},
        {berechnen, subjects, QStringLiteral("schriftliche Prüfungen")},
        {berechnen, subjects, QStringLiteral("4. Sem. (bei schr. Prf.)")},
        {berechnen, subjects, QStringLiteral("1. Semester")},
        {berechnen, subjects, QStringLiteral("4. Semester")},
        {berechnen, group, QStringLiteral("Abitur-Ergebnis-Statistik")},
        {berechnen, group, QStringLiteral("Kurs-Bewertungs-Statistik")},
        {berechnen, group, groupSubjects, QStringLiteral("schriftliche Prüfungen")},
        {berechnen, group, groupSubjects, QStringLiteral("3. Semester")},
        {QStringLiteral("&Testen        "), fhr, QStringLiteral("aus &1. und 2. Semester")},
        {QStringLiteral("&Testen        "), fhr, QStringLiteral("aus &3. und 4. Semester")},
    };
    // A missing entry stops the test, since its action cannot be checked; a missing action is
    // recorded and the loop goes on.
    for (const QStringList& path : paths) {
        const MenuEntry* entry = entryAt(MainMenuTable(), path);
        ASSERT_NE(entry, nullptr) << path.join(QLatin1Char('/')).toStdString();
        EXPECT_TRUE(entry->action) << path.join(QLatin1Char('/')).toStdString();
    }
}
