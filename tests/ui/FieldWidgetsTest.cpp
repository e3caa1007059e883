#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "GuiTestSupport.h"
#include "ui/editor/FieldWidgets.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using FieldWidgetsTest = GuiTest;

// Every line the person can type into stops at the length of its record field, so nothing is
// cut silently when it is stored.
TEST_F(FieldWidgetsTest, EveryLineStopsAtTheLengthOfItsField)
{
    QStringList unlimited;
    for (QLineEdit* line : window->editor()->findChildren<QLineEdit*>()) {
        if (!line->isReadOnly() && line->maxLength() > 80)
            unlimited.append(line->objectName() + QLatin1Char('/') + line->parent()->objectName());
    }
    EXPECT_TRUE(unlimited.isEmpty()) << unlimited.join(QLatin1Char(' ')).toStdString();

    const struct {
        const char* objectName;
        int length;
    } fields[] = {
        {"Name", FieldLength(&StudentRecord::Name)},
        {"Geburtsort", FieldLength(&StudentRecord::Geburtsort)},
        {"NutzerSchluessel", FieldLength(&StudentRecord::NutzerSchluessel)},
        {"Thema", FieldLength(&StudentRecord::Thema)},
        {"Bewertung3_2", FieldLength(&SemesterEntry::Bewertung)},
    };
    for (const auto& field : fields)
        EXPECT_EQ(find<QLineEdit>(QString::fromLatin1(field.objectName))->maxLength(), field.length)
            << field.objectName;
    const struct {
        const char* objectName;
        int length;
    } boxes[] = {
        {"Klasse", FieldLength(&StudentRecord::Klasse)},
        {"Tutor", FieldLength(&StudentRecord::Tutor)},
        {"Fachname12", FieldLength(&SubjectSlot::Fachname)},
        {"Kursname12", FieldLength(&SubjectSlot::Kursname)},
        {"Fremdsprache2", FieldLength(&ForeignLanguageRow::Fremdsprache)},
        {"abgeschlossenesFach3", FieldLength(&CompletedSubjectRow::Fachname)},
    };
    for (const auto& box : boxes)
        EXPECT_EQ(find<QComboBox>(QString::fromLatin1(box.objectName))->lineEdit()->maxLength(), box.length)
            << box.objectName;
}

// The remarks hold 1000 characters with a line break counted as two (CR LF): what goes
// beyond is cut while typing, not silently when stored.
TEST_F(FieldWidgetsTest, RemarksStopAtTheirLength)
{
    showPage(EditorWidget::kAbiturPage);
    auto* remarks = find<QPlainTextEdit>(QStringLiteral("Bemerkungen"));
    remarks->setPlainText(QStringLiteral("x").repeated(996));
    append(QStringLiteral("Bemerkungen"), QStringLiteral("\nabcdef"));
    EXPECT_EQ(remarks->toPlainText(), QStringLiteral("x").repeated(996) + QStringLiteral("\nab"));
}

}  // namespace

namespace {

// A points cell that is neither "00".."15" nor "--" and a date that is no calendar day are
// kept as typed, shown in the warning colour with the reason, and named after "Übernehmen".
TEST_F(FieldWidgetsTest, InvalidPointsAndDatesAreFlagged)
{
    StudentRecord record = BlankTestRecord(defaults);
    record.row(3).Semesterdaten[1].Bewertung.set("7");
    record.Geburtsdatum.set("31.02.05");
    useRecords({record});

    auto* cell = find<QLineEdit>(QStringLiteral("Bewertung3_2"));
    EXPECT_EQ(cell->palette().color(QPalette::Base), WarningColour());
    EXPECT_TRUE(
        cell->toolTip().startsWith(QStringLiteral("Punkte werden zweistellig eingegeben: 07 statt 7.")))
        << cell->toolTip().toStdString();
    auto* date = find<QLineEdit>(QStringLiteral("Geburtsdatum"));
    EXPECT_EQ(date->palette().color(QPalette::Base), WarningColour());
    EXPECT_EQ(date->toolTip(), QStringLiteral("Diesen Tag gibt es im Kalender nicht."));
    auto* valid = find<QLineEdit>(QStringLiteral("Bewertung3_1"));
    EXPECT_NE(valid->palette().color(QPalette::Base), WarningColour());

    showPage(EditorWidget::kCoursesPage);
    retype(QStringLiteral("Bewertung3_2"), QStringLiteral("07"));
    EXPECT_NE(cell->palette().color(QPalette::Base), WarningColour());
    retype(QStringLiteral("Bewertung3_1"), QStringLiteral("1x"));
    click(QStringLiteral("Uebernehmen"));
    EXPECT_EQ(session.database.current().row(3).Semesterdaten[0].Bewertung.get(), "1x");
    EXPECT_EQ(
        window->statusBar()->currentMessage(),
        QStringLiteral("Übernommen, aber nicht verwertbar: Geburtsdatum „31.02.05“, Zeile 3 Sem.1 „1x“"));
}

}  // namespace
