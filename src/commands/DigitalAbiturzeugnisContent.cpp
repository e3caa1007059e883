/*
 * Turns the prepared print job of the Abitur certificate into the fields of an
 * xschule::Abiturzeugnis and collects every reason the document cannot be made.
 * GatherDigitalAbiturzeugnis fills in the student, school, courses, examinations, sums, languages
 * and remarks in turn. Each gatherer passes its texts through one TextTaker that appends to the
 * shared problem list, so gathering never stops at the first problem. Subject names map to codes
 * through the school's code list and to task fields through the subject catalogue. RecordDate
 * parses the certificate date and then, with that date as its limit, the birth date.
 */
#include "commands/DigitalAbiturzeugnisContent.h"

#include <QRegularExpression>

#include "commands/CertificateGate.h"

#include "data/Catalogue.h"
#include "data/Conversions.h"
#include "exchange/Din91379.h"
#include "exchange/XSchuleCodes.h"
#include "print/Abiturzeugnis.h"
#include "print/CertificateParts.h"
#include "print/FormPieces.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

using xschule::Aufgabenfeld;

// Only semesters 1 to 4 of each subject row become courses.
constexpr int kQualificationSemesters = 4;
// Language rows beyond this count still enter the document, with order 0.
constexpr int kNumberedLanguages = 3;  // "1. Fremdsprache" .. "3. Fremdsprache"
// Year groups above this or below 1 are stored as 0.
constexpr int kLatestYearGroup = 13;

// The sums the certificate computes and the ranges it prints for them.
struct SumRange {
    int minimum;
    int maximum;
};
constexpr SumRange kTotalRange{280, 840};
constexpr SumRange kQualificationRange{110 + 70, 330 + 210};  // Block I + Block II
constexpr SumRange kExaminationRange{100, 300};               // Block III

// Latinum and the like: the certificate's `Abschlussart` and the code of the list.
struct Attainment {
    const char* text;
    const char* code;
};
// Entries are matched exactly against the trimmed `Abschlussart`; any other text gives no code.
constexpr Attainment kAttainments[] = {
    {"Latinum", "latinum"}, {"Großes Latinum", "latinum_gross"}, {"Kleines Latinum", "latinum_klein"},
    {"Graecum", "graecum"}, {"Hebraicum", "hebraicum_altsprac"},
};

// A named entry: neither empty nor one of the placeholders "   - - -" and "   ???".
bool isEntry(const QString& text)
{
    // Both the text and the placeholder are trimmed, so leading blanks such as those of "   - - -"
    // do not matter.
    const QString name = text.trimmed();
    return !name.isEmpty() && name != print::certificate::kNothing.trimmed() && name != QStringLiteral("???");
}

std::optional<int> pointsOf(std::string_view stored)
{
    // A grade counts only when PointsValue accepts it and it is stored in exactly two characters.
    // So "07" gives 7, while "7" or an empty field gives nothing.
    const int points = PointsValue(stored, true);
    return points >= 0 && stored.size() == 2 ? std::optional<int>(points) : std::nullopt;
}

