/*
 * Calls the leaving-certificate preview and print commands directly on the session that
 * CommandFixture holds. A ScriptedUi records the messages, questions, action windows and documents
 * they produce, and answers questions from a queue. Each case replaces the records and the ui,
 * then checks what was shown and which pages went out in which way. The cases cover the
 * 92-character limit on the remarks, table errors that block all output, the page questions set by
 * Papierzufuehrung and nurNotwendigeDialoge, and the preview's action window.
 */
#include <gtest/gtest.h>

#include <string>

#include "commands/certificates/AbgangszeugnisCommands.h"
#include "data/Conversions.h"
#include "support/CommandFixture.h"
#include "support/DigitalZeugnisSchool.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Builds a left student, Anna Muster, whose remarks are `length` letters x; 92 is the longest
// accepted length and 93 is one over it.
StudentRecord WithRemarks(int length)
{
    StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster").left();
    TextToArray(std::string(static_cast<std::size_t>(length), 'x'), record.Bemerkungen, 1000);
    return record;
}

class AbgangszeugnisCommandsTest : public CommandFixture {
protected:
    AbgangszeugnisCommandsTest()
    {
        EnterSchoolValues(session);
        // The default record has 40-character remarks, well under the limit, for tests that keep
        // it.
        useRecords({WithRemarks(40)});
    }

    // What was printed or previewed: the document titles with their way.
    std::vector<std::pair<PrintWay, QString>> delivered() const
    {
        std::vector<std::pair<PrintWay, QString>> result;
        for (const PrintRequest& request : ui.printed)
            result.emplace_back(request.way, request.document.title);
        return result;
    }

    ScriptedUi ui;
};

using Delivered = std::vector<std::pair<PrintWay, QString>>;
const QString kBoth = QStringLiteral("Abgangszeugnis S. 1+2");
const QString kPage1 = QStringLiteral("Abgangszeugnis S. 1");
const QString kPage2 = QStringLiteral("Abgangszeugnis S. 2");

}  // namespace

