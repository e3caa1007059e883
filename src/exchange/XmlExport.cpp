#include "exchange/XmlExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/RecordRows.h"
#include "exchange/XmlTagNames.h"
#include "storage/FileIo.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// Pieces joined into one text. (GCC 12 at -O3 warns falsely about `"literal" + std::string`
// (-Wrestrict); appending to a reserved string says the same without the warning.)
std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

constexpr std::string_view kLineEnd = "\r\n";

// Writes the text of one file: elements with the indentation of their level, leaves in the
// chosen layout. Values are record bytes and go out unchanged apart from the three entities.
class XmlTextWriter {
public:
    explicit XmlTextWriter(XmlLayout layout) : layout_(layout) {}

    void line(int level, std::string_view content)
    {
        out_.append(2 * static_cast<std::size_t>(level), ' ');
        out_ += content;
        out_ += kLineEnd;
    }

    void open(int level, int tag) { line(level, startTag(tag)); }
    void close(int level, int tag) { line(level, endTag(tag)); }

    void text(int level, int tag, std::string_view value) { leaf(level, tag, escaped(value)); }
    template <std::size_t N> void text(int level, int tag, const Text<N>& value)
    {
        text(level, tag, value.view());
    }
    void number(int level, int tag, int value) { leaf(level, tag, std::to_string(value)); }

    QByteArray bytes() const { return QByteArray::fromStdString(out_); }

    // Hands the text written so far to `device` and starts afresh; false when the device
    // takes fewer bytes than offered.
    bool writeTo(QIODevice& device)
    {
        const auto size = static_cast<qint64>(out_.size());
        const bool written = device.write(out_.data(), size) == size;
        out_.clear();
        return written;
    }

private:
    static std::string startTag(int tag) { return joined({"<", XmlTagNames[tag], ">"}); }
    static std::string endTag(int tag) { return joined({"</", XmlTagNames[tag], ">"}); }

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

