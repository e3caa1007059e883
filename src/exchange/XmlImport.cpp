#include "exchange/XmlImport.h"

#include <optional>

#include <QDir>

#include "data/Conversions.h"
#include "storage/FileIo.h"
#include "storage/QtText.h"
#include "exchange/XmlPartReader.h"
#include "exchange/XmlTagNames.h"

namespace velmora {

namespace {

const QString kParserFault =
    QStringLiteral("Der Parser hat einen Fehler in der XML-Datei\rbzw. in der XML-Struktur festgestellt!");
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
    void content(const QString& enclosing, const QString& text);
    void refuse(XmlImportMessageKind kind, const QString& text);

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
};

void SchuelerReader::refuse(XmlImportMessageKind kind, const QString& text)
{
    result_.messages.push_back({kind, text});
    result_.accepted = false;
    stop_ = true;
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
            result_.messages.push_back({XmlImportMessageKind::Error, kParserFault});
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

void SchuelerReader::content(const QString& enclosing, const QString& qtext)
{
    using namespace xmltag;
    const std::string text = fromQString(qtext);
    StudentRecord& r = record_;
    const bool languageRow = inRange(language_, kLanguageRows);
    const bool completedRow = inRange(completed_, kCompletedRows);
    const bool introductorySlot = inRange(introductory_, kSubjectRows);
    const bool qualificationSlot = inRange(qualification_, kSubjectRows);
    const bool semesterEntry = qualificationSlot && inRange(entry_, kSemesterEntries);
    ForeignLanguageRow& language = r.Fremdsprachen[languageRow ? language_ - 1 : 0];
    CompletedSubjectRow& done = r.abgeschlosseneFaecher[completedRow ? completed_ - 1 : 0];
    SubjectSlot& intro = r.row(introductorySlot ? introductory_ : 1);
    SubjectSlot& slot = r.row(qualificationSlot ? qualification_ : 1);
    SemesterEntry& entry = slot.Semesterdaten[semesterEntry ? entry_ - 1 : 0];

    // clang-format off
    switch (ResolveXmlTag(enclosing, context_)) {
    case Schuelernummer:
        r.Schuelernummer.set(text);
        break;
    case interneNummer:
        storeNumber(enclosing, qtext, r.interneNummer);
        break;
    case NutzerSchluessel:
        r.NutzerSchluessel.set(text);
        break;
    case aktiv:
        r.aktiv = choiceValue(qtext, 2);
        break;
    case Name:
        r.Name.set(text);
        break;
    case Vorname:
        r.Vorname.set(text);
        break;
    // "3" (Herr) is a value the record knows and the writer writes.
    case Geschlecht:
        r.Geschlecht = choiceValue(qtext, 3);
        break;
    case Geburtsdatum:
        r.Geburtsdatum.set(text);
        break;
    case Geburtsort:
        r.Geburtsort.set(text);
        break;
    case Vollanschrift:
        r.Vollanschrift.set(text);
        break;
    case GymnOberstufeVon:
        r.GymnOberstufeVon.set(text);
        break;
    case GymnOberstufeBis:
        r.GymnOberstufeBis.set(text);
        break;
    case Klasse:
        r.Klasse.set(text);
        break;
    case AbgangJahrgang:
        r.AbgangJahrgang.set(text);
        break;
    case AbgangHalbjahr:
        r.AbgangHalbjahr.set(text);
        break;

    case Fremdsprachen_Nr:
        number(enclosing, qtext, language_);
        break;
    case Fremdsprache:
        if (languageRow)
            language.Fremdsprache.set(text);
        break;
    case Fremdsprachen_vonJahrgang:
        if (languageRow)
            language.vonJahrgang.set(text);
        break;
    case Fremdsprachen_bisJahrgang:
        if (languageRow)
            language.bisJahrgang.set(text);
        break;
    case spaetbeginnend:
        if (languageRow)
            language.spaetbeginnend = flagValue(qtext);
        break;
    case Fremdsprachen_Abschlussart:
        if (languageRow)
            language.Abschlussart.set(text);
        break;
    case Fremdsprachen_Abschlussnote:
        if (languageRow)
            language.Abschlussnote.set(text);
        break;

    case FaecherEinfuehrung_Nr:
        number(enclosing, qtext, introductory_);
        break;
    case FaecherEinfuehrung_Fachname:
        if (introductorySlot)
            intro.Fachname.set(text);
        break;
    case Semesterzahl:
        if (introductorySlot)
            intro.Semesterzahl = choiceValue(qtext, 2);
        break;

    case abgeschlosseneFaecher_Nr:
        number(enclosing, qtext, completed_);
        break;
    case abgeschlosseneFaecher_Fachname:
        if (completedRow)
            done.Fachname.set(text);
        break;
    case abgeschlosseneFaecher_vonJahrgang:
        if (completedRow)
            done.vonJahrgang.set(text);
        break;
    case abgeschlosseneFaecher_bisJahrgang:
        if (completedRow)
            done.bisJahrgang.set(text);
        break;
    case abgeschlosseneFaecher_Abschlussnote:
        if (completedRow)
            done.Abschlussnote.set(text);
        break;
    case abgeschlosseneFaecher_Abschlussart:
        if (completedRow)
            done.Abschlussart.set(text);
        break;

    case VerordnungsVersion:
        storeNumber(enclosing, qtext, r.VerordnungsVersion);
        break;
    case Attest:
        r.Attest = flagValue(qtext);
        break;
    case Unbedenklichkeit:
        r.Unbedenklichkeit = flagValue(qtext);
        break;
    case zurueck:
        storeNumber(enclosing, qtext, r.zurueck);
        break;

    case FaecherQualifikation_Nr:
        number(enclosing, qtext, qualification_);
        break;
    case FaecherQualifikation_Fachname:
        if (qualificationSlot)
            slot.Fachname.set(text);
        break;
    case Hauptfach:
        if (qualificationSlot)
            slot.Hauptfach = flagValue(qtext);
        break;
    case Kursname:
        if (qualificationSlot)
            slot.Kursname.set(text);
        break;

    case Semesterdaten_Nr:
        number(enclosing, qtext, entry_);
        break;
    case Bewertung:
        if (semesterEntry)
            entry.Bewertung.set(text);
        break;
    case Anrechnung:
        if (semesterEntry)
            entry.Anrechnung = flagValue(qtext);
        break;
    case Zusatzinfo:
        if (semesterEntry)
            entry.Zusatzinfo = flagValue(qtext);
        break;

    case Pruefung_schr:
        if (qualificationSlot)
            slot.Pruefung_schr = flagValue(qtext);
        break;
    case Pruefung_mdl:
        if (qualificationSlot)
            slot.Pruefung_mdl = flagValue(qtext);
        break;
    case Bewertung_schr:
        if (qualificationSlot)
            slot.Bewertung_schr.set(text);
        break;
    case Bewertung_mdl:
        if (qualificationSlot)
            slot.Bewertung_mdl.set(text);
        break;
    case Bewertung_prkt:
        if (qualificationSlot)
            slot.Bewertung_prkt.set(text);
        break;

    case einbringen:
        r.einbringen = flagValue(qtext);
        break;
    case Thema:
        r.Thema.set(text);
        break;
    case Mentor:
        r.Mentor.set(text);
        break;
    case Bewertung_Doku:
        r.Bewertung_Doku.set(text);
        break;
    case Bewertung_Kollo:
        r.Bewertung_Kollo.set(text);
        break;
    case Gesamtbewertung:
        r.Gesamtbewertung.set(text);
        break;
    case Bemerkungen:
        TextToArray(text, r.Bemerkungen, 1000);
        break;
    case interneNotizen:
        TextToArray(text, r.interneNotizen, 2000);
        break;
    default:
        break;
    }
}

} // namespace

XmlImportResult XmlSchuelerImportBytes(const QByteArray& fileBytes, StudentRecord& record,
                                       const RecordDefaults& defaults)
{
    return SchuelerReader(record, defaults).read(fileBytes);
}

XmlImportResult XmlSchuelerImport(const QString& path, StudentRecord& record, const RecordDefaults& defaults)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes) {
        XmlImportResult refused;
        refused.messages.push_back(
            {XmlImportMessageKind::Error, QStringLiteral("Die XML-Datei\r%1\rkann nicht gelesen werden!")
                                              .arg(QDir::toNativeSeparators(path))});
        return refused;
    }
    return XmlSchuelerImportBytes(*bytes, record, defaults);
}

} // namespace velmora
