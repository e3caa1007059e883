/*
 * Writes student records as indented XML text with CRLF line ends, either all records inside one
 * SchulAbiturDaten element or a single student alone. XmlTextWriter collects the text in a string.
 * The write helpers walk a record from Schueler down to semester entries and exam data, and
 * writeFields picks each table field whose groups name the element being written. For the whole
 * export the collected text goes to the device after each student. For a single student the
 * finished bytes are returned or written in one go.
 */
#include "exchange/XmlExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/Conversions.h"
#include "data/RecordFields.h"
#include "data/RecordRows.h"
#include "exchange/XmlFieldTags.h"
#include "exchange/XmlTagNames.h"
#include "storage/FileIo.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// Pieces joined into one text. (GCC 12 at -O3 warns falsely about `"literal" + std::string`
// (-Wrestrict); appending to a reserved string says the same without the warning.)
std::string joined(std::initializer_list<std::string_view> pieces)
{
    // Summing first lets one reserve cover the whole text, so the appends that follow never
    // reallocate.
    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

// Every line, blank lines included, ends in this CRLF pair.
constexpr std::string_view kLineEnd = "\r\n";

// Writes the text of one file: elements with the indentation of their level, leaves in the
// chosen layout. Values are record bytes and go out unchanged apart from the three entities.
class XmlTextWriter {
public:
    // An element's name: a position in XmlTagNames (the structure) or the name itself (a
    // field); both convert implicitly, so the calls read as the file does.
    struct Tag {
        Tag(int position) : name(XmlTagNames[static_cast<std::size_t>(position)]) {}
        Tag(std::string_view elementName) : name(elementName) {}
        std::string_view name;
    };

    explicit XmlTextWriter(XmlLayout layout) : layout_(layout) {}

    void line(int level, std::string_view content)
    {
        // Two spaces per level, so level 3 is indented by six spaces.
        out_.append(2 * static_cast<std::size_t>(level), ' ');
        out_ += content;
        out_ += kLineEnd;
    }

    void open(int level, Tag tag) { line(level, startTag(tag)); }
    void close(int level, Tag tag) { line(level, endTag(tag)); }

    void text(int level, Tag tag, std::string_view value) { leaf(level, tag, escaped(value)); }
    // Fixed-size Text values go through their view and are then escaped like any other text.
    template <std::size_t N> void text(int level, Tag tag, const Text<N>& value)
    {
        text(level, tag, value.view());
    }
    // Decimal digits need no escaping, so the number goes straight into the leaf.
    void number(int level, Tag tag, int value) { leaf(level, tag, std::to_string(value)); }

    QByteArray bytes() const { return QByteArray::fromStdString(out_); }

    // Hands the text written so far to `device` and starts afresh; false when the device
    // takes fewer bytes than offered.
    bool writeTo(QIODevice& device)
    {
        // A short write counts as failure; the buffer is cleared either way, so a failed chunk is
        // not offered again.
        const auto size = static_cast<qint64>(out_.size());
        const bool written = device.write(out_.data(), size) == size;
        out_.clear();
        return written;
    }

private:
    static std::string startTag(Tag tag) { return joined({"<", tag.name, ">"}); }
    static std::string endTag(Tag tag) { return joined({"</", tag.name, ">"}); }

    // Only &, < and > are replaced. That is enough because the writer puts values only into
    // element content and has no attributes; every other byte, including non-ASCII bytes, passes
    // through unchanged.
    static std::string escaped(std::string_view value)
    {
        std::string result;
        result.reserve(value.size());
        for (char c : value) {
            switch (c) {
            case '&':
                result += "&amp;";
                break;
            case '<':
                result += "&lt;";
                break;
            case '>':
                result += "&gt;";
                break;
            default:
                result += c;
            }
        }
        return result;
    }

    void leaf(int level, Tag tag, const std::string& value)
    {
        // The short layout gives <Tag>value</Tag> on one line. The other layout gives three lines
        // with the value one level deeper: at level 1, "<Tag>" after two spaces, the value after
        // four, and "</Tag>" after two.
        if (layout_ == XmlLayout::Short) {
            line(level, startTag(tag) + value + endTag(tag));
        } else {
            open(level, tag);
            line(level + 1, value);
            close(level, tag);
        }
    }

    XmlLayout layout_;
    std::string out_;
};

using namespace xmltag;

// One field's element: texts as they are, words in decimal digits.
template <typename Row>
void writeField(XmlTextWriter& w, int level, const RecordField<Row>& field, const Row& row)
{
    const std::string_view tag = field.xml.tag;
    // VisitField hands the lambda the field's typed value, and the branch below is chosen at
    // compile time for each value type.
    VisitField(field, row, [&](const auto& value) {
        using Value = std::remove_cvref_t<decltype(value)>;
        // Word values become decimal digits through number. Arrays are turned into text by
        // ArrayToText with the field's limit. Anything else goes to the matching text overload.
        if constexpr (std::is_same_v<Value, Word>)
            w.number(level, tag, value);
        else if constexpr (std::is_array_v<Value>)
            w.text(level, tag, ArrayToText(value, static_cast<std::size_t>(field.kind.limit)));
        else
            w.text(level, tag, value);
    });
}

// The fields of `Table` that are written in `group`, in the order of the table. Fields of
// `inner`, a group inside `group`, go into one element of that group where they stand.
template <const auto& Table, typename Row>
void writeFields(XmlTextWriter& w, int level, XmlGroup group, const Row& row,
                 std::optional<XmlGroup> inner = std::nullopt)
{
    // True while the inner group's element is open, so consecutive inner fields share one element.
    bool innerOpen = false;
    for (std::size_t i = 0; i < std::size(Table); ++i) {
        // A field counts for a group if it belongs to that group or is only written there.
        const XmlGroups written = Table[i].xml.groups | Table[i].xml.writtenOnly;
        // The inner test comes first, so a field that counts for both groups goes inside the inner
        // element.
        if (inner && Contains(written, *inner)) {
            if (!innerOpen)
                w.open(level, XmlGroupTag(*inner));
            innerOpen = true;
            writeField(w, level + 1, Table[i], row);
        } else if (Contains(written, group)) {
            // A field of the outer group ends any open inner element. Fields A (group), B (inner),
            // C (inner), D (group) give A, <inner>B C</inner>, D; an inner field after D would
            // open a second inner element.
            if (innerOpen)
                w.close(level, XmlGroupTag(*inner));
            innerOpen = false;
            writeField(w, level, Table[i], row);
        }
    }
    // Closes an inner element that is still open when the table ends on inner fields.
    if (innerOpen)
        w.close(level, XmlGroupTag(*inner));
}

// A row of a list: its element, its number and its fields.
template <const auto& Table, typename Row>
void writeRow(XmlTextWriter& w, int level, XmlGroup group, int number, int numberTag, const Row& row)
{
    w.open(level, XmlGroupTag(group));
    // The row's number comes before its fields and is the index the caller passes.
    w.number(level + 1, numberTag, number);
    writeFields<Table>(w, level + 1, group, row);
    w.close(level, XmlGroupTag(group));
}

void writeIntroductoryPhase(XmlTextWriter& w, int level, const StudentRecord& r)
{
    w.open(level, Einfuehrungsphase);
    // Rows are 1-based and only rows in use are written, each keeping its own index: if rows 1 and
    // 3 are in use, they are written with Nr 1 and 3.
    for (int n = 1; n <= kSubjectRows; ++n) {
        if (IntroductoryRowInUse(r.row(n)))
            writeRow<kSubjectSlotFields>(w, level + 1, XmlGroup::FaecherEinfuehrung, n, FaecherEinfuehrung_Nr,
                                         r.row(n));
    }
    for (int k = 1; k <= kCompletedRows; ++k) {
        // The array is 0-based, hence k - 1.
        const CompletedSubjectRow& row = r.abgeschlosseneFaecher[k - 1];
        if (CompletedRowInUse(row))
            writeRow<kCompletedRowFields>(w, level + 1, XmlGroup::abgeschlosseneFaecher, k,
                                          abgeschlosseneFaecher_Nr, row);
    }
    w.close(level, Einfuehrungsphase);
}

void writeQualificationSlot(XmlTextWriter& w, int level, int n, const SubjectSlot& slot)
{
    w.open(level, FaecherQualifikation);
    w.number(level + 1, FaecherQualifikation_Nr, n);
    writeFields<kSubjectSlotFields>(w, level + 1, XmlGroup::FaecherQualifikation, slot);
    // Semester entries follow the slot's own fields; only entries in use are written, numbered by
    // their position m.
    for (int m = 1; m <= kSemesterEntries; ++m) {
        const SemesterEntry& entry = slot.Semesterdaten[m - 1];
        if (SemesterEntryInUse(entry))
            writeRow<kSemesterEntryFields>(w, level + 1, XmlGroup::Semesterdaten, m, Semesterdaten_Nr, entry);
    }
    // Pruefungsdaten is opened and closed even when no field of the slot belongs to it, which
    // gives an empty element.
    w.open(level + 1, Pruefungsdaten);
    writeFields<kSubjectSlotFields>(w, level + 2, XmlGroup::Pruefungsdaten, slot);
    w.close(level + 1, Pruefungsdaten);
    w.close(level, FaecherQualifikation);
}

void writeQualificationPhase(XmlTextWriter& w, int level, const StudentRecord& r)
{
    w.open(level, Qualifikationsphase);
    writeFields<kRecordFields>(w, level + 1, XmlGroup::Qualifikationsphase, r);
    for (int n = 1; n <= kSubjectRows; ++n) {
        if (QualificationRowInUse(r.row(n)))
            writeQualificationSlot(w, level + 1, n, r.row(n));
    }
    // BesondereLernleistung is likewise always written, even when empty.
    w.open(level + 1, BesondereLernleistung);
    writeFields<kRecordFields>(w, level + 2, XmlGroup::BesondereLernleistung, r);
    w.close(level + 1, BesondereLernleistung);
    w.close(level, Qualifikationsphase);
}

void writeSchueler(XmlTextWriter& w, int s, const StudentRecord& r)
{
    w.open(s, Schueler);
    writeFields<kRecordFields>(w, s + 1, XmlGroup::Schueler, r);

    w.open(s + 1, Schuelerdaten);
    w.open(s + 2, Grunddaten);
    // Anschrift fields go into their own element inside Grunddaten, at the place where they stand
    // in kRecordFields.
    writeFields<kRecordFields>(w, s + 3, XmlGroup::Grunddaten, r, XmlGroup::Anschrift);
    w.close(s + 2, Grunddaten);

    w.open(s + 2, Jahrgangsdaten);
    writeFields<kRecordFields>(w, s + 3, XmlGroup::Jahrgangsdaten, r);
    w.close(s + 2, Jahrgangsdaten);

    // Language rows sit directly under Schuelerdaten, between Jahrgangsdaten and Abiturdaten, and
    // keep their row index as Nr.
    for (int k = 1; k <= kLanguageRows; ++k) {
        const ForeignLanguageRow& row = r.Fremdsprachen[k - 1];
        if (LanguageRowInUse(row))
            writeRow<kLanguageRowFields>(w, s + 2, XmlGroup::Fremdsprachen, k, Fremdsprachen_Nr, row);
    }

    // Abiturdaten holds the introductory phase and then the qualification phase, in that order.
    w.open(s + 2, Abiturdaten);
    writeIntroductoryPhase(w, s + 3, r);
    writeQualificationPhase(w, s + 3, r);
    w.close(s + 2, Abiturdaten);
    w.close(s + 1, Schuelerdaten);
    w.close(s, Schueler);
}

// The comment may not contain "--"; a file name that does is shown with the dashes apart.
std::string commentName(const QString& fileName)
{
    const std::string name = fromQString(fileName);
    std::string shown;
    // The reserve allows for up to half the length in added spaces; more simply grows the string.
    shown.reserve(name.size() + name.size() / 2);
    for (char c : name) {
        // A space goes between two dashes in a row: "a--b" becomes "a- -b" and "---" becomes "- -
        // -".
        if (c == '-' && !shown.empty() && shown.back() == '-')
            shown += ' ';
        shown += c;
    }
    return shown;
}

void writeHead(XmlTextWriter& w, const QString& fileName)
{
    // The declared encoding is ISO-8859-1, while values are written as the record's bytes without
    // conversion.
    w.line(0, R"(<?xml version="1.0" encoding="ISO-8859-1" ?>)");
    w.line(0, joined({"<!-- Dateiname: ", commentName(fileName), " -->"}));
    // The head ends with two blank lines before the first element.
    w.line(0, "");
    w.line(0, "");
}

}  // namespace

