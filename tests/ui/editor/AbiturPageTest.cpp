// "Gesamtpunktzahl berechnen" on the BLL part of the Abitur page: the typed parts are taken
// over, the half point is the teacher's choice, and the field shows the new total.

#include <QPushButton>

#include "ui/GuiTestSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Adds a way to press the page's compute button by its caption, without knowing its object name.
class AbiturPageTest : public GuiTest {
protected:
    void pressComputeTotal()
    {
        // The caption is compared with its "&" removed, so a mnemonic does not matter; the first
        // match is clicked, and if none matches the failure is recorded but the test goes on.
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (QString(button->text()).remove(QLatin1Char('&')) ==
                QStringLiteral("Gesamtpunktzahl berechnen")) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button \"Gesamtpunktzahl berechnen\"";
    }
};

}  // namespace

TEST_F(AbiturPageTest, ComputeTotalTakesTheTypedPartsAndAsksAboutTheHalfPoint)
{
    useRecords({BlankTestRecord(defaults, 1)});
    showPage(EditorWidget::kAbiturPage);
    retype(QStringLiteral("Bewertung_Doku"), QStringLiteral("12"));
    retype(QStringLiteral("Bewertung_Kollo"), QStringLiteral("13"));
    // The next question is answered yes, which takes the rounded-up value: the average of 12 and
    // 13 is 12,50, so the total becomes 13.
    dialogs.answerNext(true);

    pressComputeTotal();

    EXPECT_EQ(dialogs.texts(), std::vector<QString>{QStringLiteral(
                                   "Der Durchschnitt beider Bewertungen beträgt: 12,50\r\r"
                                   "Soll zugunsten des Schülers der aufgerundete Wert verwendet werden?")});
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Gesamtbewertung"))->text(), QStringLiteral("13"));
    EXPECT_EQ(session.database.current().Gesamtbewertung.view(), "13");
    EXPECT_EQ(session.database.current().Bewertung_Doku.view(), "12");
    EXPECT_TRUE(session.database.dirty());
}

// Only the colloquium part is typed, the documentation part stays empty.
TEST_F(AbiturPageTest, ComputeTotalWithoutBothPartsShowsTheErrorAndChangesNothing)
{
    useRecords({BlankTestRecord(defaults, 1)});
    showPage(EditorWidget::kAbiturPage);
    retype(QStringLiteral("Bewertung_Kollo"), QStringLiteral("13"));

    pressComputeTotal();

    // Exactly one message, an error, and the total keeps its "--" both on the page and in the
    // record.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Gesamtbewertung"))->text(), QStringLiteral("--"));
    EXPECT_EQ(session.database.current().Gesamtbewertung.view(), "--");
}