TEST_F(AbgangszeugnisCommandsTest, RemarksLongerThan92Characters)
{
    // With Papierzufuehrung 3 both pages go out as one document without page questions, as the
    // last PageQuestions case shows, so only the remarks length decides the outcome.
    session.printOptions.Papierzufuehrung = 3;
    const QString warning93 = QStringLiteral(
        "Die Zeugnisbemerkungen sind zu lang (derzeit 93 Zeichen)!\rAuf dem Zeugnis sind nur 92 Zeichen "
        "möglich!\r\rKorrigieren Sie den Text bitte vor einem Ausdruck!");
    struct Case {
        int length;
        bool preview;
        std::vector<ShownMessage> messages;
        Delivered delivered;
    };
    // At 92 characters nothing is shown. At 93 the preview warns and still shows both pages, while
    // printing shows the same text as an error and delivers nothing.
    const Case cases[] = {
        {92, true, {}, {{PrintWay::Preview, kBoth}}},
        {92, false, {}, {{PrintWay::Print, kBoth}}},
        {93, true, {{MessageKind::Warning, warning93, false}}, {{PrintWay::Preview, kBoth}}},
        {93, false, {{MessageKind::Error, warning93, false}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << (c.preview ? " preview" : " print"));
        useRecords({WithRemarks(c.length)});
        ui = ScriptedUi();
        if (c.preview)
            AbgangszeugnisVorschau(session, ui);
        else
            AbgangszeugnisDrucken(session, ui);
        ASSERT_EQ(ui.shown.size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(ui.shown[i].kind, c.messages[i].kind);
            EXPECT_EQ(ui.shown[i].text, c.messages[i].text);
        }
        EXPECT_EQ(delivered(), c.delivered);
        EXPECT_EQ(ui.storeCount, 1);  // the editor went into the record first
    }
}

TEST_F(AbgangszeugnisCommandsTest, TableErrorsBlockPreviewAndPrint)
{
    // A language without a final year group, and a subject the catalogue does not know.
    const StudentRecord unplaced =
        RecordBuilder(RecordBuilder::typicalStudent()).left().language(3, "Latein", "07", "--");
    const StudentRecord unknown =
        RecordBuilder(RecordBuilder::typicalStudent()).left().subject(13, "Astronomie");
    for (const StudentRecord& record : {unplaced, unknown}) {
        for (const bool preview : {true, false}) {
            useRecords({record});
            ui = ScriptedUi();
            if (preview)
                AbgangszeugnisVorschau(session, ui);
            else
                AbgangszeugnisDrucken(session, ui);
            ASSERT_EQ(ui.shown.size(), 1u);
            EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
            EXPECT_TRUE(ui.shown[0].text.startsWith(
                QStringLiteral("Die Erstellung eines Zeugnisses ist ev. nicht möglich,")));
            // After a table error neither a document nor an action window appears.
            EXPECT_TRUE(ui.printed.empty());
            EXPECT_TRUE(ui.actionWindows.empty());
        }
    }
    // The blocked print says nothing about long remarks; the preview still warns.
    StudentRecord both = unplaced;
    TextToArray(std::string(100, 'x'), both.Bemerkungen, 1000);
    useRecords({both});
    ui = ScriptedUi();
    AbgangszeugnisDrucken(session, ui);
    // The ui is not reset here, so the preview's messages follow the print's single one; the
    // preview adds two, and the last is the remarks warning.
    EXPECT_EQ(ui.shown.size(), 1u);
    AbgangszeugnisVorschau(session, ui);
    ASSERT_EQ(ui.shown.size(), 3u);
    EXPECT_EQ(ui.shown[2].kind, MessageKind::Warning);
}

TEST_F(AbgangszeugnisCommandsTest, PageQuestions)
{
    const QString page1 = QStringLiteral("Soll jetzt die Seite 1\rdes Abgangszeugnises ausgedruckt werden?");
    const QString page2 = QStringLiteral("Soll jetzt die Seite 2\rdes Abgangszeugnises ausgedruckt werden?");
    const QString page2Window =
        QStringLiteral("Sollen jetzt die Seite 2\rdes Abgangszeugnises ausgedruckt werden?");
    struct Case {
        Word paper;
        Word onlyNecessary;
        std::vector<bool> answers;
        std::vector<QString> questions;
        Delivered delivered;
    };
    // With paper 0 or 2 and only necessary dialogs, page 1 goes out unasked and only page 2 is
    // asked about. With paper 1, the page 2 question uses the window wording. Paper 3 asks nothing
    // and prints both pages as one document.
    const Case cases[] = {
        {0, 0, {true, true}, {page1, page2}, {{PrintWay::Print, kPage1}, {PrintWay::Print, kPage2}}},
        {0, 0, {false, true}, {page1, page2}, {{PrintWay::Print, kPage2}}},
        {0, 1, {false}, {page2}, {{PrintWay::Print, kPage1}}},
        {2, 1, {true}, {page2}, {{PrintWay::Print, kPage1}, {PrintWay::Print, kPage2}}},
        {1, 0, {true, false}, {page1, page2Window}, {{PrintWay::Print, kPage1}}},
        {1, 1, {true}, {page2Window}, {{PrintWay::Print, kPage1}, {PrintWay::Print, kPage2}}},
        {3, 0, {}, {}, {{PrintWay::Print, kBoth}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "Papierzufuehrung " << c.paper << ", nur notwendige Dialoge " << c.onlyNecessary);
        session.printOptions.Papierzufuehrung = c.paper;
        session.printOptions.nurNotwendigeDialoge = c.onlyNecessary;
        ui = ScriptedUi();
        // Answers are used in question order; allAnswersUsed fails if any is left over.
        for (const bool answer : c.answers)
            ui.answerNext(answer);
        AbgangszeugnisDrucken(session, ui);
        EXPECT_EQ(ui.texts(), c.questions);
        EXPECT_EQ(delivered(), c.delivered);
        EXPECT_TRUE(ui.allAnswersUsed());
    }
}

TEST_F(AbgangszeugnisCommandsTest, PreviewOpensTheWindowWhenThePaperIsFedByHand)
{
    session.printOptions.Papierzufuehrung = 0;
    AbgangszeugnisVorschau(session, ui);
    // With Papierzufuehrung 0 the preview shows both pages at once; with 1, shown next, it opens
    // an action window instead.
    EXPECT_EQ(delivered(), (Delivered{{PrintWay::Preview, kBoth}}));

    session.printOptions.Papierzufuehrung = 1;
    ui = ScriptedUi();
    // The callback presses every button in window order, so the deliveries below follow the button
    // order.
    ui.onPrintoutActions = [](const PrintoutActionsContent& window) {
        for (const PrintoutAction& action : window.actions)
            action.run();
    };
    // The two yes answers are for the page 1 and page 2 questions that the Gesamt-Ausdruck button
    // asks.
    ui.answerNext(true);
    ui.answerNext(true);
    AbgangszeugnisVorschau(session, ui);
    ASSERT_EQ(ui.actionWindows.size(), 1u);
    const PrintoutActionsContent& window = ui.actionWindows[0];
    EXPECT_EQ(window.caption, QStringLiteral("Abgangs-Zeugnis"));
    std::vector<std::pair<QString, QString>> buttons;
    for (const PrintoutAction& action : window.actions)
        buttons.emplace_back(action.group, action.caption);
    EXPECT_EQ(buttons, (std::vector<std::pair<QString, QString>>{
                           {QStringLiteral("Seite 1"), QStringLiteral("Vorschau")},
                           {QStringLiteral("Seite 1"), QStringLiteral("Drucken")},
                           {QStringLiteral("Seite 2"), QStringLiteral("Vorschau")},
                           {QStringLiteral("Seite 2"), QStringLiteral("Drucken")},
                           {QString(), QStringLiteral("Gesamt-Vorschau")},
                           {QString(), QStringLiteral("Gesamt-Ausdruck")},
                       }));
    // Every button pressed once: the last one prints page by page after the questions.
    EXPECT_EQ(delivered(), (Delivered{{PrintWay::Preview, kPage1},
                                      {PrintWay::Print, kPage1},
                                      {PrintWay::Preview, kPage2},
                                      {PrintWay::Print, kPage2},
                                      {PrintWay::Preview, kBoth},
                                      {PrintWay::Print, kPage1},
                                      {PrintWay::Print, kPage2}}));
    EXPECT_TRUE(ui.allAnswersUsed());
}