bool WriteXmlGesamt(QIODevice& device, const std::vector<StudentRecord>& records, XmlLayout layout,
                    const QString& fileName)
{
    XmlTextWriter w(layout);
    writeHead(w, fileName);
    w.open(0, SchulAbiturDaten);
    w.open(1, Alle_Schueler);
    w.open(2, Parameter);
    // The Parameter element marks the file as a whole export by setting Gesamtexport to 1.
    w.text(3, Gesamtexport, "1");
    w.close(2, Parameter);
    for (const StudentRecord& record : records) {
        writeSchueler(w, 2, record);
        // Sends the text to the device after each student, so only one student's text is held in
        // memory. At the first failed write the rest is skipped, and the device keeps whatever was
        // written before.
        if (!w.writeTo(device))
            return false;
    }
    w.close(1, Alle_Schueler);
    w.close(0, SchulAbiturDaten);
    w.line(0, "");
    // The closing tags and the trailing blank line go out in a final write, and its result is the
    // function's result.
    return w.writeTo(device);
}

QByteArray XmlGesamtExportBytes(const std::vector<StudentRecord>& records, XmlLayout layout,
                                const QString& fileName)
{
    QByteArray bytes;
    // QBuffer writes into `bytes`, so the text ends up in the returned array.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteXmlGesamt(buffer, records, layout, fileName);
    return bytes;
}

