/*
 * Fills parts of a sample StudentRecord from readable UTF-8 text and point strings, and throws on
 * bad input instead of altering it. Text goes through Encode (UTF-8 to Windows-1252, refusing
 * lossy characters) and then Fit (a length check against the field's capacity); SetText,
 * SetRemarks and SetInternalNotes all build on these. Point strings are split by pointValues into
 * two-character tokens and written to semester entries by setEntryPoints. Flag patterns set one
 * Word per entry through a member pointer. The table setters blank every row before filling it
 * from the list, so a shorter list clears the rows it does not reach.
 */
#include "data/sample/SampleFill.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "data/Conversions.h"
#include "data/Cp1252.h"

namespace velmora::sample {

namespace {

// "12 11 -- 09" -> {"12", "11", "--", "09"}; every value has two characters.
std::vector<std::string_view> pointValues(std::string_view points)
{
    // Any number of spaces is skipped and every other token must be exactly two characters, either
    // kNoPoints or a value PointsValue accepts. Example: "12 11 -- 09" yields four views at
    // positions 0, 3, 6 and 9. "123" yields "12" and then a one-character "3", which throws. An
    // empty string yields no values. The views point into `points`, so the caller's string must
    // outlive the vector.
    std::vector<std::string_view> values;
    std::size_t pos = 0;
    while (pos < points.size()) {
        if (points[pos] == ' ') {
            ++pos;
            continue;
        }
        // Near the end, substr returns fewer than two characters; the size test below catches that
        // case.
        const std::string_view value = points.substr(pos, 2);
        if (value.size() != 2 || (value != kNoPoints && PointsValue(value, true) < 0))
            throw std::invalid_argument("sample points: " + std::string(points));
        values.push_back(value);
        pos += 2;
    }
    return values;
}

void setEntryPoints(SubjectSlot& slot, int firstEntry, int lastEntry, std::string_view points)
{
    const std::vector<std::string_view> values = pointValues(points);
    // Parsing errors are thrown before this count check. Entries firstEntry..lastEntry are
    // inclusive, so SetPoints (1, 4) allows four values and SetSavedPoints (5, 6) allows two. The
    // index firstEntry - 1 + i turns the 1-based entry into a 0-based index: entry 5 is
    // Semesterdaten[4]. Entries past the last value keep their contents.
    if (static_cast<int>(values.size()) > lastEntry - firstEntry + 1)
        throw std::invalid_argument("sample points: too many values in " + std::string(points));
    for (std::size_t i = 0; i < values.size(); ++i)
        slot.Semesterdaten[firstEntry - 1 + i].Bewertung.set(values[i]);
}

void setFlags(SubjectSlot& slot, Word SemesterEntry::*flag, std::string_view pattern)
{
    // Character i sets semester entry i (0..3). Any character other than 'x' clears the flag, not
    // only '-'. A pattern shorter than four characters leaves the later entries unchanged.
    if (pattern.size() > 4)
        throw std::invalid_argument("sample pattern: " + std::string(pattern));
    for (std::size_t i = 0; i < pattern.size(); ++i)
        slot.Semesterdaten[i].*flag = pattern[i] == 'x' ? 1 : 0;
}

void setRating(Text<2>& field, std::string_view points)
{
    // The value is checked before set is called, so a refused rating leaves the field unchanged.
    if (points != kNoPoints && PointsValue(points, true) < 0)
        throw std::invalid_argument("sample rating: " + std::string(points));
    field.set(points);
}

}  // namespace

std::string Encode(std::string_view utf8)
{
    // A literal '?' in the input survives conversion, so only '?' characters beyond those already
    // in the input show a replaced character. "Wer?" has one '?' before and after and is accepted.
    // '?' is a single ASCII byte in both encodings, so the counts compare directly.
    std::string text = cp1252::fromUtf8(utf8);
    // fromUtf8 writes '?' for characters it cannot hold.
    if (std::count(text.begin(), text.end(), '?') != std::count(utf8.begin(), utf8.end(), '?'))
        throw std::invalid_argument("sample text without a Windows-1252 form: " + std::string(utf8));
    return text;
}

std::string Fit(std::string_view utf8, std::size_t capacity)
{
    std::string text = Encode(utf8);
    // The capacity is counted in Windows-1252 bytes, so "ü" counts once here although it takes two
    // bytes in UTF-8.
    if (text.size() > capacity)
        throw std::length_error("sample text longer than its field: " + std::string(utf8));
    return text;
}

void SetRemarks(StudentRecord& record, std::string_view utf8)
{
    // The 1000 passed to Fit matches the size given to TextToArray, so text that reaches the array
    // fits it.
    TextToArray(Fit(utf8, 1000), record.Bemerkungen, 1000);
}

void SetInternalNotes(StudentRecord& record, std::string_view utf8)
{
    TextToArray(Fit(utf8, 2000), record.interneNotizen, 2000);
}

void SetSubject(StudentRecord& record, int row, std::string_view utf8Name, bool main, std::string_view course)
{
    // Semesterzahl is always set to 1 here. A story can change it afterwards, as JoinedFromHamburg
    // does with 0.
    SubjectSlot& slot = record.row(row);
    slot.Hauptfach = main ? 1 : 0;
    SetText(slot.Fachname, utf8Name);
    slot.Semesterzahl = 1;
    SetText(slot.Kursname, course);
}

void SetExam(SubjectSlot& slot, Exam exam)
{
    // WrittenAndOral sets both flags and None clears both. Ratings are not touched here; dropExam
    // clears them separately.
    slot.Pruefung_schr = exam == Exam::Written || exam == Exam::WrittenAndOral ? 1 : 0;
    slot.Pruefung_mdl = exam == Exam::Oral || exam == Exam::WrittenAndOral ? 1 : 0;
}

void SetPoints(SubjectSlot& slot, std::string_view points)
{
    setEntryPoints(slot, 1, 4, points);
}

void SetSavedPoints(SubjectSlot& slot, std::string_view points)
{
    setEntryPoints(slot, 5, 6, points);
}

void SetCredits(SubjectSlot& slot, std::string_view pattern)
{
    setFlags(slot, &SemesterEntry::Anrechnung, pattern);
}

void SetMarks(SubjectSlot& slot, std::string_view pattern)
{
    setFlags(slot, &SemesterEntry::Zusatzinfo, pattern);
}

void RateWritten(SubjectSlot& slot, std::string_view points)
{
    setRating(slot.Bewertung_schr, points);
}

void RateOral(SubjectSlot& slot, std::string_view points)
{
    setRating(slot.Bewertung_mdl, points);
}

void RatePractical(SubjectSlot& slot, std::string_view points)
{
    setRating(slot.Bewertung_prkt, points);
}

void SetLanguages(StudentRecord& record, std::initializer_list<Language> languages)
{
    if (languages.size() > static_cast<std::size_t>(kLanguageRows))
        throw std::invalid_argument("sample languages: more than five");
    // The size check runs before any row is reset, so a refused list leaves the table unchanged.
    // If a SetText below throws, the rows written before it stay in place. A blank language row
    // uses "" for Abschlussnote, while a completed-subject row uses "-".
    for (ForeignLanguageRow& row : record.Fremdsprachen) {
        row.Fremdsprache.set(kEmptyRow);
        row.vonJahrgang.set(kNoPoints);
        row.bisJahrgang.set(kNoPoints);
        row.spaetbeginnend = 0;
        row.Abschlussnote.set("");
        row.Abschlussart.set(kEmptyRow);
    }
    int k = 0;
    for (const Language& language : languages) {
        ForeignLanguageRow& row = record.Fremdsprachen[k++];
        SetText(row.Fremdsprache, language.name);
        SetText(row.vonJahrgang, language.from);
        SetText(row.bisJahrgang, language.to);
        row.spaetbeginnend = language.late ? 1 : 0;
        SetText(row.Abschlussnote, language.grade);
        SetText(row.Abschlussart, language.certificate);
    }
}

void SetCompletedSubjects(StudentRecord& record, std::initializer_list<CompletedSubject> subjects)
{
    if (subjects.size() > static_cast<std::size_t>(kCompletedRows))
        throw std::invalid_argument("sample completed subjects: more than five");
    // This works like SetLanguages: every row is blanked first, so passing three subjects leaves
    // the remaining rows empty.
    for (CompletedSubjectRow& row : record.abgeschlosseneFaecher) {
        row.Fachname.set(kEmptyRow);
        row.vonJahrgang.set(kNoPoints);
        row.bisJahrgang.set(kNoPoints);
        row.Abschlussnote.set("-");
    }
    int k = 0;
    for (const CompletedSubject& subject : subjects) {
        CompletedSubjectRow& row = record.abgeschlosseneFaecher[k++];
        SetText(row.Fachname, subject.name);
        SetText(row.vonJahrgang, subject.from);
        SetText(row.bisJahrgang, subject.to);
        SetText(row.Abschlussnote, subject.grade);
    }
}

void SetLearningAchievement(StudentRecord& record, const LearningAchievement& bll, bool included, int row)
{
    // All three ratings go through setRating, so each must be kNoPoints or a valid points value.
    // Every row from 1 to kSubjectRows is rewritten: only row `row` gets BLLFach 1, and a `row` of
    // 0 clears the mark everywhere.
    record.einbringen = included ? 1 : 0;
    SetText(record.Thema, bll.topic);
    SetText(record.Mentor, bll.mentor);
    setRating(record.Bewertung_Doku, bll.documentation);
    setRating(record.Bewertung_Kollo, bll.colloquium);
    setRating(record.Gesamtbewertung, bll.total);
    for (int n = 1; n <= kSubjectRows; ++n)
        record.row(n).BLLFach = n == row ? 1 : 0;
}

void SetAbgang(StudentRecord& record, const Abgang& abgang)
{
    // Each value is length-checked against its own Text field by SetText.
    SetText(record.AbgangJahrgang, abgang.year);
    SetText(record.AbgangHalbjahr, abgang.half);
    SetText(record.GymnOberstufeVon, abgang.from);
    SetText(record.GymnOberstufeBis, abgang.until);
}

}  // namespace velmora::sample
