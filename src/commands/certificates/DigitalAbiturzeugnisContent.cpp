/*
 * Collects the content of an XSchule Abitur document from a prepared print job, the subject
 * catalogue and the school's digital-certificate settings. GatherDigitalAbiturzeugnis fills the
 * zeugnis step by step: student, school, courses, examinations, sums, languages and remarks. One
 * TextTaker writes into the content's own `problems` and `fixes` lists as it goes. The texts are
 * taken into the document even when they fail, so one pass gathers every problem. Any problem
 * makes the caller refuse the document. StoredText, StudentTextCaption and StoreStudentText map
 * the four checked student fields to the record and to their captions, so suggested replacements
 * can be written back.
 */
#include "commands/certificates/DigitalAbiturzeugnisContent.h"

#include <QRegularExpression>
#include <initializer_list>

#include "commands/certificates/CertificateGate.h"

#include "data/Catalogue.h"
#include "data/Conversions.h"
#include "data/Defaults.h"
#include "exchange/Din91379.h"
#include "exchange/XSchuleCodes.h"
#include "print/Abiturzeugnis.h"
#include "print/CertificateParts.h"
#include "print/FormPieces.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

using xschule::Aufgabenfeld;

// Courses are read from the first four entries of each subject row's Semesterdaten (index semester
// - 1).
constexpr int kQualificationSemesters = 4;
constexpr int kNumberedLanguages = 3;  // "1. Fremdsprache" .. "3. Fremdsprache"
// Year groups outside 1..13 become 0 in the language entries.
constexpr int kLatestYearGroup = 13;

// The range of a sum of the certificate's blocks (1..3), as printed beside them.
struct SumRange {
    // Sum of the minima of the chosen blocks.
    int minimum = 0;
    // Sum of the maxima of the chosen blocks.
    int maximum = 0;
};
// Block numbers are 1-based indexes into AbiturBlockSums, so only 1..3 may be passed; {1, 2} adds
// the minima and maxima of the first two blocks.
SumRange rangeOfBlocks(std::initializer_list<int> blocks)
{
    SumRange range;
    for (const int block : blocks) {
        const print::certificate::BlockSum& sum = print::certificate::AbiturBlockSums()[block - 1];
        range.minimum += sum.minimum;
        range.maximum += sum.maximum;
    }
    return range;
}

// Latinum and the like: the certificate's `Abschlussart` and the code of the list.
struct Attainment {
    const char* text;
    const char* code;
};
// Matched exactly against the trimmed Abschlussart; any other text gives no attainment code.
constexpr Attainment kAttainments[] = {
    {"Latinum", "latinum"}, {"Großes Latinum", "latinum_gross"}, {"Kleines Latinum", "latinum_klein"},
    {"Graecum", "graecum"}, {"Hebraicum", "hebraicum_altsprac"},
};

// The placeholders a form holds where nothing was entered.
bool isPlaceholder(const QString& text)
{
    // Both sides are trimmed, so a placeholder with surrounding spaces still counts.
    const QString name = text.trimmed();
    return name == print::certificate::kNothing.trimmed() || name == QStringLiteral("???");
}

// A named entry: neither empty nor a placeholder.
bool isEntry(const QString& text)
{
    return !text.trimmed().isEmpty() && !isPlaceholder(text);
}

// Points count only when PointsValue gives a non-negative value and the stored text is exactly two
// characters; a one-character text gives nothing.
std::optional<int> pointsOf(std::string_view stored)
{
    const int points = PointsValue(stored, true);
    return points >= 0 && stored.size() == 2 ? std::optional<int>(points) : std::nullopt;
}

// A lookup result of 0 is treated as no subject; it, and any AufgabenFeld outside 1..3, map to
// OhneZuordnung.
Aufgabenfeld fieldOf(const SubjectCatalogue& catalogue, std::string_view fachname)
{
    const int entry = FindSubject(catalogue, fachname, kAttrNameOnly);
    switch (entry == 0 ? 0 : catalogue[entry].AufgabenFeld) {
    case 1:
        return Aufgabenfeld::Sprachlich;
    case 2:
        return Aufgabenfeld::Gesellschaftlich;
    case 3:
        return Aufgabenfeld::Mathematisch;
    default:
        return Aufgabenfeld::OhneZuordnung;
    }
}

