#include <QLineEdit>
#include <QPlainTextEdit>

#include "GuiTestSupport.h"
#include "ui/editor/FieldWidgets.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using EditorFieldLengthTest = GuiTest;

// Every line the person can type into stops at the length of its record field, so nothing is
// cut silently when it is stored.
TEST_F(EditorFieldLengthTest, EveryLineStopsAtTheLengthOfItsField)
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
TEST_F(EditorFieldLengthTest, RemarksStopAtTheirLength)
{
    showPage(EditorWidget::kAbiturPage);
    auto* remarks = find<QPlainTextEdit>(QStringLiteral("Bemerkungen"));
    remarks->setPlainText(QStringLiteral("x").repeated(996));
    append(QStringLiteral("Bemerkungen"), QStringLiteral("\nabcdef"));
    EXPECT_EQ(remarks->toPlainText(), QStringLiteral("x").repeated(996) + QStringLiteral("\nab"));
}

}  // namespace
