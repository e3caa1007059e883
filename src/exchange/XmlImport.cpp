#include "exchange/XmlImport.h"

#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/Conversions.h"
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
    constexpr qsizetype kShown = 40;
    return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("...");
}

// A 16-bit word written in decimal digits only.
bool parseWord(const QString& text, int& value)
{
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
    return text == u"1" ? 1 : 0;
}

// "1" .. "highest" give their value, any other text 0.
Word choiceValue(const QString& text, int highest)
{
    int value = 0;
    if (text.size() == 1 && parseWord(text, value) && value >= 1 && value <= highest)
        return static_cast<Word>(value);
    return 0;
}

bool inRange(int value, int highest)
{
    return value >= 1 && value <= highest;
}

// The reader's state; context positions decide how a name is resolved.
class SchuelerReader {
public:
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
    void personalContent(const FieldText& f);
    void languageContent(const FieldText& f);
    void introductoryContent(const FieldText& f);
    void completedContent(const FieldText& f);
    void qualificationContent(const FieldText& f);
    void semesterContent(const FieldText& f);
    void bllContent(const FieldText& f);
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

    int context_ = xmltag::Schueler;
    int root_ = xmltag::Schueler;
    int phase_ = xmltag::Schueler;
    int language_ = 0;
    int completed_ = 0;
    int introductory_ = 0;
    int qualification_ = 0;
    int entry_ = 0;
    int counter_ = 0;
    bool stop_ = false;
    // The record as it stood when the last top-level element was closed.
    std::optional<StudentRecord> lastComplete_;
    int lastCompleteCounter_ = 0;
    QString replaced_;  // characters a record cannot hold, transliterated
};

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
            if (firstElement) {
                firstElement = false;
                if (parts.name() != QLatin1String(XmlTagNames[xmltag::Schueler].data())) {
                    refuse(XmlImportMessageKind::Information, kNotStudentData + parts.name());
                    break;
                }
            }
            if (part == XmlPart::StartTag)
                startTag(parts.name());
            break;
        case XmlPart::EndTag:
            endTag(parts.name());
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
    switch (ResolveXmlTag(name, context_)) {
    case SchulAbiturDaten:
        root_ = 0;
        break;
    case Alle_Schueler:
        counter_ = 0;
        context_ = Alle_Schueler;
        break;
    case Schueler:
        MakeBlankRecord(record_, kTemplateKey, defaults_);
        ++counter_;
        break;
    case Fremdsprachen:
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

// Every text content goes to the part of the record its element belongs to; each part ignores
// the elements of the others.
void SchuelerReader::content(const QString& enclosing, const QString& qtext)
{
    const cp1252::Transliteration fitting = cp1252::Transliterate(qtext);
    cp1252::AddReplaced(replaced_, fitting.replaced);
    const FieldText field{ResolveXmlTag(enclosing, context_), enclosing, qtext, fromQString(fitting.text)};
    personalContent(field);
    languageContent(field);
    introductoryContent(field);
    completedContent(field);
    qualificationContent(field);
    semesterContent(field);
    bllContent(field);
}

void SchuelerReader::personalContent(const FieldText& f)
{
    using namespace xmltag;
    StudentRecord& r = record_;
    switch (f.tag) {
    case Schuelernummer:
        r.Schuelernummer.set(f.text);
        break;
    case interneNummer:
        storeNumber(f.name, f.qtext, r.interneNummer);
        break;
    case NutzerSchluessel:
        r.NutzerSchluessel.set(f.text);
        break;
    case aktiv:
        r.aktiv = choiceValue(f.qtext, 2);
        break;
    case Name:
        r.Name.set(f.text);
        break;
    case Vorname:
        r.Vorname.set(f.text);
        break;
    // "3" (Herr) is a value the record knows and the writer writes.
    case Geschlecht:
        r.Geschlecht = choiceValue(f.qtext, 3);
        break;
    case Geburtsdatum:
        r.Geburtsdatum.set(f.text);
        break;
    case Geburtsort:
        r.Geburtsort.set(f.text);
        break;
    case Vollanschrift:
        r.Vollanschrift.set(f.text);
        break;
    case GymnOberstufeVon:
        r.GymnOberstufeVon.set(f.text);
        break;
    case GymnOberstufeBis:
        r.GymnOberstufeBis.set(f.text);
        break;
    case Klasse:
        r.Klasse.set(f.text);
        break;
    case AbgangJahrgang:
        r.AbgangJahrgang.set(f.text);
        break;
    case AbgangHalbjahr:
        r.AbgangHalbjahr.set(f.text);
        break;
    case VerordnungsVersion:
        storeNumber(f.name, f.qtext, r.VerordnungsVersion);
        break;
    case Attest:
        r.Attest = flagValue(f.qtext);
        break;
    case Unbedenklichkeit:
        r.Unbedenklichkeit = flagValue(f.qtext);
        break;
    case zurueck:
        storeNumber(f.name, f.qtext, r.zurueck);
        break;
    default:
        break;
    }
}

void SchuelerReader::languageContent(const FieldText& f)
{
    using namespace xmltag;
    if (f.tag == Fremdsprachen_Nr) {
        number(f.name, f.qtext, language_);
        return;
    }
    if (!inRange(language_, kLanguageRows))
        return;
    ForeignLanguageRow& language = record_.Fremdsprachen[language_ - 1];
    switch (f.tag) {
    case Fremdsprache:
        language.Fremdsprache.set(f.text);
        break;
    case Fremdsprachen_vonJahrgang:
        language.vonJahrgang.set(f.text);
        break;
    case Fremdsprachen_bisJahrgang:
        language.bisJahrgang.set(f.text);
        break;
    case spaetbeginnend:
        language.spaetbeginnend = flagValue(f.qtext);
        break;
    case Fremdsprachen_Abschlussart:
        language.Abschlussart.set(f.text);
        break;
    case Fremdsprachen_Abschlussnote:
        language.Abschlussnote.set(f.text);
        break;
    default:
        break;
    }
}

void SchuelerReader::introductoryContent(const FieldText& f)
{
    using namespace xmltag;
    if (f.tag == FaecherEinfuehrung_Nr) {
        number(f.name, f.qtext, introductory_);
        return;
    }
    if (!inRange(introductory_, kSubjectRows))
        return;
    SubjectSlot& intro = record_.row(introductory_);
    if (f.tag == FaecherEinfuehrung_Fachname)
        intro.Fachname.set(f.text);
    else if (f.tag == Semesterzahl)
        intro.Semesterzahl = choiceValue(f.qtext, 2);
}

void SchuelerReader::completedContent(const FieldText& f)
{
    using namespace xmltag;
    if (f.tag == abgeschlosseneFaecher_Nr) {
        number(f.name, f.qtext, completed_);
        return;
    }
    if (!inRange(completed_, kCompletedRows))
        return;
    CompletedSubjectRow& done = record_.abgeschlosseneFaecher[completed_ - 1];
    switch (f.tag) {
    case abgeschlosseneFaecher_Fachname:
        done.Fachname.set(f.text);
        break;
    case abgeschlosseneFaecher_vonJahrgang:
        done.vonJahrgang.set(f.text);
        break;
    case abgeschlosseneFaecher_bisJahrgang:
        done.bisJahrgang.set(f.text);
        break;
    case abgeschlosseneFaecher_Abschlussnote:
        done.Abschlussnote.set(f.text);
        break;
    case abgeschlosseneFaecher_Abschlussart:
        done.Abschlussart.set(f.text);
        break;
    default:
        break;
    }
}

void SchuelerReader::qualificationContent(const FieldText& f)
{
    using namespace xmltag;
    if (f.tag == FaecherQualifikation_Nr) {
        number(f.name, f.qtext, qualification_);
        return;
    }
    if (!inRange(qualification_, kSubjectRows))
        return;
    SubjectSlot& slot = record_.row(qualification_);
    switch (f.tag) {
    case FaecherQualifikation_Fachname:
        slot.Fachname.set(f.text);
        break;
    case Hauptfach:
        slot.Hauptfach = flagValue(f.qtext);
        break;
    case Kursname:
        slot.Kursname.set(f.text);
        break;
    case Pruefung_schr:
        slot.Pruefung_schr = flagValue(f.qtext);
        break;
    case Pruefung_mdl:
        slot.Pruefung_mdl = flagValue(f.qtext);
        break;
    case Bewertung_schr:
        slot.Bewertung_schr.set(f.text);
        break;
    case Bewertung_mdl:
        slot.Bewertung_mdl.set(f.text);
        break;
    case Bewertung_prkt:
        slot.Bewertung_prkt.set(f.text);
        break;
    default:
        break;
    }
}

void SchuelerReader::semesterContent(const FieldText& f)
{
    using namespace xmltag;
    if (f.tag == Semesterdaten_Nr) {
        number(f.name, f.qtext, entry_);
        return;
    }
    if (!inRange(qualification_, kSubjectRows) || !inRange(entry_, kSemesterEntries))
        return;
    SemesterEntry& entry = record_.row(qualification_).Semesterdaten[entry_ - 1];
    if (f.tag == Bewertung)
        entry.Bewertung.set(f.text);
    else if (f.tag == Anrechnung)
        entry.Anrechnung = flagValue(f.qtext);
    else if (f.tag == Zusatzinfo)
        entry.Zusatzinfo = flagValue(f.qtext);
}

void SchuelerReader::bllContent(const FieldText& f)
{
    using namespace xmltag;
    StudentRecord& r = record_;
    switch (f.tag) {
    case einbringen:
        r.einbringen = flagValue(f.qtext);
        break;
    case Thema:
        r.Thema.set(f.text);
        break;
    case Mentor:
        r.Mentor.set(f.text);
        break;
    case Bewertung_Doku:
        r.Bewertung_Doku.set(f.text);
        break;
    case Bewertung_Kollo:
        r.Bewertung_Kollo.set(f.text);
        break;
    case Gesamtbewertung:
        r.Gesamtbewertung.set(f.text);
        break;
    case Bemerkungen:
        TextToArray(f.text, r.Bemerkungen, 1000);
        break;
    case interneNotizen:
        TextToArray(f.text, r.interneNotizen, 2000);
        break;
    default:
        break;
    }
}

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
    const QByteArray bytes = device.read(kXmlTemplateMaxSize + 1);
    if (bytes.size() > kXmlTemplateMaxSize)
        return refusedImport(tooLargeMessage(shown));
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
    if (QFileInfo(path).isDir())
        return refusedImport(QStringLiteral("Die XML-Datei\r%1\rist ein Ordner und keine Datei!").arg(shown));
    QFile file(path);
    if (!OpenRegularFileForReading(file))
        return refusedImport(unreadableMessage(shown, ReadFailureReason(path)));
    return XmlSchuelerImport(file, path, record, defaults);
}

}  // namespace velmora
