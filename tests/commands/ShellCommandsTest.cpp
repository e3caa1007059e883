/*
 * Tests the shell's status helpers and its help lookup. The alarm indicator's text, colour and
 * hint are derived from the show-all flag and the threshold. HelpDocument looks for the manual in
 * the program folder first and then in the given folders, reporting it when none holds it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "commands/session/ShellCommands.h"
#include "data/Defaults.h"
#include "storage/FileIo.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUi.h"

using namespace velmora;
using namespace velmora::testing;

// The show-all flag wins over any threshold: 1 with threshold 2 still gives " A" in green. A
// threshold outside 0 to 2, here 5, gives " ?" with a hint that no level is set.
TEST(ShellCommandsTest, AlarmIndicatorFollowsShowAllAndThreshold)
{
    struct Case {
        Word showAll;
        Word threshold;
        const char* text;
        IndicatorColour colour;
        const char* hint;
    };
    const Case cases[] = {
        {1, 2, " A", IndicatorColour::Green, "bei Test´s werden alle Meldungen angezeigt"},
        {0, 0, " H", IndicatorColour::Purple, "bei Test´s werden Hinweise, Warnungen und Fehler angezeigt"},
        {0, 1, " W", IndicatorColour::Fuchsia, "bei Test´s werden nur Warnungen und Fehler angezeigt!"},
        {0, 2, " F", IndicatorColour::Red, "bei Test´s werden NUR Fehler angezeigt!!!"},
        {0, 5, " ?", IndicatorColour::Green, "Alarmstufe bei Test´s nicht eingestellt!!!"},
    };
    ProgramSettings settings;
    SetDefaultProgramSettings(settings);
    for (const Case& c : cases) {
        settings.alleTestergebnisse = c.showAll;
        settings.AlarmSchwelle = c.threshold;
        const AlarmIndicator indicator = AlarmIndicatorFor(settings);
        EXPECT_EQ(indicator.text, QString::fromUtf8(c.text));
        EXPECT_EQ(indicator.colour, c.colour) << c.text;
        EXPECT_EQ(indicator.hint, QString::fromUtf8(c.hint));
    }
    // The defaults hide the "not cumulative" label; clearing kumulativ shows it.
    EXPECT_FALSE(NotCumulativeLabelVisible(settings));
    settings.kumulativ = 0;
    EXPECT_TRUE(NotCumulativeLabelVisible(settings));
}

TEST(ShellCommandsTest, HelpDocumentFoundInTheProgramFolderOrReported)
{
    QTemporaryDir folder;
    Session session;
    session.programFolder = folder.path() + QLatin1Char('/');
    QTemporaryDir shipped;
    ScriptedUi ui;
    // With no manual anywhere there is no path, and one message ends with the program folder's
    // manual path in native form.
    EXPECT_FALSE(HelpDocument(session, ui, {shipped.path()}).has_value());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].text.endsWith(
        QDir::toNativeSeparators(session.programFile(QStringLiteral("Bedienungsanleitung.html")))));
    // The manual that comes with the program, unless the school put its own into the folder.
    const QString manual = shipped.path() + QStringLiteral("/Bedienungsanleitung.html");
    ASSERT_TRUE(WriteFileAtomically(manual, "<html>"));
    // A missing folder in the list is skipped and the shipped copy is found.
    EXPECT_EQ(HelpDocument(session, ui, {folder.path() + QStringLiteral("/fehlt"), shipped.path()}), manual);
    ASSERT_TRUE(
        WriteFileAtomically(session.programFile(QStringLiteral("Bedienungsanleitung.html")), "<html>"));
    // Once the program folder holds a copy, that copy is returned before the shipped one.
    EXPECT_EQ(HelpDocument(session, ui, {shipped.path()}),
              session.programFile(QStringLiteral("Bedienungsanleitung.html")));
}
