/*
 * Reads the single-record XML form into one StudentRecord used as the template for new students.
 * The path variant refuses folders and unopenable files, the device variant caps and checks the
 * byte count, and XmlSchuelerImportBytes hands the bytes to a SchuelerReader. The reader pulls
 * parts from XmlPartReader one at a time: start and end tags move `context_`, against which every
 * element name is resolved, and text content is transliterated to record bytes and stored into the
 * fields of the five record tables, in the row that the last row number of its group chose. All of
 * this happens on a working copy, which reaches the caller's record only when the import is
 * accepted; messages are collected in order and returned, never shown.
 */
#include "exchange/XmlImport.h"

#include <optional>
#include <type_traits>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/Conversions.h"
#include "data/RecordFields.h"
#include "exchange/XmlFieldTags.h"
#include "exchange/XmlPartReader.h"
#include "exchange/XmlTagNames.h"
#include "storage/Cp1252Transliteration.h"
#include "storage/FileIo.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

const QString kParserFault =
    QStringLiteral("Der Parser hat einen Fehler in der XML-Datei\rbzw. in der XML-Struktur festgestellt!");
const QString kEntitiesRefused =
    QStringLiteral("XML-Import abgebrochen, da die Datei\reigene Entity-Deklarationen enthält!\r\r"
                   "Solche Dateien werden aus Sicherheitsgründen nicht gelesen.");
const QString kNotStudentData = QStringLiteral(
    "XML-Import abgebrochen, da die Datei\rscheinbar keine Schüler-Daten enthält!\r\rRoot-Tag: ");

// A value shown in a message stays short enough for a message box.
QString shownValue(const QString& text)
{
    // A 45-character value is shown as its first 40 characters followed by "...", so the shown
    // text is 43 characters long.
    constexpr qsizetype kShown = 40;
    return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("...");
}

// A 16-bit word written in decimal digits only.
bool parseWord(const QString& text, int& value)
{
    // At most five digits keeps `result` at or below 99999, so it cannot overflow an int. "65536"
    // passes this length check but fails the 0xFFFF check below. A sign such as "-1" or "+1" is
    // refused because it is not a digit, and `value` is left untouched whenever the result is
    // false.
    if (text.isEmpty() || text.size() > 5)
        return false;
    int result = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        result = result * 10 + (c.unicode() - u'0');
    }
    if (result > 0xFFFF)
        return false;
    value = result;
    return true;
}

Word flagValue(const QString& text)
{
    // Only the exact text "1" sets the flag, so "2" or "ja" both give 0.
    return text == u"1" ? 1 : 0;
}

// "1" .. "highest" give their value, any other text 0.
Word choiceValue(const QString& text, int highest)
{
    // Only one digit is accepted, so with `highest` 3, "3" gives 3 while "4", "0" and "03" all
    // give 0.
    int value = 0;
    if (text.size() == 1 && parseWord(text, value) && value >= 1 && value <= highest)
        return static_cast<Word>(value);
    return 0;
}

bool inRange(int value, int highest)
{
    // Row numbers are 1-based, and 0, the value a counter is reset to, means that no row is
    // chosen.
    return value >= 1 && value <= highest;
}

// The reader's state; context positions decide how a name is resolved.
class SchuelerReader {
public:
    // `record_` starts as a copy of the target, and `target_` is assigned only at the end of
    // read() when the file is accepted.
    SchuelerReader(StudentRecord& target, const RecordDefaults& defaults)
        : record_(target), target_(target), defaults_(defaults)
    {
    }

    XmlImportResult read(const QByteArray& fileBytes);

private:
    void startTag(const QString& name);
    void endTag(const QString& name);
    // One element's text: its resolved tag, its name, and the text as given and as record bytes.
    struct FieldText {
        int tag;
        const QString& name;
        const QString& qtext;
        std::string text;
    };
    void content(const QString& enclosing, const QString& text);
    // A row's number: true when `f` is one.
    bool rowNumber(const FieldText& f);
    // The row of the record that the fields of `group` go to now; none when its number is
    // outside its range.
    template <typename Row> Row* rowOf(XmlGroup group);
    // Stores `f` into the field of `Table` it names, if any.
    template <const auto& Table> void storeField(const FieldText& f);
    // Whether `f` is the element of field `index` of `Table` in `group`: its place in the list
    // of names, or for a name the list does not hold there, the name itself wherever it stands.
    template <const auto& Table> static bool names(std::size_t index, XmlGroup group, const FieldText& f);
    template <typename Row> void store(const RecordField<Row>& field, Row& row, const FieldText& f);
    void refuse(XmlImportMessageKind kind, const QString& text);
    // How the file was read: recognised as UTF-8, characters transliterated.
    void addReadingNotes(bool readAsUtf8);