// Vollanschrift, and any value outside the listed cases, falls through to the address.
std::string_view storedText(const StudentRecord& record, StudentText field)
{
    switch (field) {
    case StudentText::Name:
        return record.Name.view();
    case StudentText::Vorname:
        return record.Vorname.view();
    case StudentText::Geburtsort:
        return record.Geburtsort.view();
    case StudentText::Vollanschrift:
        break;
    }
    return record.Vollanschrift.view();
}

// Takes texts into the document, noting every one it cannot hold.
class TextTaker {
public:
    // Holds references into the lists of one content object, so it must not outlive them;
    // GatherDigitalAbiturzeugnis keeps both in the same scope.
    TextTaker(QStringList& problems, std::vector<CharacterFix>& fixes) : problems_(problems), fixes_(fixes) {}

    // A text of a field of `type`.
    QString take(const QString& field, const QString& text, xschule::TextType type)
    {
        // Only the first character the type does not allow is reported per call; the text is
        // returned unchanged either way.
        if (const std::optional<char32_t> bad = xschule::FirstCharacterNotAllowed(text, type))
            problems_ << notAllowed(field, *bad);
        return text;
    }
    QString take(const QString& field, std::string_view stored, xschule::TextType type)
    {
        return take(field, toQString(stored).trimmed(), type);
    }
    // A text that must be given: neither empty nor a placeholder.
    QString required(const QString& field, const QString& text, xschule::TextType type)
    {
        // An empty or placeholder value is reported, and the trimmed text is still passed to
        // `take`, so a bad character is reported as well.
        if (text.trimmed().isEmpty())
            problems_ << QStringLiteral("Feld „%1“ ist leer.").arg(field);
        else if (isPlaceholder(text))
            problems_
                << QStringLiteral("Feld „%1“ enthält nur den Platzhalter „%2“.").arg(field, text.trimmed());
        return take(field, text.trimmed(), type);
    }
    // A name, place or address of the record; the corrected text is kept for a fix.
    QString student(const StudentRecord& record, StudentText field)
    {
        // A fix is offered only when this field added a problem and holds a character names may
        // not hold. An empty or placeholder field gets no fix. The replacement is built from the
        // stored text, not the trimmed one.
        const QString stored = toQString(storedText(record, field));
        const qsizetype before = problems_.size();
        QString text = required(StudentTextCaption(field), stored, xschule::TextType::Names);
        if (problems_.size() > before && xschule::FirstCharacterNotAllowed(text, xschule::TextType::Names)) {
            if (const std::optional<QString> corrected = xschule::WithSuggestedReplacements(stored))
                fixes_.push_back({field, *corrected});
        }
        return text;
    }
    void problem(const QString& text) { problems_ << text; }

private:
    // A suggested replacement that is empty is shown as "weglassen". A character with no
    // suggestion gets only the plain message.
    static QString notAllowed(const QString& field, char32_t character)
    {
        QString text = QStringLiteral("Feld „%1“: das Zeichen %2 lässt das digitale Zeugnis nicht zu")
                           .arg(field, xschule::CharacterName(character));
        if (const std::optional<QString> replacement = xschule::SuggestedReplacement(character))
            text += replacement->isEmpty() ? QStringLiteral(" (Vorschlag: weglassen)")
                                           : QStringLiteral(" (Vorschlag: „%1“)").arg(*replacement);
        return text + QLatin1Char('.');
    }

    QStringList& problems_;
    std::vector<CharacterFix>& fixes_;
};

// Codes 1 and 2 both give "Frau", 3 gives "Herr", and any other code leaves the salutation empty.
QString salutation(Word geschlecht)
{
    constexpr Word kFrau = 1;
    constexpr Word kFraeulein = 2;
    constexpr Word kHerr = 3;
    if (geschlecht == kFrau || geschlecht == kFraeulein)
        return QStringLiteral("Frau");
    return geschlecht == kHerr ? QStringLiteral("Herr") : QString();
}

