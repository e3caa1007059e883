/*
 * Turns a Finding into the German sentences and places shown to the user. FindingText looks up the
 * sentence for the reason and copies it, replacing each braced key through expand, which draws on
 * the finding's subject and figures. The assembled UTF-8 text is converted to CP1252 at the end.
 * FindingPlaceText builds the place the same way from the field and column tables. Subject names
 * arrive in CP1252 and are turned into UTF-8 first, so sentence and name go back together; every
 * table is searched linearly.
 */
#include "rules/FindingTexts.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "data/Cp1252.h"
#include "data/RecordRows.h"

namespace velmora {

namespace {

using R = FindingReason;

// The sentences, UTF-8. In braces: S the subject, a figure 1..4, a difference "3-2" of two
// figures, each optionally followed by "|singular|plural" forms in which "#" stands for the
// number; P before a figure writes the points with two digits ("03 Punkte"); A names the area
// of the test number in that figure, B the block (I, II, III), O the kind of examination
// (figure 0 "schriftliche", 1 "mündliche"), Y a year group ("Klasse 9", or "keine Angabe").
// clang-format off
constexpr std::pair<FindingReason, const char*> kSentences[] = {
    {R::TooFewWeeklyHours, "Semester-Wochenstunden: {1}, mindestens {2} – es {2-1|fehlt # Stunde|fehlen # Stunden}."},
    {R::SubjectChosenTwice, "{S} ist {1}-mal gewählt."},
    {R::SubjectNotAvailable, "{S} ist als Fach an der Schule nicht verfügbar oder nicht definiert."},
    {R::MainSubjectNotAvailable, "{S} ist als Hauptfach an der Schule nicht verfügbar oder nicht definiert."},
    {R::RowNotDeutsch, "Zeile {1}: {S} – hier gehört Deutsch (oder das 1. obligatorische Hauptfach) hin."},
    {R::RowNotMathematik, "Zeile {1}: {S} – hier gehört Mathematik (oder das 2. obligatorische Hauptfach) hin."},
    {R::RowNotGeschichte, "Zeile {1}: {S} – hier gehört Geschichte (oder das 3. obligatorische Hauptfach) hin."},
    {R::RowNotScience, "Zeile {1}: {S} – hier gehört eine Naturwissenschaft hin."},
    {R::RowNotFurtherMain, "Zeile {1}: {S} – hier gehört eine weitere Fremdsprache, eine Naturwissenschaft oder ein genehmigtes Hauptfach hin."},
    {R::RowNotReligion, "Zeile {1}: {S} – hier gehört Religion oder Philosophie hin."},
    {R::NoArtOrMusic, "Zeile {1}: {S} – weder hier noch in Zeile 6 ist Kunst oder Musik gewählt."},
    {R::LanguageNotInTable, "{S} ist als Fach gewählt, steht aber nicht in der Fremdsprachen-Tabelle."},
    {R::LanguageLateUnmarked, "{S}: Beginn {Y1}, aber nicht als spät beginnend markiert."},
    {R::LanguageOpenEnd, "{S}: Beginn {Y1}, aber ohne Ende des Belegungszeitraums."},
    {R::LanguageOrder, "Die Fremdsprachen stehen nicht in der Reihenfolge ihres Beginns."},
    {R::MainLanguageBegunLate, "{S}: als Hauptfach gewählt, aber laut Fremdsprachen-Tabelle nicht bis Klasse 10 begonnen (Beginn: {Y1})."},
    {R::NoMainLanguage, "In den Zeilen 1 bis {1} steht keine Fremdsprache als Hauptfach, die bis Klasse 10 begonnen wurde."},
    {R::SportDespiteAttest, "{S} ist belegt, obwohl ein Attest vorliegt."},
    {R::NoSportWithoutAttest, "Zeile {1}: kein Sport belegt und kein Attest eingetragen."},
    {R::SportMainOutsideSportSchool, "{S} ist als Hauptfach gewählt; das ist nur an einem Sportgymnasium möglich."},
    {R::SportMainWithAttest, "{S} ist als Hauptfach gewählt, obwohl ein Attest vorliegt."},
    {R::SportMainWithoutClearance, "{S} ist als Hauptfach gewählt, aber die Unbedenklichkeitsbescheinigung fehlt."},
    {R::NoSecondLanguage, "Neben der Fremdsprache als Hauptfach ist keine zweite durchgehend belegte Fremdsprache eingetragen."},
    {R::LateLanguageNotCarriedOn, "{S}: spät beginnende Fremdsprache ({Y1}) nur bis {Y2} belegt; sie muss bis Klasse 12 belegt werden."},
    {R::ExamCountWrong, "Prüfungsfächer: {1} gewählt, vorgesehen sind {2}; davon schriftlich {3}, vorgesehen sind {4}."},
    {R::TooFewWrittenMainExams, "Schriftliche Prüfungen in Hauptfächern: {1}, mindestens {2}."},
    {R::ExamWithoutIntroduction, "{S}: Prüfungsfach, aber nicht in der Einführungsphase belegt."},
    {R::TooFewIntroductoryRows, "In der Einführungsphase belegt: {1} Fächer, mindestens {2}."},
    {R::NoCoreMainExam, "Keine schriftliche Prüfung in einem Hauptfach Deutsch, Mathematik, Fremdsprache oder Naturwissenschaft."},
    {R::LateLanguageExamNotDoubled, "{S}: spät beginnende Fremdsprache als Hauptfach schriftlich geprüft, aber nicht doppelt gewertet."},
    {R::LateLanguageExamDoubled, "{S}: eine spät beginnende Fremdsprache darf nicht doppelt gewertet werden."},
    {R::NoDeutschExam, "Deutsch (oder das 1. Pflichtfach) ist kein Prüfungsfach."},
    {R::NoMathematikExam, "Mathematik (oder das 2. Pflichtfach) ist kein Prüfungsfach."},
    {R::NoSocialScienceExam, "Keine Gesellschaftswissenschaft unter den Prüfungsfächern."},
    {R::NoLanguageOrScienceExam, "Keine Fremdsprache und keine Naturwissenschaft unter den Prüfungsfächern."},
    {R::TooFewOralExams, "Mündliche Prüfungen: {1}, mindestens {2}."},
    {R::DoubledMainExamsWrong, "Schriftlich geprüfte, doppelt gewertete Hauptfächer: {1}, vorgesehen sind {2}."},
    {R::BllRowsWrong, "Die besondere Lernleistung ist eingebracht, aber bei {1} Fächern markiert; vorgesehen ist genau eines."},
    {R::BllSubjectIsExam, "{S}: das Fach der besonderen Lernleistung ist zugleich Prüfungsfach oder doppelt gewertet."},
    {R::ExamSemesterTooLow, "{S}: im {1}. Semester {P2}; ein Prüfungsfach braucht mindestens {P3}."},
    {R::ExamSemesterNotGraded, "{S}: im {1}. Semester keine Bewertung; ein Prüfungsfach braucht eine."},
    {R::TooManyDoubledSubjects, "{1} Fächer doppelt gewertet, vorgesehen sind 2."},
    {R::TooFewGoodDoubledResults, "Ergebnisse ab 05 Punkten in den doppelt gewerteten Prüfungsfächern: {1}, nötig {2}."},
    {R::GoodDoubledResultsAtLimit, "Ergebnisse ab 05 Punkten in den doppelt gewerteten Prüfungsfächern: {1}, genau an der Grenze; sicher ab {2}."},
    {R::ObligationNotTaken, "Kein Fach für {A1} belegt."},
    {R::ObligationSemesterMissing, "{S}: im {1}. Semester ohne Punkte – die Belegungsverpflichtung ist nicht erfüllt."},
    {R::BlockResultCountWrong, "Block {B1}: {2} Ergebnisse eingebracht, vorgesehen sind {3}."},
    {R::BlockPointsTooLow, "Block {B1}: {2|# Punkt|# Punkte}, mindestens {3} – es {3-2|fehlt # Punkt|fehlen # Punkte}."},
    {R::BlockPointsTooHigh, "Block {B1}: {2|# Punkt|# Punkte}, höchstens {3}."},
    {R::TooFewGoodBlock1Results, "Block I: {1} Ergebnisse mit mindestens 05 Punkten, nötig {2}."},
    {R::TooFewBlock1FromExams, "Block I: {1} Ergebnisse aus Prüfungsfächern, nötig {2}."},
    {R::TooFewCredited, "{A1}: {2|# Ergebnis|# Ergebnisse} eingebracht, nötig {3}."},
    {R::LateLanguageCredits, "{S}: spät beginnende Fremdsprache – ein nötiges Semester ist nicht eingebracht oder ein nicht erlaubtes eingebracht."},
    {R::SportMainCredits, "Sport als Hauptfach: {1|# Ergebnis|# Ergebnisse} eingebracht, nötig {2}."},
    {R::TooManySportCredits, "Sport: {1|# Ergebnis|# Ergebnisse} eingebracht, höchstens {2}; davon markiert {3}, nötig {4}."},
    {R::DoubledExamsWrong, "Doppelt gewertete Prüfungsfächer: {1}, vorgesehen sind {2}."},
    {R::NoCoreDoubled, "Kein doppelt gewertetes Fach aus Deutsch, Mathematik, Fremdsprache oder Naturwissenschaft."},
    {R::RatedExamsWrong, "Bewertete Prüfungsfächer: {1}, vorgesehen sind {2}."},
    {R::ExamNotRated, "{S}: die {O1} Prüfung ist gewählt, aber nicht bewertet."},
    {R::ExamRatedNotChosen, "{S}: die {O1} Prüfung ist bewertet, aber nicht gewählt."},
    {R::BllTotalMissing, "Besondere Lernleistung: die Gesamtbewertung fehlt."},
    {R::BlockIIIPartsWrong, "Block III: {1} Teile, vorgesehen sind {2}."},
    {R::TooFewMainReaching, "Doppelt gewertete Hauptfächer, die die Punkteschwelle erreichen: {1}, nötig {2}."},
    {R::TooFewReaching, "Prüfungsfächer, die die Punkteschwelle erreichen: {1}, nötig {2}."},
    {R::FhrDoubledCount, "Ergebnisse der doppelt gewerteten Fächer: {1}, vorgesehen sind {2}."},
    {R::FhrDoubledValue, "Wert der doppelt gewerteten Ergebnisse: {1|# Punkt|# Punkte}, mindestens {2}."},
    {R::FhrDoubledGood, "Doppelt gewertete Ergebnisse ab 05 Punkten: {1}, nötig {2}."},
    {R::FhrSingleCount, "Einfach gewertete Ergebnisse: {1}, vorgesehen sind {2}."},
    {R::FhrSingleSum, "Summe der einfach gewerteten Ergebnisse: {1|# Punkt|# Punkte}, mindestens {2}."},
    {R::FhrSingleGood, "Einfach gewertete Ergebnisse ab 05 Punkten: {1}, nötig {2}."},
    {R::FhrNoCoreDoubled, "Kein doppelt gewertetes Fach aus Deutsch, Mathematik, Fremdsprache oder Naturwissenschaft."},
    {R::FhrNoPassingPair, "Kein Paar von Hauptfächern erfüllt alle Bedingungen der doppelten Wertung."},
    {R::FhrAreaResults, "{A1}: {2|# Ergebnis|# Ergebnisse} angerechnet, vorgesehen sind genau {3}."},
    {R::FhrLateLanguageSplit, "Eine spät beginnende Fremdsprache zählt nur mit beiden Semestern 3 und 4."},
};

// The area a credit obligation of a test number speaks of.
constexpr std::pair<int, const char*> kAreas[] = {
    {64, "Deutsch (oder das 1. Pflichtfach)"}, {65, "eine Fremdsprache"},
    {66, "Geschichte (oder das 3. Pflichtfach)"}, {67, "Mathematik (oder das 2. Pflichtfach)"},
    {68, "eine Naturwissenschaft"},
    {81, "Deutsch"}, {82, "Fremdsprache"}, {83, "Gesellschaftswissenschaft"}, {84, "Mathematik"},
    {85, "Naturwissenschaft"},
    {125, "Deutsch"}, {126, "Mathematik"}, {127, "Geschichte"}, {128, "Kunst oder Musik"},
    {129, "Religion oder Philosophie"}, {130, "Naturwissenschaft"}, {131, "Fremdsprache"},
};

// The column of a subject row a place points at, after "Fach: name".
constexpr std::pair<FindingField, const char*> kColumns[] = {
    {FindingField::Fachname, ""},
    {FindingField::Hauptfach, ", Hauptfach"},
    {FindingField::Semesterzahl, ", Einführungsphase"},
    {FindingField::Bewertung, ", Semester "},
    {FindingField::PruefungSchr, ", schriftliche Prüfung"},
    {FindingField::PruefungMdl, ", mündliche Prüfung"},
    {FindingField::BewertungSchr, ", Bewertung der schriftlichen Prüfung"},
    {FindingField::BewertungMdl, ", Bewertung der mündlichen Prüfung"},
    {FindingField::DoppeltWerten, ", doppelt werten"},
    {FindingField::BllFach, ", besondere Lernleistung"},
};

// Places outside the subject rows. The Fremdsprache label ends in a space because FindingPlaceText
// appends the language row number, as in "Feld: Fremdsprache 2".
constexpr std::pair<FindingField, const char*> kFields[] = {
    {FindingField::Fremdsprache, "Fremdsprache "},
    {FindingField::Einbringen, "besondere Lernleistung einbringen"},
    {FindingField::Gesamtbewertung, "Gesamtbewertung der besonderen Lernleistung"},
    {FindingField::Attest, "Attest"},
    {FindingField::Unbedenklichkeit, "Unbedenklichkeitsbescheinigung"},
};
// clang-format on

template <typename Key, std::size_t N>
const char* lookUp(const std::pair<Key, const char*> (&table)[N], Key key)
{
    // The first entry with the key wins, so later entries with a repeated key are never reached.
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [key](const auto& entry) { return entry.first == key; });
    // A key missing from the table gives an empty text: an unknown reason leaves FindingText
    // nothing to copy, and an unknown column adds no suffix.
    return found != std::end(table) ? found->second : "";
}

bool namesNoSubject(const Finding& finding)
{
    // A subject counts as absent when its text is empty or IsEmptyName accepts it.
    return finding.subject.empty() || IsEmptyName(finding.subject);
}

std::string subjectName(const Finding& finding)
{
    // The stored name is CP1252; turning it into UTF-8 lets it join the UTF-8 sentences before the
    // whole is converted back.
    return namesNoSubject(finding) ? std::string("kein Fach") : cp1252::toUtf8(finding.subject);
}

std::string twoDigits(int value)
{
    // Only 0..9 get a leading zero: 3 gives "03", 12 gives "12", and a negative value is written
    // unchanged.
    return value >= 0 && value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

int figure(const Finding& finding, char digit)
{
    // The digit names the figure counting from 1, so '1' is figures[0]. A figure the finding does
    // not have reads as 0, so "{3}" with two figures shows 0.
    const int index = digit - '1';
    return index >= 0 && index < static_cast<int>(finding.figures.size()) ? finding.figures[index] : 0;
}

// A number with its singular or plural form ("#" stands for the number).
std::string counted(int value, std::string_view forms)
{
    if (forms.empty())
        return std::to_string(value);
    // Value 1 takes the singular form before the bar; every other value, 0 and negatives included,
    // takes the plural after it. Without a bar, npos + 1 wraps to 0, so both branches take the
    // whole text.
    const std::size_t bar = forms.find('|');
    std::string form(value == 1 ? forms.substr(0, bar) : forms.substr(bar + 1));
    // Only the first '#' of the chosen form is replaced by the number.
    if (const std::size_t mark = form.find('#'); mark != std::string::npos)
        form.replace(mark, 1, std::to_string(value));
    return form;
}

std::string expand(const Finding& finding, std::string_view field)
{
    // The field splits at its first bar into key and forms: "2-1|fehlt # Stunde|fehlen # Stunden"
    // gives the key "2-1" and both forms. Without a bar, the whole field is the key.
    const std::size_t bar = field.find('|');
    const std::string_view forms = bar == std::string_view::npos ? std::string_view() : field.substr(bar + 1);
    const std::string_view key = field.substr(0, bar);
    if (key == "S")
        return subjectName(finding);
    // A two-character key is a letter followed by a figure digit; for the letters handled here the
    // forms are ignored, and any other pair falls through to the cases below.
    if (key.size() == 2) {
        const int value = figure(finding, key[1]);
        switch (key[0]) {
        case 'A':
            // The figure holds a test number: 82 gives "Fremdsprache", and a number not in kAreas
            // gives an empty text.
            return lookUp(kAreas, value);
        case 'B':
            // Any value other than 1 or 2, 0 included, shows as III.
            return value == 1 ? "I" : value == 2 ? "II" : "III";
        case 'O':
            // Only 1 selects "mündliche"; every other value gives "schriftliche".
            return figure(finding, key[1]) == 1 ? "mündliche" : "schriftliche";
        case 'Y':
            // A year of 0 or below shows "keine Angabe"; 9 gives "Klasse 9".
            return value > 0 ? "Klasse " + std::to_string(value) : std::string("keine Angabe");
        case 'P':
            // Points take the singular only for 1: 1 gives "01 Punkt" and 3 gives "03 Punkte".
            return twoDigits(value) + (value == 1 ? " Punkt" : " Punkte");
        default:
            break;
        }
    }
    // "a-b" subtracts figure b from figure a. In "{2-1|...}" with figures 30 and 32 it gives 32 -
    // 30 = 2, so "fehlen 2 Stunden"; a surplus gives a negative number in the plural form.
    if (key.size() == 3 && key[1] == '-')
        return counted(figure(finding, key[0]) - figure(finding, key[2]), forms);
    // Every other key reads its first character as the figure digit: "{2|# Punkt|# Punkte}" with
    // figure 2 = 1 gives "1 Punkt", and "{1}" gives the bare number.
    return counted(figure(finding, key[0]), forms);
}

}  // namespace

// Text between placeholders is copied unchanged. Braces do not nest: the first '}' after a '{'
// closes it.
std::string FindingText(const Finding& finding)
{
    const std::string_view sentence = lookUp(kSentences, finding.reason);
    std::string text;
    std::size_t at = 0;
    while (at < sentence.size()) {
        const std::size_t open = sentence.find('{', at);
        // When no '{' remains, close is also npos, so the rest is appended; an unclosed '{' is
        // likewise copied together with everything after it.
        const std::size_t close = open == std::string_view::npos ? open : sentence.find('}', open);
        if (close == std::string_view::npos) {
            text += sentence.substr(at);
            break;
        }
        text += sentence.substr(at, open - at);
        // The key is the text between the braces, without them; its expansion replaces the whole
        // placeholder.
        text += expand(finding, sentence.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    // The conversion happens once, after all parts are joined, so umlauts in the sentence and in
    // expansions such as "mündliche" are converted together.
    return cp1252::fromUtf8(text);
}

std::string FindingPlaceText(const Finding& finding)
{
    const FindingPlace& place = finding.place;
    // A finding without a place gets an empty text.
    if (place.field == FindingField::None)
        return {};
    if (!place.isSubjectRow()) {
        // Fields outside the subject rows show as "Feld: " and their label; only Fremdsprache adds
        // a number, the language row.
        std::string text = std::string("Feld: ") + lookUp(kFields, place.field);
        if (place.field == FindingField::Fremdsprache)
            text += std::to_string(place.row);
        return cp1252::fromUtf8(text);
    }
    // A subject row names the subject, or its row such as "Zeile 4" when the finding names none.
    // Then comes the column suffix from kColumns; Fachname and unlisted columns add nothing.
    std::string text = "Fach: " + (namesNoSubject(finding) ? "Zeile " + std::to_string(place.row)
                                                           : cp1252::toUtf8(finding.subject));
    text += lookUp(kColumns, place.field);
    // A semester column adds its number, giving for example ", Semester 3".
    if (place.field == FindingField::Bewertung)
        text += std::to_string(place.semester);
    return cp1252::fromUtf8(text);
}

}  // namespace velmora