    // Numbers end the reading when they are none.
    bool number(const QString& name, const QString& text, int& value);
    void storeNumber(const QString& name, const QString& text, Word& field);

    StudentRecord record_;
    StudentRecord& target_;
    const RecordDefaults& defaults_;
    XmlImportResult result_;

    // `context_` is the group that names are resolved against. `root_` is where it returns when a
    // group closes: Schueler, or 0 once SchulAbiturDaten has opened. `phase_` is the context used
    // for the introductory phase, which becomes Abiturdaten once that element has opened.
    int context_ = xmltag::Schueler;
    int root_ = xmltag::Schueler;
    int phase_ = xmltag::Schueler;
    // Current 1-based row numbers per repeated group, set by the group's _Nr elements and reset to
    // 0 when the group opens.
    int language_ = 0;
    int completed_ = 0;
    int introductory_ = 0;
    int qualification_ = 0;
    int entry_ = 0;
    // Number of Schueler elements started, reset by Alle_Schueler; more than one adds a notice
    // that only the last is used.
    int counter_ = 0;
    bool stop_ = false;
    // The record as it stood when the last top-level element was closed.
    std::optional<StudentRecord> lastComplete_;
    int lastCompleteCounter_ = 0;
    QString replaced_;  // characters a record cannot hold, transliterated
};

// Setting `stop_` ends the loop in read() after the current part, and clearing `accepted` keeps
// the caller's record unchanged.
void SchuelerReader::refuse(XmlImportMessageKind kind, const QString& text)
{
    result_.messages.push_back({kind, text});
    result_.accepted = false;
    stop_ = true;
}

void SchuelerReader::addReadingNotes(bool readAsUtf8)
{
    if (readAsUtf8)
        result_.messages.push_back(
            {XmlImportMessageKind::Information, QStringLiteral("Die Datei wurde als UTF-8 gelesen.")});
    if (!replaced_.isEmpty())
        result_.messages.push_back(
            {XmlImportMessageKind::Information,
             cp1252::ReplacedCharactersNotice(QStringLiteral("Einige Zeichen der Vorlage"), replaced_)});
}

XmlImportResult SchuelerReader::read(const QByteArray& fileBytes)
{
    result_.accepted = true;
    XmlPartReader parts(fileBytes);
    bool firstElement = true;
    while (!stop_) {
        const XmlPart part = parts.next();
        switch (part) {
        case XmlPart::StartTag:
        case XmlPart::EmptyTag:
            // Only the first element of the file is checked for being Schueler; later top-level
            // elements are read without this check.
            if (firstElement) {
                firstElement = false;
                if (parts.name() != QLatin1String(XmlTagNames[xmltag::Schueler].data())) {
                    refuse(XmlImportMessageKind::Information, kNotStudentData + parts.name());
                    break;
                }
            }
            // An empty tag has neither content nor an end tag, so it opens no context.
            if (part == XmlPart::StartTag)
                startTag(parts.name());
            break;
        case XmlPart::EndTag:
            endTag(parts.name());
            // Depth 0 after an end tag means a top-level element has just closed, and its state is
            // kept for recovery after a parser fault.
            if (parts.depth() == 0) {
                lastComplete_ = record_;
                lastCompleteCounter_ = counter_;
            }
            break;
        case XmlPart::Content:
            content(parts.name(), parts.text());
            break;
        case XmlPart::Error:
            // The parser cannot go on after a fault. A record cut off by it does not stand:
            // the last complete one does, if there is one.
            result_.messages.push_back({XmlImportMessageKind::Error,
                                        kParserFault + QStringLiteral("\r(%1)").arg(parts.faultPlace())});
            // For a fault inside an element, or before any top-level element has closed, the last
            // complete record is restored. For example, with two records and a fault inside the
            // second, the first is used and the counter drops back to 1. With no complete record
            // the import is refused. A fault after a top-level element has closed, outside any
            // element, leaves the record as it stands.
            if (parts.depth() > 0 || !parts.topLevelElementClosed()) {
                if (lastComplete_) {
                    record_ = *lastComplete_;
                    counter_ = lastCompleteCounter_;
                } else {
                    result_.accepted = false;
                }
            }
            stop_ = true;
            break;
        case XmlPart::Entities:
            refuse(XmlImportMessageKind::Error, kEntitiesRefused);
            break;
        case XmlPart::End:
            stop_ = true;
            break;
        case XmlPart::Prolog:
        case XmlPart::Comment:
        case XmlPart::Other:
            break;
        }
    }
    if (result_.accepted) {
        target_ = record_;
        addReadingNotes(parts.readAsUtf8());
        // The counter reflects the restored state, so records that were cut off are not counted.
        if (counter_ > 1) {
            result_.messages.push_back({XmlImportMessageKind::Information,
                                        QStringLiteral("insgesamt:= %1 Datensätze (Schüler) eingelesen\r"
                                                       "nur der letzte wird als Vorlage verwendet!")
                                            .arg(counter_)});
        }
    }
    return result_;
}