// The certificate date is the latest year allowed for the birth date, so a two-digit birth year
// never lies after it.
void gatherStudent(const StudentRecord& record, const QDate& certificateDate, TextTaker& texts,
                   xschule::Schueler& student)
{
    student.anrede = salutation(record.Geschlecht);
    student.familienname = texts.student(record, StudentText::Name);
    student.vorname = texts.student(record, StudentText::Vorname);
    const QString born = toQString(record.Geburtsdatum.view()).trimmed();
    if (const std::optional<QDate> date = RecordDate(born, certificateDate))
        student.geburtsdatum = *date;
    else
        texts.problem(QStringLiteral("Feld „Geburtsdatum“: „%1“ ist kein Datum (TT.MM.JJ).").arg(born));
    student.geburtsort = texts.student(record, StudentText::Geburtsort);
    // "Straße 1, 18055 Rostock": the document holds postcode and place, and nothing is guessed.
    const QString address = texts.student(record, StudentText::Vollanschrift);
    // Five digits at the start or after a space or comma, then spaces, then a place without commas
    // up to the end. In "Straße 1, 18055 Rostock" the captures are "18055" and "Rostock". An
    // address such as "12345 Ort, Teil" does not match because the place holds a comma.
    static const QRegularExpression postcodeAndPlace(QStringLiteral("(?:^|[ ,])([0-9]{5}) +([^,]+)$"));
    const QRegularExpressionMatch match = postcodeAndPlace.match(address);
    if (match.hasMatch()) {
        student.postleitzahl = match.captured(1);
        student.wohnort = match.captured(2).trimmed();
    } else if (isEntry(address)) {
        texts.problem(QStringLiteral("Feld „Vollanschrift“: „%1“ endet nicht mit Postleitzahl (fünf Ziffern) "
                                     "und Ort.")
                          .arg(address));
    }
}

// Names and short name may use the extended character set, the Schulnummer only plain text, and
// street, house number and place the name set. Postleitzahl, Träger and Schulform are taken from
// the settings without a character check.
void gatherSchool(const print::PrintJob& job, const DigitalesZeugnisSettings& settings, TextTaker& texts,
                  xschule::Schule& school)
{
    using xschule::TextType;
    school.name = texts.take(QStringLiteral("Zeugnisname der Schule"), job.school.Zeugnisname.trimmed(),
                             TextType::Extended);
    school.kurzbezeichnung = texts.take(QStringLiteral("Kurzname der Schule"),
                                        job.school.Schulkurzname.trimmed(), TextType::Extended);
    school.schulnummer = texts.take(QStringLiteral("Schulnummer"), settings.Schulnummer, TextType::Plain);
    school.strasse = texts.take(QStringLiteral("Straße"), settings.Strasse, TextType::Names);
    school.hausnummer = texts.take(QStringLiteral("Hausnummer"), settings.Hausnummer, TextType::Names);
    school.postleitzahl = settings.Postleitzahl;
    school.ort = texts.take(QStringLiteral("Schulort"), job.school.Schulort.trimmed(), TextType::Names);
    school.traeger = settings.Traeger;
    school.schulform = settings.Schulform;
}

// One course per subject row and semester with valid points. A row without a named subject gives
// none, and a semester without two-character points is skipped. The course is brought in only when
// Anrechnung is 1.
void gatherCourses(const StudentRecord& record, const SubjectCatalogue& catalogue,
                   const xschule::SubjectCodes& codes, TextTaker& texts, std::vector<xschule::Kurs>& courses)
{
    for (int m = 1; m <= kSubjectRows; ++m) {
        const SubjectSlot& slot = record.row(m);
        const QString name = toQString(slot.Fachname.view());
        if (!isEntry(name))
            continue;
        for (int semester = 1; semester <= kQualificationSemesters; ++semester) {
            const SemesterEntry& entry = slot.Semesterdaten[semester - 1];
            const std::optional<int> points = pointsOf(entry.Bewertung.view());
            if (!points)
                continue;
            xschule::Kurs course;
            course.bezeichnung = texts.take(QStringLiteral("Fach %1").arg(m), name, xschule::TextType::Plain);
            course.fach = codes.code(name);
            course.aufgabenfeld = fieldOf(catalogue, slot.Fachname.view());
            course.erhoehtesNiveau = slot.Hauptfach == 1;
            course.halbjahr = semester;
            course.punkte = *points;
            course.eingebracht = entry.Anrechnung == 1;
            courses.push_back(course);
        }
    }
}

void addExamination(std::vector<xschule::Pruefung>& exams, xschule::Pruefungsart art, const QString& name,
                    int code, Aufgabenfeld field, bool raised, int points)
{
    exams.push_back({art, name, code, field, raised, points});
}

