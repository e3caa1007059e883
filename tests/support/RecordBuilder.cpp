/*
 * Builds a StudentRecord by changing record_ through chained calls that each return the builder.
 * blank_ is made once in the constructor and stays unchanged, so clear() and noLanguage() can
 * restore rows from it after record_ has changed. Row calls act on the row last chosen by
 * subject(), row() or clear(), reached through slot(). The preset students are chains of the same
 * public calls.
 */
#include "support/RecordBuilder.h"

#include "data/Conversions.h"
#include "data/Cp1252.h"
#include "data/NewRecord.h"
#include "support/BuiltInDefaults.h"

namespace velmora::testing {

RecordBuilder::RecordBuilder()
{
    // blank_ is filled first and record_ copied from it, so a new builder starts from a blank
    // record with every row empty.
    MakeBlankRecord(blank_, 1, BuiltInDefaults().get());
    record_ = blank_;
}

// Delegating first fills blank_ from the defaults; only record_ is replaced, so later clear()
// calls restore blank rows, not rows of `start`.
RecordBuilder::RecordBuilder(const StudentRecord& start) : RecordBuilder()
{
    record_ = start;
}

RecordBuilder RecordBuilder::typicalStudent()
{
    RecordBuilder builder;
    // clang-format off
    builder.name("Anna", "Muster")
        .subject(1, "Deutsch").main().semesters({11, 12, 10, 12}).credited({1, 2, 3, 4}).written("11").doubled()
        .subject(2, "Mathematik").main().semesters({9, 8, 10, 9}).credited({1, 2, 3, 4}).written("09")
        .subject(3, "Geschichte und Politische Bildung").main().semesters({10, 10, 11, 10})
            .credited({1, 2, 3, 4}).oral("10")
        .subject(4, "Englisch").main().semesters({12, 13, 12, 13}).credited({1, 2, 3, 4}).written("12").doubled()
        .subject(5, "Biologie").main().semesters({8, 9, 9, 10}).credited({1, 2, 3, 4}).written("08")
        .subject(6, "Physik").main().semesters({7, 8, 8, 9}).credited({1, 2, 3, 4})
        .subject(7, "Kunst und Gestaltung").normal().semesters({12, 12, 11, 12}).credited({1, 2})
        .subject(8, "evangelische Religion").normal().semesters({11, 11, 12, 12}).credited({1, 2})
        .subject(9, "Sport").normal().semesters({13, 13, 12, 13}).credited({1})
        .subject(10, "Geografie").normal().semesters({8, 8, 9, 9})
        .subject(11, "Sozialkunde").normal().semesters({10, 11, 10, 11}).credited({1, 2})
        .subject(12, "Informatik").normal().semesters({9, 10, 10, 10}).credited({1, 2})
        .language(1, "Englisch", "05", "12")
        .language(2, "Französisch", "07", "10");
    // clang-format on
    return builder;
}

RecordBuilder RecordBuilder::typicalStudentWithBll(std::string_view documentation,
                                                   std::string_view colloquium)
{
    // row(5) selects Biologie without resetting it, so its semesters and credits stay; only its
    // examination is dropped in favour of the BLL, with "--" as the open total.
    return typicalStudent().row(5).noExam().bll().includeBll().bllPoints(documentation, colloquium, "--");
}

RecordBuilder RecordBuilder::certifiedStudent(std::string_view firstName, std::string_view surname)
{
    RecordBuilder builder = typicalStudent();
    builder.name(firstName, surname);
    // These texts are ASCII, so they are set without the Windows-1252 conversion that name() uses.
    builder.record_.Geburtsdatum.set("02.03.07");
    builder.record_.Geburtsort.set("Rostock");
    builder.record_.Vollanschrift.set("Am Markt 1, 18055 Rostock");
    return builder;
}

RecordBuilder& RecordBuilder::name(std::string_view firstName, std::string_view surname)
{
    record_.Vorname.set(cp1252::fromUtf8(firstName));
    record_.Name.set(cp1252::fromUtf8(surname));
    return *this;
}

RecordBuilder& RecordBuilder::left(std::string_view yearGroup, std::string_view half)
{
    // The dates are fixed whatever `yearGroup` and `half` are.
    record_.GymnOberstufeVon.set("01.08.2023");
    record_.GymnOberstufeBis.set("31.01.2025");
    record_.AbgangJahrgang.set(yearGroup);
    record_.AbgangHalbjahr.set(half);
    return *this;
}

RecordBuilder& RecordBuilder::attest(bool on)
{
    record_.Attest = on ? 1 : 0;
    return *this;
}

RecordBuilder& RecordBuilder::clearance(bool on)
{
    record_.Unbedenklichkeit = on ? 1 : 0;
    return *this;
}

RecordBuilder& RecordBuilder::includeBll(bool on)
{
    record_.einbringen = on ? 1 : 0;
    return *this;
}

RecordBuilder& RecordBuilder::bllPoints(std::string_view documentation, std::string_view colloquium,
                                        std::string_view total)
{
    record_.Bewertung_Doku.set(documentation);
    record_.Bewertung_Kollo.set(colloquium);
    record_.Gesamtbewertung.set(total);
    return *this;
}

RecordBuilder& RecordBuilder::writtenResultsOpen()
{
    // Rows whose name is still the empty-row text are skipped, so only named subjects get an open
    // written result, whether or not they take a written examination.
    for (int n = 1; n <= kSubjectRows; ++n) {
        if (record_.row(n).Fachname.view() != kEmptyRow)
            record_.row(n).Bewertung_schr.set("--");
    }
    return *this;
}

RecordBuilder& RecordBuilder::subject(int row, std::string_view name)
{
    // clear() also selects the row, so the following row calls work on it.
    clear(row);
    slot().Fachname.set(cp1252::fromUtf8(name));
    return *this;
}

RecordBuilder& RecordBuilder::row(int row)
{
    row_ = row;
    return *this;
}

RecordBuilder& RecordBuilder::clear(int row)
{
    row_ = row;
    // The name is set after the copy, so the row reads as empty whatever name the blank row holds.
    slot() = blank_.row(row);
    slot().Fachname.set(kEmptyRow);
    return *this;
}

RecordBuilder& RecordBuilder::main(bool on)
{
    slot().Hauptfach = on ? 1 : 0;
    return *this;
}

RecordBuilder& RecordBuilder::introductory(bool taken)
{
    slot().Semesterzahl = taken ? 1 : 0;
    return *this;
}

RecordBuilder& RecordBuilder::semesters(std::initializer_list<int> points)
{
    int semester = 1;
    // Values fill semesters from 1 on; semesters past the list keep their text. Example:
    // semesters({10, 11}) sets semester 1 to PointsText(10) and semester 2 to PointsText(11),
    // leaving semesters 3 and 4 as they were.
    for (int value : points)
        slot().Semesterdaten[semester++ - 1].Bewertung.set(PointsText(value));
    return *this;
}

RecordBuilder& RecordBuilder::semesterText(int semester, std::string_view text)
{
    slot().Semesterdaten[semester - 1].Bewertung.set(text);
    return *this;
}

RecordBuilder& RecordBuilder::credited(std::initializer_list<int> semesters)
{
    // Every credit is cleared first, so the list replaces the old credits: credited({1}) leaves
    // only semester 1 credited, credited({}) none.
    for (SemesterEntry& entry : slot().Semesterdaten)
        entry.Anrechnung = 0;
    for (int semester : semesters)
        slot().Semesterdaten[semester - 1].Anrechnung = 1;
    return *this;
}

RecordBuilder& RecordBuilder::marked(std::initializer_list<int> semesters)
{
    // Unlike credited(), marks already set on other semesters stay.
    for (int semester : semesters)
        slot().Semesterdaten[semester - 1].Zusatzinfo = 1;
    return *this;
}

RecordBuilder& RecordBuilder::written(std::string_view points)
{
    // The flag marks the examination as taken; the default "--" leaves its result open.
    slot().Pruefung_schr = 1;
    slot().Bewertung_schr.set(points);
    return *this;
}

RecordBuilder& RecordBuilder::oral(std::string_view points)
{
    slot().Pruefung_mdl = 1;
    slot().Bewertung_mdl.set(points);
    return *this;
}

RecordBuilder& RecordBuilder::practical(std::string_view points)
{
    // No examination flag is set here, only the result text.
    slot().Bewertung_prkt.set(points);
    return *this;
}

RecordBuilder& RecordBuilder::noExam()
{
    // Both flags and both results are cleared, so a subject that had a written or oral examination
    // ends with neither.
    slot().Pruefung_schr = 0;
    slot().Pruefung_mdl = 0;
    slot().Bewertung_schr.set(kNoPoints);
    slot().Bewertung_mdl.set(kNoPoints);
    return *this;
}

RecordBuilder& RecordBuilder::doubled(bool on)
{
    slot().doppeltWerten = on ? 1 : 0;
    return *this;
}

RecordBuilder& RecordBuilder::bll(bool on)
{
    slot().BLLFach = on ? 1 : 0;
    return *this;
}

RecordBuilder& RecordBuilder::language(int row, std::string_view name, std::string_view fromYear,
                                       std::string_view toYear, bool late)
{
    // Language rows are numbered from 1 like the subject rows.
    ForeignLanguageRow& language = record_.Fremdsprachen[row - 1];
    language.Fremdsprache.set(cp1252::fromUtf8(name));
    language.vonJahrgang.set(fromYear);
    language.bisJahrgang.set(toYear);
    language.spaetbeginnend = late ? 1 : 0;
    return *this;
}

RecordBuilder& RecordBuilder::noLanguage(int row)
{
    // The row goes back to the blank record's row, not to an empty row made here.
    record_.Fremdsprachen[row - 1] = blank_.Fremdsprachen[row - 1];
    return *this;
}

}  // namespace velmora::testing