void SchuelerReader::startTag(const QString& name)
{
    using namespace xmltag;
    // The same name can resolve to different positions depending on the current context, which is
    // why the context is passed in.
    switch (ResolveXmlTag(name, context_)) {
    case SchulAbiturDaten:
        root_ = 0;
        break;
    case Alle_Schueler:
        counter_ = 0;
        context_ = Alle_Schueler;
        break;
    case Schueler:
        // Each Schueler element begins from a fresh blank record, so fields from an earlier record
        // in the same file never carry over.
        MakeBlankRecord(record_, kTemplateKey, defaults_);
        ++counter_;
        break;
    case Fremdsprachen:
        // Until the next Fremdsprachen_Nr arrives, rowOf finds no row, and the group's fields are
        // dropped.
        language_ = 0;
        break;
    case Abiturdaten:
        phase_ = Abiturdaten;
        context_ = Abiturdaten;
        break;
    case Einfuehrungsphase:
        context_ = phase_;
        break;
    case FaecherEinfuehrung:
        // Both counters are reset here, because completed subjects are numbered anew inside each
        // FaecherEinfuehrung.
        introductory_ = 0;
        completed_ = 0;
        context_ = phase_;
        break;
    case abgeschlosseneFaecher:
        context_ = abgeschlosseneFaecher;
        break;
    case Qualifikationsphase:
        context_ = Qualifikationsphase;
        break;
    case FaecherQualifikation:
        qualification_ = 0;
        context_ = FaecherQualifikation;
        break;
    case Semesterdaten:
        entry_ = 0;
        context_ = Semesterdaten;
        break;
    default:
        break;
    }
}

void SchuelerReader::endTag(const QString& name)
{
    using namespace xmltag;
    // Closing any listed group returns to `root_` and not to the enclosing group, so text after a
    // nested group resolves from the root.
    switch (ResolveXmlTag(name, context_)) {
    case SchulAbiturDaten:
        context_ = -1;
        break;
    case Schuelerdaten:
    case Grunddaten:
    case Jahrgangsdaten:
    case Fremdsprachen:
    case Abiturdaten:
    case Einfuehrungsphase:
    case FaecherEinfuehrung:
    case abgeschlosseneFaecher:
    case Qualifikationsphase:
    case FaecherQualifikation:
    case Semesterdaten:
    case Pruefungsdaten:
    case BesondereLernleistung:
    case Abiturergebnis:
    case Parameter:
        context_ = root_;
        break;
    default:
        break;
    }
}

bool SchuelerReader::number(const QString& name, const QString& text, int& value)
{
    // A value that is not a 16-bit decimal word refuses the whole import, not just this one field.
    if (parseWord(text, value))
        return true;
    refuse(XmlImportMessageKind::Error, QStringLiteral("XML-Import abgebrochen, da der Wert \"%1\"\r"
                                                       "im Element <%2> keine gültige Zahl ist!")
                                            .arg(shownValue(text), name));
    return false;
}

void SchuelerReader::storeNumber(const QString& name, const QString& text, Word& field)
{
    int value = 0;
    if (number(name, text, value))
        field = static_cast<Word>(value);
}

