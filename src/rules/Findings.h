#pragma once

// Why a test did not end well: every rule test that ends with a warning or an error records
// one or more findings beside its outcome, each with the figures behind it and the place in
// the record a teacher looks at (a subject row and semester, or a field). The findings are
// data; their German sentences and place names are made by FindingTexts.

#include <array>
#include <string>

namespace velmora {

// What a finding says; each has one sentence in FindingTexts.
enum class FindingReason {
    // Subject choice.
    TooFewWeeklyHours,        // figures: hours, minimum
    SubjectChosenTwice,       // subject; figures: times
    SubjectNotAvailable,      // subject
    MainSubjectNotAvailable,  // subject
    RowNotDeutsch,            // subject (the row's name); figures: row
    RowNotMathematik,
    RowNotGeschichte,
    RowNotScience,
    RowNotFurtherMain,
    RowNotReligion,
    NoArtOrMusic,                 // subject (row 7)
    LanguageNotInTable,           // subject
    LanguageLateUnmarked,         // subject; figures: from year
    LanguageOpenEnd,              // subject; figures: from year
    LanguageOrder,                //
    MainLanguageBegunLate,        // subject; figures: from year
    NoMainLanguage,               // figures: rows looked at
    SportDespiteAttest,           //
    NoSportWithoutAttest,         //
    SportMainOutsideSportSchool,  // subject
    SportMainWithAttest,          // subject
    SportMainWithoutClearance,    // subject
    NoSecondLanguage,             //
    LateLanguageNotCarriedOn,     // subject; figures: from year, to year
    // Examination subjects.
    ExamCountWrong,              // figures: chosen, expected, written, written expected
    TooFewWrittenMainExams,      // figures: written main, required
    ExamWithoutIntroduction,     // subject
    TooFewIntroductoryRows,      // figures: rows, required
    NoCoreMainExam,              //
    LateLanguageExamNotDoubled,  // subject
    LateLanguageExamDoubled,     // subject
    NoDeutschExam,               //
    NoMathematikExam,            //
    NoSocialScienceExam,         //
    NoLanguageOrScienceExam,     //
    TooFewOralExams,             // figures: oral, required
    DoubledMainExamsWrong,       // figures: doubled written main, expected
    BllRowsWrong,                // figures: rows
    BllSubjectIsExam,            // subject
    // Prerequisites.
    ExamSemesterTooLow,         // subject; figures: semester, points, minimum
    ExamSemesterNotGraded,      // subject; figures: semester
    TooManyDoubledSubjects,     // figures: doubled
    TooFewGoodDoubledResults,   // figures: good, required
    GoodDoubledResultsAtLimit,  // figures: good, limit
    ObligationNotTaken,         // figures: test (names the area)
    ObligationSemesterMissing,  // subject; figures: semester
    // Admission and final result.
    BlockResultCountWrong,    // figures: block, results, expected
    BlockPointsTooLow,        // figures: block, points, minimum
    BlockPointsTooHigh,       // figures: block, points, maximum
    TooFewGoodBlock1Results,  // figures: good, required
    TooFewBlock1FromExams,    // figures: results, required
    TooFewCredited,           // subject (the area's first row, or empty); figures: test, credited, required
    LateLanguageCredits,      // subject
    SportMainCredits,         // figures: credited, required
    TooManySportCredits,      // figures: credited, maximum, marked, required marked
    DoubledExamsWrong,        // figures: doubled, expected
    NoCoreDoubled,            //
    RatedExamsWrong,          // figures: rated, expected
    ExamNotRated,             // subject; figures: 0 written, 1 oral
    ExamRatedNotChosen,       // subject; figures: 0 written, 1 oral
    BllTotalMissing,          //
    BlockIIIPartsWrong,       // figures: parts, expected
    TooFewMainReaching,       // figures: reaching, required
    TooFewReaching,           // figures: reaching, required
    // FHR.
    FhrDoubledCount,       // figures: results, expected
    FhrDoubledValue,       // figures: value, minimum
    FhrDoubledGood,        // figures: good, required
    FhrSingleCount,        // figures: results, expected
    FhrSingleSum,          // figures: sum, minimum
    FhrSingleGood,         // figures: good, required
    FhrNoCoreDoubled,      //
    FhrNoPassingPair,      //
    FhrAreaResults,        // figures: test (names the area), results, required
    FhrLateLanguageSplit,  //
};

// The field a place points at. Columns of a subject row, the rows of the language table, and
// the single fields of the personal data and the BLL.
enum class FindingField {
    None,
    Fachname,         // subject row
    Hauptfach,        // subject row
    Semesterzahl,     // subject row (introductory phase)
    Bewertung,        // subject row and semester
    PruefungSchr,     // subject row: written examination chosen
    PruefungMdl,      // subject row: oral examination chosen
    BewertungSchr,    // subject row: written examination rating
    BewertungMdl,     // subject row: oral examination rating
    DoppeltWerten,    // subject row
    BllFach,          // subject row
    Fremdsprache,     // language table row 1..5
    Einbringen,       // BLL included
    Gesamtbewertung,  // BLL total
    Attest,
    Unbedenklichkeit,
};

struct FindingPlace {
    FindingField field = FindingField::None;
    int row = 0;       // subject row 1..17, or language row 1..5
    int semester = 0;  // 1..4 with FindingField::Bewertung

    bool isSubjectRow() const { return field >= FindingField::Fachname && field <= FindingField::BllFach; }
    bool operator==(const FindingPlace&) const = default;
};

inline FindingPlace SubjectPlace(FindingField field, int row, int semester = 0)
{
    return {field, row, semester};
}
inline FindingPlace FieldPlace(FindingField field, int row = 0)
{
    return {field, row, 0};
}

struct Finding {
    int test = 0;
    FindingReason reason{};
    std::string subject;  // Windows-1252: the subject or language the sentence names
    std::array<int, 4> figures{};
    FindingPlace place;

    bool operator==(const Finding&) const = default;
};

}  // namespace velmora
