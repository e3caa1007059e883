/*
 * Drives ComputeBLLTotal on a one-record session through a scripted UI and checks the messages it
 * shows, the answers it uses up, the resulting Gesamtbewertung and the dirty flag. Expected
 * message texts are built from fixed fragments, so each case can name the exact average and totals
 * it expects. Every run must store the editor and refresh exactly once. A ScriptedUi subclass lets
 * a test change the record at the moment the editor is stored, which shows that the command reads
 * the record only after storing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "commands/runs/BllTotalCommand.h"
#include "data/Defaults.h"
#include "support/BlockBuilder.h"
#include "support/ScriptedUi.h"

using namespace velmora;
using velmora::testing::BlockBuilder;
using velmora::testing::ScriptedUi;

namespace {

const QString kPartsMissing = QStringLiteral(
    "Eine oder beide Bewertung(en) für die Besondere Lernleistung\rfehlen oder weisen Fehler auf!\r\r"
    "Eine Gesamtpunktzahl läßt sich nicht berechnen!");

// The average arrives already formatted, with a decimal comma and a leading space for one digit,
// e.g. "12,50" or " 4,50".
QString roundingQuestion(const char* average)
{
    return QStringLiteral("Der Durchschnitt beider Bewertungen beträgt: ") + QString::fromLatin1(average) +
           QStringLiteral("\r\rSoll zugunsten des Schülers der aufgerundete Wert verwendet werden?");
}

QString replaceQuestion(const char* oldTotal, const char* newTotal)
{
    return QStringLiteral("Soll die vorhandene Gesamt-Punkt-Bewertung: ") + QString::fromLatin1(oldTotal) +
           QStringLiteral("\rdurch die neu berechnete Bewertung: ") + QString::fromLatin1(newTotal) +
           QStringLiteral(" ersetzt werden?");
}

// The editor's contents are stored before the command reads the record.
class EditorUi : public ScriptedUi {
public:
    // Runs after the base class has counted the store, so a test can edit the record exactly when
    // the command stores the editor.
    std::function<void()> onStore;
    void storeEditor() override
    {
        ScriptedUi::storeEditor();
        if (onStore)
            onStore();
    }
};

// ComputeBLLTotal works on the current record, so the single record is selected as index 0 after
// the default definitions are set.
Session sessionWith(const StudentRecord& record)
{
    Session session;
    SetDefaultAbiturDefinitions(session.definitions);
    session.database.replaceAll({record});
    session.database.setCurrentIndex(0);
    return session;
}

}  // namespace

TEST(BllTotalCommandTest, MessagesAnswersAndResult)
{
    // answers are the yes/no replies queued in order; shown holds the exact texts expected; dirty
    // is whether the data must be marked changed afterwards.
    struct Case {
        const char* documentation;
        const char* colloquium;
        const char* total;
        std::vector<bool> answers;
        std::vector<QString> shown;
        const char* result;
        bool dirty;
    };
    // With the default weights, 12 and 13 average 12,50, so the rounding question comes first: yes
    // gives 13, no gives 12. 11 and 13 average exactly 12, so nothing is asked. A different
    // existing total adds the replace question, and an equal one changes nothing. A part of "--",
    // or "1" in the second case, gives the missing-parts error and leaves the total as it was.
    const Case cases[] = {
        {"--", "13", "--", {}, {kPartsMissing}, "--", false},
        {"12", "1", "07", {}, {kPartsMissing}, "07", false},
        {"12", "13", "--", {true}, {roundingQuestion("12,50")}, "13", true},
        {"12", "13", "--", {false}, {roundingQuestion("12,50")}, "12", true},
        {"11", "14", "--", {true}, {roundingQuestion("12,50")}, "13", true},
        {"04", "05", "--", {true}, {roundingQuestion(" 4,50")}, "05", true},
        {"11", "13", "--", {}, {}, "12", true},
        {"11", "13", "12", {}, {}, "12", false},  // the same total: nothing changed
        {"11", "13", "10", {true}, {replaceQuestion("10", "12")}, "12", true},
        // Declined: the total stays, and so do the data: the marker follows the undo stack.
        {"11", "13", "10", {false}, {replaceQuestion("10", "12")}, "10", false},
        {"12", "13", "x", {false, true}, {roundingQuestion("12,50"), replaceQuestion("x", "12")}, "12", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.documentation) + " " + c.colloquium + " " + c.total);
        Session session = sessionWith(BlockBuilder().bll(c.documentation, c.colloquium, c.total, false));
        ScriptedUi ui;
        for (bool answer : c.answers)
            ui.answerNext(answer);

        ComputeBLLTotal(session, ui);

        EXPECT_EQ(ui.texts(), c.shown);
        // A question must be shown as a confirmation and every other message as an error.
        for (const auto& shown : ui.shown)
            EXPECT_EQ(shown.kind, shown.question ? MessageKind::Confirmation : MessageKind::Error);
        EXPECT_TRUE(ui.allAnswersUsed());
        EXPECT_EQ(session.database.current().Gesamtbewertung.get(), c.result);
        EXPECT_EQ(session.database.dirty(), c.dirty);
        // Exactly once per run, even when the command stops at the error message.
        EXPECT_EQ(ui.storeCount, 1);
        EXPECT_EQ(ui.refreshCount, 1);
    }
}

TEST(BllTotalCommandTest, ReadsTheStoredEditorAndTheWeights)
{
    // The documentation part starts as "--", so only the value set in onStore can make the total
    // computable.
    Session session = sessionWith(BlockBuilder().bll("--", "12", "--"));
    session.definitions.GewichtBLLDokumentation = 2;  // (2 * 10 + 12) / 3 = 10.67, the nearest is 11
    EditorUi ui;
    ui.onStore = [&] { session.database.editCurrent().Bewertung_Doku.set("10"); };

    ComputeBLLTotal(session, ui);

    // Nothing is shown for an average of 10.67, and the total starts as "--", so no replace
    // question is asked.
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(session.database.current().Gesamtbewertung.get(), "11");
}