bool SchuelerReader::rowNumber(const FieldText& f)
{
    using namespace xmltag;
    // Points at the counter that the row number updates; tags that are not row numbers return
    // false so the text can be stored as a field instead.
    int* row = nullptr;
    switch (f.tag) {
    case Fremdsprachen_Nr:
        row = &language_;
        break;
    case FaecherEinfuehrung_Nr:
        row = &introductory_;
        break;
    case abgeschlosseneFaecher_Nr:
        row = &completed_;
        break;
    case FaecherQualifikation_Nr:
        row = &qualification_;
        break;
    case Semesterdaten_Nr:
        row = &entry_;
        break;
    default:
        return false;
    }
    // A failed number has already refused the import, so returning true here only keeps the text
    // from being stored as a field.
    number(f.name, f.qtext, *row);
    return true;
}

template <typename Row> Row* SchuelerReader::rowOf([[maybe_unused]] XmlGroup group)
{
    if constexpr (std::is_same_v<Row, StudentRecord>) {
        return &record_;
    } else if constexpr (std::is_same_v<Row, SubjectSlot>) {
        // Subject slots share one type, so the group decides which counter picks the row: the
        // introductory counter in FaecherEinfuehrung and the qualification counter otherwise.
        const int row = group == XmlGroup::FaecherEinfuehrung ? introductory_ : qualification_;
        return inRange(row, kSubjectRows) ? &record_.row(row) : nullptr;
    } else if constexpr (std::is_same_v<Row, SemesterEntry>) {
        if (!inRange(qualification_, kSubjectRows) || !inRange(entry_, kSemesterEntries))
            return nullptr;
        // A semester entry belongs to the current qualification subject, and both 1-based numbers
        // must be in range before the array is indexed with `entry_ - 1`.
        return &record_.row(qualification_).Semesterdaten[entry_ - 1];
    } else if constexpr (std::is_same_v<Row, ForeignLanguageRow>) {
        return inRange(language_, kLanguageRows) ? &record_.Fremdsprachen[language_ - 1] : nullptr;
    } else {
        static_assert(std::is_same_v<Row, CompletedSubjectRow>);
        return inRange(completed_, kCompletedRows) ? &record_.abgeschlosseneFaecher[completed_ - 1] : nullptr;
    }
}

template <const auto& Table> bool SchuelerReader::names(std::size_t index, XmlGroup group, const FieldText& f)
{
    const int tag = XmlFieldTag<Table>(index, group);
    if (tag >= 0)
        return tag == f.tag;
    const std::string_view name = Table[index].xml.tag;
    // A field the list does not hold matches only an element that resolved to no position, so a
    // listed name can never be taken by an unlisted field.
    return f.tag < 0 && f.name == QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

template <const auto& Table> void SchuelerReader::storeField(const FieldText& f)
{
    using Row = typename std::remove_cvref_t<decltype(Table[0])>::RowType;
    for (std::size_t i = 0; i < std::size(Table); ++i) {
        for (std::size_t g = 0; g < kXmlGroupCount; ++g) {
            const auto group = static_cast<XmlGroup>(g);
            // Only groups the field is read in are tried; groups that are only written never
            // receive text.
            if (!Contains(Table[i].xml.groups, group) || !names<Table>(i, group, f))
                continue;
            if (Row* row = rowOf<Row>(group))
                store(Table[i], *row, f);
            // The search stops at the first match even when there is no row for it, and the text
            // is then dropped. XmlFieldTags.cpp asserts that no element feeds two fields, so
            // stopping here loses no other field.
            return;
        }
    }
}

template <typename Row>
void SchuelerReader::store(const RecordField<Row>& field, Row& row, const FieldText& f)
{
    VisitField(field, row, [&](auto& value) {
        using Value = std::remove_cvref_t<decltype(value)>;
        // Word fields are parsed according to their kind; a Word field marked Text or Memo is left
        // unchanged.
        if constexpr (std::is_same_v<Value, Word>) {
            switch (field.kind.kind) {
            case FieldKind::Number:
                storeNumber(f.name, f.qtext, value);
                break;
            case FieldKind::Flag:
                value = flagValue(f.qtext);
                break;
            case FieldKind::Choice:
                value = choiceValue(f.qtext, field.kind.limit);
                break;
            case FieldKind::Text:
            case FieldKind::Memo:
                break;
            }
        } else if constexpr (std::is_array_v<Value>) {
            // Fixed character arrays receive the record bytes, with the field's limit passed on to
            // TextToArray.
            TextToArray(f.text, value, static_cast<std::size_t>(field.kind.limit));
        } else {
            value.set(f.text);
        }
    });
}

// Every text content goes to the field of the record its element names, in the row the last
// row number of its group chose.
void SchuelerReader::content(const QString& enclosing, const QString& qtext)
{
    // Characters outside Windows-1252 are transliterated, and the replaced ones are gathered for a
    // single notice after reading.
    const cp1252::Transliteration fitting = cp1252::Transliterate(qtext);
    cp1252::AddReplaced(replaced_, fitting.replaced);
    const FieldText field{ResolveXmlTag(enclosing, context_), enclosing, qtext, fromQString(fitting.text)};
    // Row number elements choose a row and are never stored as fields themselves.
    if (rowNumber(field))
        return;
    storeField<kRecordFields>(field);
    storeField<kSubjectSlotFields>(field);
    storeField<kSemesterEntryFields>(field);
    storeField<kLanguageRowFields>(field);
    storeField<kCompletedRowFields>(field);
}

// `accepted` keeps its default of false, so a refused import never changes the record.
XmlImportResult refusedImport(const QString& message)
{
    XmlImportResult refused;
    refused.messages.push_back({XmlImportMessageKind::Error, message});
    return refused;
}

QString unreadableMessage(const QString& shownPath, const QString& reason)
{
    return QStringLiteral("Die XML-Datei\r%1\rkann nicht gelesen werden!\r%2").arg(shownPath, reason);
}

QString tooLargeMessage(const QString& shownPath)
{
    // With the limit of 1 << 20 bytes, the message shows 1024 KB.
    return QStringLiteral("Die XML-Datei\r%1\rist zu groß für eine Schüler-Vorlage (mehr als %2 KB)!")
        .arg(shownPath)
        .arg(kXmlTemplateMaxSize / 1024);
}

}  // namespace