// The examinations in the certificate's order (its examination table), then the BLL.
void gatherExaminations(const print::PrintJob& job, const SubjectCatalogue& catalogue,
                        const xschule::SubjectCodes& codes, TextTaker& texts,
                        std::vector<xschule::Pruefung>& exams)
{
    const StudentRecord& record = job.Druckdatensatz;
    // Cell 0 of the examination table is skipped, as are entries 0 or above kSubjectRows. One
    // subject can give a written examination, when it is marked as written and has points, and an
    // oral one whenever oral points exist.
    for (std::size_t cell = 1; cell < job.pruefungsfaecherTabelle.size(); ++cell) {
        const Word m = job.pruefungsfaecherTabelle[cell];
        if (m == 0 || m > kSubjectRows)
            continue;
        const SubjectSlot& slot = record.row(m);
        const QString name =
            texts.take(QStringLiteral("Fach %1").arg(m), slot.Fachname.view(), xschule::TextType::Plain);
        const int code = codes.code(name);
        const Aufgabenfeld field = fieldOf(catalogue, slot.Fachname.view());
        const bool raised = slot.Hauptfach == 1;
        const std::optional<int> written = pointsOf(slot.Bewertung_schr.view());
        if (slot.Pruefung_schr == 1 && written)
            addExamination(exams, xschule::Pruefungsart::Schriftlich, name, code, field, raised, *written);
        if (const std::optional<int> oral = pointsOf(slot.Bewertung_mdl.view()))
            addExamination(exams, xschule::Pruefungsart::Muendlich, name, code, field, raised, *oral);
    }
    // The BLL is added only when einbringen is 1. Invalid points become 0, and a topic of one
    // character or less gives the generic title.
    if (record.einbringen != 1)
        return;
    xschule::Pruefung bll;
    bll.art = xschule::Pruefungsart::BesondereLernleistung;
    bll.punkte = pointsOf(record.Gesamtbewertung.view()).value_or(0);
    const QString topic = texts.take(QStringLiteral("Thema"), record.Thema.view(), xschule::TextType::Plain);
    bll.bezeichnung = topic.size() > 1 ? topic : QStringLiteral("Besondere Lernleistung");
    // The last row marked as BLL subject sets code and field; with no marked row both keep the
    // Pruefung defaults.
    for (int m = 1; m <= kSubjectRows; ++m) {
        if (record.row(m).BLLFach == 1) {
            bll.fach = codes.code(toQString(record.row(m).Fachname.view()));
            bll.aufgabenfeld = fieldOf(catalogue, record.row(m).Fachname.view());
        }
    }
    exams.push_back(bll);
}

QString attainmentCode(const QString& abschlussart)
{
    for (const Attainment& attainment : kAttainments) {
        if (abschlussart == QString::fromUtf8(attainment.text))
            return QString::fromLatin1(attainment.code);
    }
    return {};
}

int yearGroup(std::string_view stored)
{
    const int year = YearGroupValue(stored);
    return year >= 1 && year <= kLatestYearGroup ? year : 0;
}

// Only rows with a named language are taken. A language whose subject code maps to no language is
// reported and left out. Rows 1..3 get their row number as order, later rows 0.
void gatherLanguages(const StudentRecord& record, const xschule::SubjectCodes& codes, TextTaker& texts,
                     std::vector<xschule::Fremdsprache>& languages)
{
    for (int row = 1; row <= kLanguageRows; ++row) {
        const ForeignLanguageRow& entry = record.Fremdsprachen[row - 1];
        const QString field = QStringLiteral("Fremdsprache %1").arg(row);
        const QString name = texts.take(field, entry.Fremdsprache.view(), xschule::TextType::Plain);
        if (!isEntry(name))
            continue;
        xschule::Fremdsprache language;
        language.fach = codes.code(name);
        language.sprache = xschule::LanguageOfSubjectCode(language.fach);
        if (language.sprache.isEmpty()) {
            texts.problem(QStringLiteral("Feld „%1“: für „%2“ ist keine Sprache bekannt (Fachcode %3).")
                              .arg(field, name)
                              .arg(language.fach));
            continue;
        }
        language.abfolge = row <= kNumberedLanguages ? row : 0;
        language.beginn = yearGroup(entry.vonJahrgang.view());
        language.ende = yearGroup(entry.bisJahrgang.view());
        language.abschluss = attainmentCode(toQString(entry.Abschlussart.view()).trimmed());
        languages.push_back(language);
    }
}

