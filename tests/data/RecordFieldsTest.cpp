/*
 * Checks the field tables of RecordFields against the record layout and against three walkers: XML
 * export and import, copying into the template record, and the editor load and store round trip.
 * One test marks every byte of StudentRecord covered by a table field or a named reserve and
 * requires each byte to be marked exactly once. The other tests change one field at a time in a
 * RichRecord, pass it through each walker that the field's table entry names, and compare the
 * field's text before and after. The tried-row helpers fix which row instance in the record each
 * table's fields are changed in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "commands/database/TemplateOperations.h"
#include "commands/editor/EditorFields.h"
#include "data/Conversions.h"
#include "data/RecordFields.h"
#include "exchange/XmlExport.h"
#include "exchange/XmlImport.h"
#include "support/CommandFixture.h"
#include "support/XmlRecords.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Where each table's fields are tried: rows that RichRecord uses in both phases and that the
// editor shows, so that every walker reaches them.
constexpr int kSubjectRow = 9;
// Entry 3 is Semesterdaten index 2 of subject row 9.
constexpr int kSemesterEntry = 3;  // of kSubjectRow, marked without a grade
constexpr int kLanguageRow = 5;
constexpr int kCompletedRow = 2;

// Maps a table's row type to the single instance in the record that the tests change. The 1-based
// constants have 1 subtracted, and the final branch serves CompletedSubjectRow.
template <typename Row> Row& triedRow(StudentRecord& record)
{
    if constexpr (std::is_same_v<Row, StudentRecord>)
        return record;
    else if constexpr (std::is_same_v<Row, SubjectSlot>)
        return record.row(kSubjectRow);
    else if constexpr (std::is_same_v<Row, SemesterEntry>)
        return record.row(kSubjectRow).Semesterdaten[kSemesterEntry - 1];
    else if constexpr (std::is_same_v<Row, ForeignLanguageRow>)
        return record.Fremdsprachen[kLanguageRow - 1];
    else
        return record.abgeschlosseneFaecher[kCompletedRow - 1];
}

// The row number handed to CopyToTemplate: the tried row for language and completed rows, and 0
// for record and subject fields.
template <typename Row> int triedRowNumber()
{
    if constexpr (std::is_same_v<Row, ForeignLanguageRow>)
        return kLanguageRow;
    else if constexpr (std::is_same_v<Row, CompletedSubjectRow>)
        return kCompletedRow;
    else
        return 0;
}

// The field's value as text, for comparing and for the failure message.
template <typename Row> std::string valueOf(const RecordField<Row>& field, StudentRecord record)
{
    // The record is taken by value, so reading it leaves the caller's copy alone. Words print in
    // decimal, char arrays are read up to the field's limit, and counted texts are read through
    // get.
    return VisitField(field, triedRow<Row>(record), [&](const auto& value) -> std::string {
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, Word>)
            return std::to_string(value);
        else if constexpr (std::is_array_v<Value>)
            return ArrayToText(value, static_cast<std::size_t>(field.kind.limit));
        else
            return value.get();
    });
}

// Gives the field a value that differs from the one it holds and that its kind can carry.
template <typename Row> void setDistinct(const RecordField<Row>& field, StudentRecord& record)
{
    // Number words get 1000 added. Choice words turn into 1 when they equal the limit and into the
    // limit otherwise. Other words switch between 0 and 1.
    VisitField(field, triedRow<Row>(record), [&](auto& value) {
        using Value = std::remove_cvref_t<decltype(value)>;
        const int limit = field.kind.limit;
        if constexpr (std::is_same_v<Value, Word>) {
            if (field.kind.kind == FieldKind::Number)
                value = static_cast<Word>(value + 1000);
            else if (field.kind.kind == FieldKind::Choice)
                value = static_cast<Word>(value == limit ? 1 : limit);
            else
                value = value == 1 ? 0 : 1;
        } else if constexpr (std::is_array_v<Value>) {
            TextToArray("Notiz Q", value, static_cast<std::size_t>(limit));
        } else {
            // Counted texts get "QZ4711" cut to their capacity, so a capacity of 2 gives "QZ".
            // When the field already holds that, the first letter turns into R so the value
            // changes.
            std::string text = std::string("QZ4711").substr(0, Value::capacity);
            if (value.view() == text)
                text[0] = 'R';
            value.set(text);
        }
    });
}

// The two values the editor is tried with: words 0 in the record loaded and 1 in the record
// stored into (each editor control can show 0, not every one 1); other fields distinct.
template <typename Row>
void setEditorPair(const RecordField<Row>& field, StudentRecord& loaded, StudentRecord& target)
{
    // Words are set to 0 in loaded and 1 in target, so the store must carry the 0 across. Other
    // kinds change only loaded and leave target at the base value.
    if (std::holds_alternative<Word Row::*>(field.member)) {
        triedRow<Row>(loaded).*std::get<Word Row::*>(field.member) = 0;
        triedRow<Row>(target).*std::get<Word Row::*>(field.member) = 1;
    } else {
        setDistinct(field, loaded);
    }
}

// Marks the bytes of `member` in a `Row` that starts at `offset`.
template <typename Row, typename Member>
void markBytes(std::vector<int>& marks, std::size_t offset, Member Row::*member)
{
    // A value-initialised static Row serves only to measure where the member starts and how many
    // bytes it takes.
    static const Row row{};
    const auto* start = reinterpret_cast<const unsigned char*>(&row);
    const auto* field = reinterpret_cast<const unsigned char*>(&(row.*member));
    // The byte position in the record is the enclosing row's offset plus the member's offset
    // inside its Row.
    const auto at = offset + static_cast<std::size_t>(field - start);
    for (std::size_t i = 0; i < sizeof(row.*member); ++i)
        ++marks[at + i];
}

template <typename Row, typename... Members>
void markReserves(std::vector<int>& marks, std::size_t offset, Members Row::*... members)
{
    (markBytes(marks, offset, members), ...);
}

template <typename Row, std::size_t N>
void markTable(std::vector<int>& marks, std::size_t offset, const RecordField<Row> (&table)[N])
{
    // Each field's member is a variant of member pointers; std::visit marks whichever one it
    // holds.
    for (const RecordField<Row>& field : table)
        std::visit([&](auto member) { markBytes(marks, offset, member); }, field.member);
}

class RecordFieldsTest : public CommandFixture {
protected:
    // Every field of `Table` goes once through each walker that its line names.
    template <const auto& Table> void everyWalkerCarries()
    {
        for (std::size_t i = 0; i < std::size(Table); ++i) {
            // Names the field's index and XML tag in any failure that the three walkers below
            // report.
            SCOPED_TRACE(::testing::Message() << "field " << i << " (" << Table[i].xml.tag << ")");
            throughXml(Table[i]);
            throughTemplate(Table[i]);
            throughEditor(Table[i]);
        }
    }

    // Every walker starts from the same RichRecord built from the session defaults, so any
    // difference comes from setDistinct alone.
    StudentRecord base() const { return RichRecord(session.recordDefaults()); }

    template <typename Row> void throughXml(const RecordField<Row>& field)
    {
        StudentRecord changed = base();
        setDistinct(field, changed);
        // Anywhere is taken out of the read groups, and fields written only on export are added
        // for the written check.
        const XmlGroups read = field.xml.groups & ~In({XmlGroup::Anywhere});
        const XmlGroups written = read | field.xml.writtenOnly;
        for (XmlLayout layout : {XmlLayout::Full, XmlLayout::Short}) {
            QByteArray bytes = XmlSchuelerExportBytes(changed, layout, QStringLiteral("T.XML"));
            // The export must differ from the base record's export exactly when the field is
            // written in at least one group.
            EXPECT_EQ(bytes != XmlSchuelerExportBytes(base(), layout, QStringLiteral("T.XML")), written != 0);
            // A field that is read anywhere is not exported, so its element is inserted by hand
            // before the closing Schueler tag.
            if (Contains(field.xml.groups, XmlGroup::Anywhere)) {
                // Written nowhere, read wherever it stands.
                const std::string tag(field.xml.tag);
                const std::string element = "<" + tag + ">" + valueOf(field, changed) + "</" + tag + ">";
                bytes.replace("</Schueler>", QByteArray::fromStdString(element) + "</Schueler>");
            }
            StudentRecord back = BlankTemplate(session.recordDefaults());
            ASSERT_TRUE(XmlSchuelerImportBytes(bytes, back, session.recordDefaults()).accepted);
            // A field read in no group must keep the blank template's value after import.
            const StudentRecord& expected =
                field.xml.groups != 0 ? changed : BlankTemplate(session.recordDefaults());
            EXPECT_EQ(valueOf(field, back), valueOf(field, expected)) << "XML";
        }
    }

    template <typename Row> void throughTemplate(const RecordField<Row>& field)
    {
        // Tries every TemplateField from 0 to AttendancePeriod, but only those that the field's
        // entry lists.
        for (int button = 0; button <= static_cast<int>(TemplateField::AttendancePeriod); ++button) {
            const auto which = static_cast<TemplateField>(button);
            if (!Contains(field.templates, which))
                continue;
            StudentRecord changed = base();
            setDistinct(field, changed);
            // The changed record is the one in use, and the template starts from base, so a
            // matching value can only come from the copy.
            useRecords({changed}, 0);
            session.templateRecord = base();
            CopyToTemplate(session, ui, which, triedRowNumber<Row>());
            EXPECT_EQ(valueOf(field, session.templateRecord), valueOf(field, changed))
                << "template " << button;
        }
    }

    template <typename Row> void throughEditor(const RecordField<Row>& field)
    {
        if (field.editor != InEditor::Edited)
            return;
        StudentRecord loaded = base();
        StudentRecord target = base();
        setEditorPair(field, loaded, target);
        // Without this guard a field whose pair came out equal would pass the store check without
        // anything being carried.
        ASSERT_NE(valueOf(field, loaded), valueOf(field, target));
        const EditorContext context{session.catalogue, session.definitions};
        bool dirty = false;
        // The editor is loaded from loaded and stores into target, so target must end with
        // loaded's value.
        EditorFields fields = LoadEditor(loaded, context, dirty);
        StoreEditor(fields, target, ui, dirty);
        EXPECT_EQ(valueOf(field, target), valueOf(field, loaded)) << "editor";
    }
};

// A member the tables do not list is no field for the XML, the template or the editor: every
// byte of the record is a field of the tables or a reserve named here.
TEST_F(RecordFieldsTest, EveryByteIsAFieldOfTheTablesOrAReserve)
{
    // One counter per byte of StudentRecord; each table field and each reserve adds 1 to its
    // bytes.
    std::vector<int> marks(sizeof(StudentRecord), 0);
    markTable(marks, 0, kRecordFields);
    markReserves(marks, 0, &StudentRecord::Reserve1, &StudentRecord::Reserve2, &StudentRecord::Reserve3,
                 &StudentRecord::Reserve4, &StudentRecord::Reserve5, &StudentRecord::pad0,
                 &StudentRecord::pad1, &StudentRecord::pad2, &StudentRecord::pad3, &StudentRecord::pad4);
    // Each subject slot lies at FaecherQualifikation plus n slot sizes, and its semester entries
    // lie inside it at Semesterdaten plus m entry sizes.
    for (std::size_t n = 0; n < std::size_t(kSubjectRows); ++n) {
        const std::size_t slot = offsetof(StudentRecord, FaecherQualifikation) + n * sizeof(SubjectSlot);
        markTable(marks, slot, kSubjectSlotFields);
        markReserves(marks, slot, &SubjectSlot::Reserve, &SubjectSlot::pad0, &SubjectSlot::pad1,
                     &SubjectSlot::pad2);
        for (std::size_t m = 0; m < std::size_t(kSemesterEntries); ++m) {
            const std::size_t entry = slot + offsetof(SubjectSlot, Semesterdaten) + m * sizeof(SemesterEntry);
            markTable(marks, entry, kSemesterEntryFields);
            markReserves(marks, entry, &SemesterEntry::pad0);
        }
    }
    for (std::size_t k = 0; k < std::size_t(kLanguageRows); ++k) {
        const std::size_t row = offsetof(StudentRecord, Fremdsprachen) + k * sizeof(ForeignLanguageRow);
        markTable(marks, row, kLanguageRowFields);
        markReserves(marks, row, &ForeignLanguageRow::pad0, &ForeignLanguageRow::pad1);
    }
    for (std::size_t k = 0; k < std::size_t(kCompletedRows); ++k) {
        const std::size_t row =
            offsetof(StudentRecord, abgeschlosseneFaecher) + k * sizeof(CompletedSubjectRow);
        markTable(marks, row, kCompletedRowFields);
        markReserves(marks, row, &CompletedSubjectRow::Reserve, &CompletedSubjectRow::pad0,
                     &CompletedSubjectRow::pad1);
    }
    // A byte at 0 belongs to no field or reserve, and a byte at 2 or more is claimed twice.
    for (std::size_t at = 0; at < marks.size(); ++at)
        ASSERT_EQ(marks[at], 1) << "byte " << at;
}

TEST_F(RecordFieldsTest, EveryFieldOfTheRecordGoesThroughEveryWalker)
{
    // The table is passed by reference as a template argument, so std::size and the field entries
    // are read from it at compile time.
    everyWalkerCarries<kRecordFields>();
}

TEST_F(RecordFieldsTest, EveryFieldOfTheRowsGoesThroughEveryWalker)
{
    everyWalkerCarries<kSubjectSlotFields>();
    everyWalkerCarries<kSemesterEntryFields>();
    everyWalkerCarries<kLanguageRowFields>();
    everyWalkerCarries<kCompletedRowFields>();
}

}  // namespace