XmlImportResult XmlSchuelerImportBytes(const QByteArray& fileBytes, StudentRecord& record,
                                       const RecordDefaults& defaults)
{
    return SchuelerReader(record, defaults).read(fileBytes);
}

XmlImportResult XmlSchuelerImport(QIODevice& device, const QString& path, StudentRecord& record,
                                  const RecordDefaults& defaults)
{
    const QString shown = QDir::toNativeSeparators(path);
    // The size is checked before anything is read; a device that grows while it is read is
    // cut off one byte past the limit and refused all the same.
    if (device.size() > kXmlTemplateMaxSize)
        return refusedImport(tooLargeMessage(shown));
    // Reading one byte past the limit makes a device that reported a smaller size show up as too
    // large: 1048577 bytes is more than the limit.
    const QByteArray bytes = device.read(kXmlTemplateMaxSize + 1);
    if (bytes.size() > kXmlTemplateMaxSize)
        return refusedImport(tooLargeMessage(shown));
    // Fewer bytes than the device reports means the read was cut short; for example, 4000 of 5000
    // bytes is refused rather than parsed as a partial record.
    if (bytes.size() < device.size())
        return refusedImport(unreadableMessage(shown, QStringLiteral("Die Datei endet vor ihrer Größe.")));
    XmlImportResult result = XmlSchuelerImportBytes(bytes, record, defaults);
    // The reader's messages say what it found inside the file; which file that is goes before them.
    for (XmlImportMessage& message : result.messages)
        message.text = QStringLiteral("Die XML-Datei\r%1:\r\r").arg(shown) + message.text;
    return result;
}

XmlImportResult XmlSchuelerImport(const QString& path, StudentRecord& record, const RecordDefaults& defaults)
{
    const QString shown = QDir::toNativeSeparators(path);
    // A folder is refused before any attempt to open it, which gives a clearer message than a
    // failed read.
    if (QFileInfo(path).isDir())
        return refusedImport(QStringLiteral("Die XML-Datei\r%1\rist ein Ordner und keine Datei!").arg(shown));
    QFile file(path);
    if (!OpenRegularFileForReading(file))
        return refusedImport(unreadableMessage(shown, ReadFailureReason(path)));
    return XmlSchuelerImport(file, path, record, defaults);
}

}  // namespace velmora