// The legal bases always come first. The equivalence remark follows only when a proof of
// attainment is printed, and the free remarks only when the certificate has any, with CRLF turned
// into LF.
void gatherRemarks(const StudentRecord& record, TextTaker& texts, std::vector<xschule::Bemerkung>& remarks)
{
    for (const char* basis : print::certificate::AbiturLegalBases())
        remarks.push_back({xschule::Bemerkungsart::Rechtsgrundlage, QString::fromUtf8(basis)});
    const QString attested = print::NachweisText(record);
    if (attested != print::certificate::kNothing)
        remarks.push_back(
            {xschule::Bemerkungsart::Aequivalenz,
             texts.take(QStringLiteral("Abschlussart"),
                        QStringLiteral("Dieses Zeugnis schließt den Nachweis über %1 ein.").arg(attested),
                        xschule::TextType::Plain)});
    QString written = print::certificate::CertificateRemarks(record);
    if (written != print::certificate::kNothing) {
        written.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        remarks.push_back({xschule::Bemerkungsart::FreieFormulierung,
                           texts.take(QStringLiteral("Bemerkungen"), written, xschule::TextType::Plain)});
    }
}

// "2,3" -> "zwei Komma drei", the words the certificate prints beside the grade.
QString gradeInWords(const std::string& grade)
{
    // Reads the digits at positions 0 and 2, so "2,3" gives the words for 2 and 3; a position
    // beyond the string gives DigitWord(-1).
    const auto word = [&grade](std::size_t index) {
        return toQString(DigitWord(index < grade.size() ? grade[index] - '0' : -1)).trimmed();
    };
    return word(0) + QStringLiteral(" Komma ") + word(2);
}

// A sum on the listed scheme of its range, else on a scheme described with its range.
xschule::Punktsumme sumOn(int points, SumRange range, const QString& description)
{
    // With a listed scheme only its name is stored. Otherwise the scheme stays empty and the
    // description carries the maximum and minimum, in that order.
    if (const std::optional<QString> scheme = xschule::PointSchemeFor(range.minimum, range.maximum))
        return {points, *scheme, {}};
    return {points, QString(), {description, range.maximum, range.minimum}};
}

QString rangeText(SumRange range)
{
    return QStringLiteral("mindestens %1, höchstens %2 Punkte").arg(range.minimum).arg(range.maximum);
}

// "Block I: Punktsumme ... (einfache Wertung): 245 Punkte (mindestens 110, höchstens 330 Punkte)"
QString blockText(int block, int points)
{
    return QStringLiteral("%1: %2 Punkte (%3)")
        .arg(QString::fromUtf8(print::certificate::AbiturBlockSums()[block - 1].explanation))
        .arg(points)
        .arg(rangeText(rangeOfBlocks({block})));
}

// Text k of the print job as a number; text that is not a number gives 0 through toInt.
int numberText(const print::PrintJob& job, int k)
{
    return QString::fromStdString(job.texts.number(k).get()).trimmed().toInt();
}

}  // namespace

QString StudentTextCaption(StudentText field)
{
    switch (field) {
    case StudentText::Name:
        return QStringLiteral("Name");
    case StudentText::Vorname:
        return QStringLiteral("Vorname");
    case StudentText::Geburtsort:
        return QStringLiteral("Geburtsort");
    case StudentText::Vollanschrift:
        break;
    }
    return QStringLiteral("Vollanschrift");
}

// The text is converted once and written to the field chosen; the four cases are those storedText
// reads.
void StoreStudentText(StudentRecord& record, StudentText field, const QString& text)
{
    const std::string stored = fromQString(text);
    switch (field) {
    case StudentText::Name:
        record.Name.set(stored);
        return;
    case StudentText::Vorname:
        record.Vorname.set(stored);
        return;
    case StudentText::Geburtsort:
        record.Geburtsort.set(stored);
        return;
    case StudentText::Vollanschrift:
        record.Vollanschrift.set(stored);
        return;
    }
}