QByteArray XmlSchuelerExportBytes(const StudentRecord& record, XmlLayout layout, const QString& fileName)
{
    XmlTextWriter w(layout);
    writeHead(w, fileName);
    // A single student is the root at level 0, without the SchulAbiturDaten and Alle_Schueler
    // wrappers, and its whole text is built in memory.
    writeSchueler(w, 0, record);
    w.line(0, "");
    return w.bytes();
}

bool XmlGesamtExport(const std::vector<StudentRecord>& records, XmlLayout layout, const QString& path,
                     QString* errorString, const WriteRules& rules)
{
    // Only the file name, without its folder, goes into the head comment.
    const QString fileName = QFileInfo(path).fileName();
    // The callback lets WriteXmlGesamt stream into the device that WriteFileAtomically provides,
    // with a write after each student, and returns WriteXmlGesamt's result.
    return WriteFileAtomically(
        path, [&](QIODevice& device) { return WriteXmlGesamt(device, records, layout, fileName); },
        errorString, rules);
}

bool XmlSchuelerExport(const StudentRecord& record, XmlLayout layout, const QString& path,
                       QString* errorString)
{
    const QString fileName = QFileInfo(path).fileName();
    // Here the whole text is built first and passed on as bytes, with no WriteRules argument.
    return WriteFileAtomically(path, XmlSchuelerExportBytes(record, layout, fileName), errorString);
}

}  // namespace velmora