Aufgabenfeld fieldOf(const SubjectCatalogue& catalogue, std::string_view fachname)
{
    // A subject not found in the catalogue (entry 0), and any field value other than 1 to 3, fall
    // to OhneZuordnung.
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

// Takes texts into the document, noting every one the standard does not allow.
class TextTaker {
public:
    // The taker holds a reference, so the list must outlive it, as content.problems does in
    // GatherDigitalAbiturzeugnis.
    explicit TextTaker(QStringList& problems) : problems_(problems) {}

    QString take(const QString& field, const QString& text)
    {
        // A bad character is noted, but the text is still returned, so gathering goes on and every
        // problem ends up in one list. Only the first bad character of a text is reported.
        if (const std::optional<char32_t> bad = xschule::FirstCharacterOutsideDin91379(text))
            problems_ << QStringLiteral("Feld „%1“: das Zeichen %2 lässt das digitale Zeugnis nicht zu.")
                             .arg(field, xschule::CharacterName(*bad));
        return text;
    }
    QString take(const QString& field, std::string_view stored)
    {
        // Stored record fields are trimmed before the check.
        return take(field, toQString(stored).trimmed());
    }
    QString required(const QString& field, const QString& text)
    {
        // An empty or blank value adds one problem line. The trimmed text is still checked for
        // characters.
        if (text.trimmed().isEmpty())
            problems_ << QStringLiteral("Feld „%1“ ist leer.").arg(field);
        return take(field, text.trimmed());
    }
    void problem(const QString& text) { problems_ << text; }

private:
    QStringList& problems_;
};

void gatherStudent(const StudentRecord& record, const QDate& certificateDate, TextTaker& texts,
                   xschule::Schueler& student)
{
    student.familienname = texts.required(QStringLiteral("Name"), toQString(record.Name.view()));
    student.vorname = texts.required(QStringLiteral("Vorname"), toQString(record.Vorname.view()));
    const QString born = toQString(record.Geburtsdatum.view()).trimmed();
    // The certificate date bounds a two-digit birth year. With a certificate dated in 2025,
    // "05.03.07" gives 2007 and "05.03.98" gives 1998. If the certificate date did not parse,
    // two-digit years stay in the 2000s.
    if (const std::optional<QDate> date = RecordDate(born, certificateDate))
        student.geburtsdatum = *date;
    else
        texts.problem(QStringLiteral("Feld „Geburtsdatum“: „%1“ ist kein Datum (TT.MM.JJ).").arg(born));
    student.geburtsort = texts.required(QStringLiteral("Geburtsort"), toQString(record.Geburtsort.view()));
    // "Straße 1, 18055 Rostock": the document holds postcode and place.
    const QString address =
        texts.required(QStringLiteral("Vollanschrift"), toQString(record.Vollanschrift.view()));
    // The pattern wants five digits preceded by the start, a space or a comma, then a place
    // running to the end without a comma. An address of any other shape goes whole into `wohnort`
    // and leaves the postcode untouched.
    static const QRegularExpression postcodeAndPlace(QStringLiteral("(?:^|[ ,])([0-9]{5}) +([^,]+)$"));
    const QRegularExpressionMatch match = postcodeAndPlace.match(address);
    if (match.hasMatch()) {
        student.postleitzahl = match.captured(1);
        student.wohnort = match.captured(2).trimmed();
    } else {
        student.wohnort = address;
    }
}

void gatherSchool(const print::PrintJob& job, const DigitalesZeugnisSettings& settings, TextTaker& texts,
                  xschule::Schule& school)
{
    school.name = texts.take(QStringLiteral("Zeugnisname der Schule"), job.school.Zeugnisname.trimmed());
    school.kurzbezeichnung =
        texts.take(QStringLiteral("Kurzname der Schule"), job.school.Schulkurzname.trimmed());
    // School number, street and house number come from the settings file. Postcode and carrier are
    // taken as stored, without the character check.
    school.schulnummer = texts.take(QStringLiteral("Schulnummer"), settings.Schulnummer);
    school.strasse = texts.take(QStringLiteral("Straße"), settings.Strasse);
    school.hausnummer = texts.take(QStringLiteral("Hausnummer"), settings.Hausnummer);
    school.postleitzahl = settings.Postleitzahl;
    school.ort = texts.take(QStringLiteral("Schulort"), job.school.Schulort.trimmed());
    school.traeger = settings.Traeger;
}

void gatherCourses(const StudentRecord& record, const SubjectCatalogue& catalogue,
                   const xschule::SubjectCodes& codes, TextTaker& texts, std::vector<xschule::Kurs>& courses)
{
    // Each subject and graded semester gives one course. A subject with points in semesters 1, 2
    // and 4 yields three courses, and a row with a placeholder name yields none.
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
            // The name is checked once per course, so a bad character in a subject name is
            // reported once for each graded semester.
            course.bezeichnung = texts.take(QStringLiteral("Fach %1").arg(m), name);
            course.fach = codes.code(name);
            course.aufgabenfeld = fieldOf(catalogue, slot.Fachname.view());
            // Hauptfach and Anrechnung count only when they equal 1.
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
    // Cell 0 of the table is skipped. Cells naming row 0 or a row beyond kSubjectRows are treated
    // as empty slots.
    for (std::size_t cell = 1; cell < job.pruefungsfaecherTabelle.size(); ++cell) {
        const Word m = job.pruefungsfaecherTabelle[cell];
        if (m == 0 || m > kSubjectRows)
            continue;
        const SubjectSlot& slot = record.row(m);
        const QString name = texts.take(QStringLiteral("Fach %1").arg(m), slot.Fachname.view());
        const int code = codes.code(name);
        const Aufgabenfeld field = fieldOf(catalogue, slot.Fachname.view());
        const bool raised = slot.Hauptfach == 1;
        const std::optional<int> written = pointsOf(slot.Bewertung_schr.view());
        // A written exam needs both the written-exam mark and valid points, while an oral exam
        // needs only valid points. One subject can thus give two entries, written first.
        if (slot.Pruefung_schr == 1 && written)
            addExamination(exams, xschule::Pruefungsart::Schriftlich, name, code, field, raised, *written);
        if (const std::optional<int> oral = pointsOf(slot.Bewertung_mdl.view()))
            addExamination(exams, xschule::Pruefungsart::Muendlich, name, code, field, raised, *oral);
    }
    // The special learning achievement is added only when it is to be counted, after all
    // examinations.
    if (record.einbringen != 1)
        return;
    xschule::Pruefung bll;
    bll.art = xschule::Pruefungsart::BesondereLernleistung;
    // Missing or invalid total points give 0 rather than a problem.
    bll.punkte = pointsOf(record.Gesamtbewertung.view()).value_or(0);
    const QString topic = texts.take(QStringLiteral("Thema"), record.Thema.view());
    // A topic of at most one character falls back to the generic label.
    bll.bezeichnung = topic.size() > 1 ? topic : QStringLiteral("Besondere Lernleistung");
    for (int m = 1; m <= kSubjectRows; ++m) {
        // There is no break. When several rows are marked, the last one sets the subject code and
        // field; with none marked, both keep the values of a default Pruefung.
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

void gatherLanguages(const StudentRecord& record, const xschule::SubjectCodes& codes, TextTaker& texts,
                     std::vector<xschule::Fremdsprache>& languages)
{
    for (int row = 1; row <= kLanguageRows; ++row) {
        const ForeignLanguageRow& entry = record.Fremdsprachen[row - 1];
        const QString field = QStringLiteral("Fremdsprache %1").arg(row);
        // The name is checked for characters before the placeholder test.
        const QString name = texts.take(field, entry.Fremdsprache.view());
        if (!isEntry(name))
            continue;
        xschule::Fremdsprache language;
        language.fach = codes.code(name);
        // The language comes from the subject code. A code without a known language adds a problem
        // and the row is left out.
        language.sprache = xschule::LanguageOfSubjectCode(language.fach);
        if (language.sprache.isEmpty()) {
            texts.problem(QStringLiteral("Feld „%1“: für „%2“ ist keine Sprache bekannt (Fachcode %3).")
                              .arg(field, name)
                              .arg(language.fach));
            continue;
        }
        // Rows 1 to 3 keep their row number as the order, so row 2 gives 2; row 4 and later give
        // 0.
        language.abfolge = row <= kNumberedLanguages ? row : 0;
        language.beginn = yearGroup(entry.vonJahrgang.view());
        language.ende = yearGroup(entry.bisJahrgang.view());
        language.abschluss = attainmentCode(toQString(entry.Abschlussart.view()).trimmed());
        languages.push_back(language);
    }
}

void gatherRemarks(const StudentRecord& record, TextTaker& texts, std::vector<xschule::Bemerkung>& remarks)
{
    const QString attested = print::NachweisText(record);
    // This compares with the untrimmed placeholder, unlike isEntry.
    if (attested != print::certificate::kNothing)
        remarks.push_back(
            {xschule::Bemerkungsart::Aequivalenz,
             texts.take(QStringLiteral("Abschlussart"),
                        QStringLiteral("Dieses Zeugnis schließt den Nachweis über %1 ein.").arg(attested))});
    QString written = print::certificate::CertificateRemarks(record);
    if (written != print::certificate::kNothing) {
        // Windows line breaks become '\n', so the remark holds plain line feeds.
        written.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        remarks.push_back(
            {xschule::Bemerkungsart::FreieFormulierung, texts.take(QStringLiteral("Bemerkungen"), written)});
    }
}

// "2,3" -> "zwei Komma drei", the words the certificate prints beside the grade.
QString gradeInWords(const std::string& grade)
{
    // Reads the characters at positions 0 and 2, the digits around the comma in "d,d". A position
    // past the end passes -1 to DigitWord.
    const auto word = [&grade](std::size_t index) {
        return toQString(DigitWord(index < grade.size() ? grade[index] - '0' : -1)).trimmed();
    };
    return word(0) + QStringLiteral(" Komma ") + word(2);
}

std::optional<xschule::Punktsumme> sumOn(int points, SumRange range)
{
    // A range without a known point scheme gives no sum.
    const std::optional<QString> scheme = xschule::PointSchemeFor(range.minimum, range.maximum);
    if (!scheme)
        return std::nullopt;
    return xschule::Punktsumme{points, *scheme};
}

int numberText(const print::PrintJob& job, int k)
{
    // The result text is trimmed and read as an integer; text that is not a number gives 0.
    return QString::fromStdString(job.texts.number(k).get()).trimmed().toInt();
}

}  // namespace

std::optional<QDate> RecordDate(const QString& text, const QDate& latest)
{
    // Day and month take one or two digits, and an optional blank may lead or follow the first
    // dot. The year has two or four digits.
    static const QRegularExpression form(
        QStringLiteral("^ ?([0-9]{1,2})\\. ?([0-9]{1,2})\\.([0-9]{2}|[0-9]{4})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString yearText = match.captured(3);
    int year = yearText.toInt();
    // Two-digit years start in the 2000s and go back one century if they pass `latest`. With
    // `latest` in 2025, "25" stays 2025 and "26" becomes 1926. An invalid `latest` leaves every
    // such year in the 2000s.
    if (yearText.size() == 2) {
        constexpr int kCentury = 100;
        year += 2000;
        if (latest.isValid() && year > latest.year())
            year -= kCentury;
    }
    const QDate date(year, match.captured(2).toInt(), match.captured(1).toInt());
    // A well-formed but impossible date such as "31.02.05" gives nothing.
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

QStringList MissingSchoolValues(const print::PrintJob& job, const DigitalesZeugnisSettings& settings)
{
    QStringList missing;
    if (settings.Schulnummer.trimmed().isEmpty())
        missing << QStringLiteral("die Schulnummer (Schul-Einstellungen, Seite „Digitales Zeugnis“)");
    // The school number comes first, then the certificate's own missing values.
    return missing + MissingCertificateValues(job, CertificateKind::Abiturzeugnis);
}

DigitalAbiturzeugnisContent GatherDigitalAbiturzeugnis(const print::PrintJob& job,
                                                       const SubjectCatalogue& catalogue,
                                                       const DigitalesZeugnisSettings& settings)
{
    DigitalAbiturzeugnisContent content;
    TextTaker texts(content.problems);
    xschule::Abiturzeugnis& z = content.zeugnis;
    // Subject codes are built once per document from the settings' list.
    const xschule::SubjectCodes codes(settings.Fachcodes);
    const StudentRecord& record = job.Druckdatensatz;

    z.bundesland = settings.Bundesland;
    // The invalid limit keeps a two-digit certificate year in the 2000s. An unparsable date leaves
    // `datum` invalid, which then also leaves no limit for the birth date.
    z.datum = RecordDate(print::Printed(job.options.Zeugnisdatum), QDate()).value_or(QDate());
    z.ort = job.school.Schulort.trimmed();
    gatherStudent(record, z.datum, texts, z.schueler);
    gatherSchool(job, settings, texts, z.schule);
    gatherCourses(record, catalogue, codes, texts, z.kurse);
    gatherExaminations(job, catalogue, codes, texts, z.pruefungen);
    // These checks run after both gatherers, so they join the per-field problems rather than
    // replacing them.
    if (z.kurse.empty())
        texts.problem(QStringLiteral("Es gibt keine Bewertungen der Qualifikationsphase."));
    if (z.pruefungen.empty())
        texts.problem(QStringLiteral("Es gibt keine Prüfungsergebnisse."));

    const std::string grade = job.texts.number(5).get();
    // The result text is written for people ("2,2"); the document carries the grade with a point.
    z.durchschnittsnote = QString::fromStdString(grade).trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    z.wortbezeichnung = gradeInWords(grade);
    // Texts 1 to 3 are read as the certificate's blocks and text 4 as the total.
    const int blockI = numberText(job, 1);
    const int blockII = numberText(job, 2);
    const int blockIII = numberText(job, 3);
    z.gesamtpunktzahl = sumOn(numberText(job, 4), kTotalRange).value_or(xschule::Punktsumme{});
    z.punktsummeBlockI = sumOn(blockI + blockII, kQualificationRange);
    z.punktsummeBlockII = sumOn(blockIII, kExaminationRange);

    gatherLanguages(record, codes, texts, z.fremdsprachen);
    gatherRemarks(record, texts, z.bemerkungen);
    return content;
}

}  // namespace velmora