// Accepts "T.M.JJ" to "TT.MM.JJJJ", with optional single spaces before day and month. A two-digit
// year yy becomes 20yy, or 19yy when 20yy lies after the year of `latest`. An invalid `latest`
// always keeps 20yy. A day or month that makes no valid date gives nothing.
std::optional<QDate> RecordDate(const QString& text, const QDate& latest)
{
    static const QRegularExpression form(
        QStringLiteral("^ ?([0-9]{1,2})\\. ?([0-9]{1,2})\\.([0-9]{2}|[0-9]{4})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString yearText = match.captured(3);
    int year = yearText.toInt();
    if (yearText.size() == 2) {
        constexpr int kCentury = 100;
        year += 2000;
        if (latest.isValid() && year > latest.year())
            year -= kCentury;
    }
    const QDate date(year, match.captured(2).toInt(), match.captured(1).toInt());
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// The Schulnummer is listed first, then the values the printed Abitur certificate needs.
QStringList MissingSchoolValues(const print::PrintJob& job, const DigitalesZeugnisSettings& settings)
{
    QStringList missing;
    if (settings.Schulnummer.trimmed().isEmpty())
        missing << QStringLiteral("die Schulnummer (Schul-Einstellungen, Seite „Digitales Zeugnis“)");
    return missing + MissingCertificateValues(job, CertificateKind::Abiturzeugnis);
}

DigitalAbiturzeugnisContent GatherDigitalAbiturzeugnis(const print::PrintJob& job,
                                                       const SubjectCatalogue& catalogue,
                                                       const DigitalesZeugnisSettings& settings)
{
    DigitalAbiturzeugnisContent content;
    TextTaker texts(content.problems, content.fixes);
    xschule::Abiturzeugnis& z = content.zeugnis;
    const xschule::SubjectCodes codes(settings.Fachcodes);
    const StudentRecord& record = job.Druckdatensatz;

    z.bundesland = settings.Bundesland;
    z.kreis = settings.Kreis;
    z.artDerHzb = xschule::SchulformOf(settings.Schulform).value_or(xschule::Schulform{}).artDerHzb;
    // No latest date is given, so a two-digit certificate year always becomes 20yy; a date that
    // cannot be read leaves an invalid QDate.
    z.datum = RecordDate(print::Printed(job.options.Zeugnisdatum), QDate()).value_or(QDate());
    z.ort = job.school.Schulort.trimmed();
    // z.datum is set before this call because it bounds the birth year.
    gatherStudent(record, z.datum, texts, z.schueler);
    gatherSchool(job, settings, texts, z.schule);
    gatherCourses(record, catalogue, codes, texts, z.kurse);
    gatherExaminations(job, catalogue, codes, texts, z.pruefungen);
    // Checked after both gathers, since an empty list means no valid points were found at all.
    if (z.kurse.empty())
        texts.problem(QStringLiteral("Es gibt keine Bewertungen der Qualifikationsphase."));
    if (z.pruefungen.empty())
        texts.problem(QStringLiteral("Es gibt keine Prüfungsergebnisse."));

    // Text 5 is the grade as printed ("2,2"); texts 1 to 3 are the block sums and 4 the total.
    const std::string grade = job.texts.number(5).get();
    // The result text is written for people ("2,2"); the document carries the grade with a point.
    z.durchschnittsnote = QString::fromStdString(grade).trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    z.wortbezeichnung = gradeInWords(grade);
    const int blockI = numberText(job, 1);
    const int blockII = numberText(job, 2);
    const int blockIII = numberText(job, 3);
    // The document's Block I is the qualification phase (the certificate's Blocks I and II), its
    // Block II the examinations (the certificate's Block III).
    const SumRange total = rangeOfBlocks({1, 2, 3});
    const SumRange qualification = rangeOfBlocks({1, 2});
    const SumRange examination = rangeOfBlocks({3});
    const QString totalText =
        QStringLiteral("Gesamtqualifikation: Summe der Blöcke I, II und III (%1)").arg(rangeText(total));
    z.gesamtpunktzahl = sumOn(numberText(job, 4), total, totalText);
    z.punktsummeBlockI = sumOn(
        blockI + blockII, qualification,
        QStringLiteral("Qualifikationsphase: Summe der Blöcke I und II (%1)").arg(rangeText(qualification)));
    z.punktsummeBlockII = sumOn(blockIII, examination,
                                QStringLiteral("Abiturprüfung: Block III (%1)").arg(rangeText(examination)));
    z.beschreibungBlockI = {blockText(1, blockI), blockText(2, blockII)};
    z.beschreibungBlockII = {blockText(3, blockIII)};
    z.beschreibungBlockIII = {totalText};

    // Languages and remarks come last, but their problems are still collected before the content
    // is returned.
    gatherLanguages(record, codes, texts, z.fremdsprachen);
    gatherRemarks(record, texts, z.bemerkungen);
    return content;
}

}  // namespace velmora