    void leaf(int level, int tag, const std::string& value)
    {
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

void writeLanguageRow(XmlTextWriter& w, int level, int k, const ForeignLanguageRow& row)
{
    w.open(level, Fremdsprachen);
    w.number(level + 1, Fremdsprachen_Nr, k);
    w.text(level + 1, Fremdsprache, row.Fremdsprache);
    w.text(level + 1, Fremdsprachen_vonJahrgang, row.vonJahrgang);
    w.text(level + 1, Fremdsprachen_bisJahrgang, row.bisJahrgang);
    w.number(level + 1, spaetbeginnend, row.spaetbeginnend);
    w.text(level + 1, Fremdsprachen_Abschlussart, row.Abschlussart);
    w.text(level + 1, Fremdsprachen_Abschlussnote, row.Abschlussnote);
    w.close(level, Fremdsprachen);
}

void writeIntroductoryPhase(XmlTextWriter& w, int level, const StudentRecord& r)
{
    w.open(level, Einfuehrungsphase);
    for (int n = 1; n <= kSubjectRows; ++n) {
        const SubjectSlot& slot = r.row(n);
        if (!IntroductoryRowInUse(slot))
            continue;
        w.open(level + 1, FaecherEinfuehrung);
        w.number(level + 2, FaecherEinfuehrung_Nr, n);
        w.text(level + 2, FaecherEinfuehrung_Fachname, slot.Fachname);
        w.number(level + 2, Semesterzahl, slot.Semesterzahl);
        w.close(level + 1, FaecherEinfuehrung);
    }
    for (int k = 1; k <= kCompletedRows; ++k) {
        const CompletedSubjectRow& row = r.abgeschlosseneFaecher[k - 1];
        if (!CompletedRowInUse(row))
            continue;
        w.open(level + 1, abgeschlosseneFaecher);
        w.number(level + 2, abgeschlosseneFaecher_Nr, k);
        w.text(level + 2, abgeschlosseneFaecher_Fachname, row.Fachname);
        w.text(level + 2, abgeschlosseneFaecher_vonJahrgang, row.vonJahrgang);
        w.text(level + 2, abgeschlosseneFaecher_bisJahrgang, row.bisJahrgang);
        w.text(level + 2, abgeschlosseneFaecher_Abschlussnote, row.Abschlussnote);
        w.text(level + 2, abgeschlosseneFaecher_Abschlussart, row.Abschlussart);
        w.close(level + 1, abgeschlosseneFaecher);
    }
    w.close(level, Einfuehrungsphase);
}

void writeQualificationSlot(XmlTextWriter& w, int level, int n, const SubjectSlot& slot)
{
    w.open(level, FaecherQualifikation);
    w.number(level + 1, FaecherQualifikation_Nr, n);
    w.text(level + 1, FaecherQualifikation_Fachname, slot.Fachname);
    w.number(level + 1, Hauptfach, slot.Hauptfach);
    w.text(level + 1, Kursname, slot.Kursname);
    for (int m = 1; m <= kSemesterEntries; ++m) {
        const SemesterEntry& entry = slot.Semesterdaten[m - 1];
        if (!SemesterEntryInUse(entry))
            continue;
        w.open(level + 1, Semesterdaten);
        w.number(level + 2, Semesterdaten_Nr, m);
        w.text(level + 2, Bewertung, entry.Bewertung);
        w.number(level + 2, Anrechnung, entry.Anrechnung);
        w.number(level + 2, Zusatzinfo, entry.Zusatzinfo);
        w.close(level + 1, Semesterdaten);
    }
    w.open(level + 1, Pruefungsdaten);
    w.number(level + 2, Pruefung_schr, slot.Pruefung_schr);
    w.number(level + 2, Pruefung_mdl, slot.Pruefung_mdl);
    w.text(level + 2, Bewertung_schr, slot.Bewertung_schr);
    w.text(level + 2, Bewertung_mdl, slot.Bewertung_mdl);
    w.text(level + 2, Bewertung_prkt, slot.Bewertung_prkt);
    w.close(level + 1, Pruefungsdaten);
    w.close(level, FaecherQualifikation);
}

void writeQualificationPhase(XmlTextWriter& w, int level, const StudentRecord& r)
{
    w.open(level, Qualifikationsphase);
    w.text(level + 1, Qualifikationsphase_Klasse, r.Klasse);
    w.text(level + 1, Tutor, r.Tutor);
    w.number(level + 1, VerordnungsVersion, r.VerordnungsVersion);
    w.number(level + 1, Attest, r.Attest);
    w.number(level + 1, Unbedenklichkeit, r.Unbedenklichkeit);
    w.number(level + 1, zurueck, r.zurueck);
    for (int n = 1; n <= kSubjectRows; ++n) {
        if (QualificationRowInUse(r.row(n)))
            writeQualificationSlot(w, level + 1, n, r.row(n));
    }
    w.open(level + 1, BesondereLernleistung);
    w.number(level + 2, einbringen, r.einbringen);
    w.text(level + 2, Thema, r.Thema);
    w.text(level + 2, Mentor, r.Mentor);
    w.text(level + 2, Bewertung_Doku, r.Bewertung_Doku);
    w.text(level + 2, Bewertung_Kollo, r.Bewertung_Kollo);
    w.text(level + 2, Gesamtbewertung, r.Gesamtbewertung);
    w.close(level + 1, BesondereLernleistung);
    w.close(level, Qualifikationsphase);
}

void writeSchueler(XmlTextWriter& w, int s, const StudentRecord& r)
{
    w.open(s, Schueler);
    w.text(s + 1, Schuelernummer, r.Schuelernummer);
    w.number(s + 1, interneNummer, r.interneNummer);
    w.text(s + 1, NutzerSchluessel, r.NutzerSchluessel);
    w.number(s + 1, aktiv, r.aktiv);

    w.open(s + 1, Schuelerdaten);
    w.open(s + 2, Grunddaten);
    w.text(s + 3, Name, r.Name);
    w.text(s + 3, Vorname, r.Vorname);
    w.number(s + 3, Geschlecht, r.Geschlecht);
    w.text(s + 3, Geburtsdatum, r.Geburtsdatum);
    w.text(s + 3, Geburtsort, r.Geburtsort);
    w.open(s + 3, Anschrift);
    w.text(s + 4, Vollanschrift, r.Vollanschrift);
    w.close(s + 3, Anschrift);
    w.text(s + 3, GymnOberstufeVon, r.GymnOberstufeVon);
    w.text(s + 3, GymnOberstufeBis, r.GymnOberstufeBis);
    w.close(s + 2, Grunddaten);

    w.open(s + 2, Jahrgangsdaten);
    w.text(s + 3, Klasse, r.Klasse);
    w.text(s + 3, AbgangJahrgang, r.AbgangJahrgang);
    w.text(s + 3, AbgangHalbjahr, r.AbgangHalbjahr);
    w.close(s + 2, Jahrgangsdaten);

    for (int k = 1; k <= kLanguageRows; ++k) {
        if (LanguageRowInUse(r.Fremdsprachen[k - 1]))
            writeLanguageRow(w, s + 2, k, r.Fremdsprachen[k - 1]);
    }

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
    shown.reserve(name.size() + name.size() / 2);
    for (char c : name) {
        if (c == '-' && !shown.empty() && shown.back() == '-')
            shown += ' ';
        shown += c;
    }
    return shown;
}

void writeHead(XmlTextWriter& w, const QString& fileName)
{
    w.line(0, R"(<?xml version="1.0" encoding="ISO-8859-1" ?>)");
    w.line(0, joined({"<!-- Dateiname: ", commentName(fileName), " -->"}));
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
    w.text(3, Gesamtexport, "1");
    w.close(2, Parameter);
    for (const StudentRecord& record : records) {
        writeSchueler(w, 2, record);
        if (!w.writeTo(device))
            return false;
    }
    w.close(1, Alle_Schueler);
    w.close(0, SchulAbiturDaten);
    w.line(0, "");
    return w.writeTo(device);
}

QByteArray XmlGesamtExportBytes(const std::vector<StudentRecord>& records, XmlLayout layout,
                                const QString& fileName)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteXmlGesamt(buffer, records, layout, fileName);
    return bytes;
}

QByteArray XmlSchuelerExportBytes(const StudentRecord& record, XmlLayout layout, const QString& fileName)
{
    XmlTextWriter w(layout);
    writeHead(w, fileName);
    writeSchueler(w, 0, record);
    w.line(0, "");
    return w.bytes();
}

bool XmlGesamtExport(const std::vector<StudentRecord>& records, XmlLayout layout, const QString& path,
                     QString* errorString, const WriteRules& rules)
{
    const QString fileName = QFileInfo(path).fileName();
    return WriteFileAtomically(
        path, [&](QIODevice& device) { return WriteXmlGesamt(device, records, layout, fileName); },
        errorString, rules);
}

bool XmlSchuelerExport(const StudentRecord& record, XmlLayout layout, const QString& path,
                       QString* errorString)
{
    const QString fileName = QFileInfo(path).fileName();
    return WriteFileAtomically(path, XmlSchuelerExportBytes(record, layout, fileName), errorString);
}

}  // namespace velmora
