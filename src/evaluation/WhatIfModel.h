#pragma once

// The what-if calculation for the oral examinations ("Empfehlungen zu den mündlichen
// Prüfungen"): the current Abitur result, the best result still possible when every chosen,
// unrated oral examination counts 15 points, and the result for oral ratings the teacher
// assumes for the first five examination subjects. The dialog binds its controls to the
// queries and calls the actions; every text is Windows-1252. The stored record is never
// changed: every calculation starts again from the copy taken at construction.

#include <array>
#include <string>

#include "compute/ResultTexts.h"
#include "data/StudentRecord.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"

namespace velmora {

inline constexpr int kWhatIfRows = 5;
inline constexpr int kAssumedRatingMinimum = -1;  // the up/down range; -1 shows "--"
inline constexpr int kAssumedRatingMaximum = 15;
inline constexpr double kPrefillRounding = 0.51;

enum class WhatIfPrefill {
    WrittenRating,    // "Vorbelegung mit schr. Prüfungsbewertung"
    SemesterAverage,  // "Vorbelegung mit Semester-Durchschnitt"
    OverallAverage,   // "Vorbelegung mit Gesamt-Durchschnitt"
};

// An assumed oral rating: the shown text and the up/down position.
struct AssumedRating {
    std::string text = "--";
    int position = 0;
    bool operator==(const AssumedRating&) const = default;
};

// The prefill of a row: the written rating's text (position its points, 0 when not valid);
// the integer part of (semesters 1-4) / 4 + 0.51, or of (semesters 1-4 + written) / 5 + 0.51,
// open values counting 0.
AssumedRating PrefillRating(const SubjectSlot& slot, WhatIfPrefill prefill);

// `titel` of the command: "Empfehlungen zu den mündlichen Prüfungen: (Vorname Name)".
std::string WhatIfTitle(const StudentRecord& record);

// The tests the command runs before the dialog opens, on a copy of `stored`: subject choice,
// exam subjects, after semester 3, admission prerequisites and the oral admission. Counts the
// table and returns the alarm count; the dialog opens only when it is 0.
Word RunWhatIfPreliminaryTests(const StudentRecord& stored, const TestContext& context,
                               TestResultTable& table);

class WhatIfModel {
public:
    // Takes the copy of `stored` that the calculations start from (and printouts use), runs
    // the final Abitur test on it over the `preliminary` outcomes for the current result and
    // its errors, and the tests of the oral admission on a further copy for the best possible
    // result; then sets the opening state. `context` must outlive the model.
    WhatIfModel(const StudentRecord& stored, const TestContext& context,
                const TestResultTable& preliminary = TestResultTable());

    // ---- What the dialog shows ----
    const std::string& caption() const { return texts_.titel; }
    const ResultTexts& resultTexts() const { return texts_; }

    // "aktueller Stand": number texts 1..4 (Block I, II, III, total) and the grade, which reads
    // "(" + grade + ") noch fehlerbehaftet" when the final test found errors.
    std::string currentNumber(int k) const { return texts_.number(k).get(); }
    std::string currentGrade() const;
    bool currentHasErrors() const { return currentErrors_ > 0; }  // shows the error label

    // The BLL shares (factor x recorded points, factor x projected points), shown with their
    // labels only when the BLL is included; hidden they read "  0".
    bool showsBllShares() const;
    std::string currentBllShare() const;
    std::string maximumBllShare() const;

    // The possible result: Block III, total, grade; after a recalculation with alarms the
    // grade reads "(" + grade + ")  fehlerbehaftet". The caption above them changes from
    // "bestmögliches Ergebnis" to "mögliches Ergebnis" with the first recalculation (UTF-8).
    std::string possibleNumber(int k) const { return texts_.possibleNumber(k).get(); }
    const std::string& possibleGrade() const { return possibleGrade_; }
    std::string_view possibleCaption() const;

    // "Bedingungen:", its note and the memo; the memo reads "keine" while they are hidden.
    bool conditionsVisible() const { return conditionsVisible_; }
    std::string conditionsText() const;

    // "alle möglichen mündl. Prüfungen einbeziehen": unchecked when the dialog opens.
    bool includesAllPossible() const { return includeAll_; }
    void setIncludeAllPossible(bool on) { includeAll_ = on; }

    // Rows k = 1..5 of the dialog: the first five subject rows with a written or oral
    // examination. A row without a subject row shows "   - - -" and "--" and cannot be varied.
    int rowNumber(int k) const { return rows_.at(k - 1).row; }  // 1..17, 0 = none
    std::string subjectName(int k) const;
    std::string writtenRating(int k) const;
    bool writtenVisible(int k) const;  // a written examination is chosen
    std::string oralRating(int k) const;
    bool oralVisible(int k) const;  // an oral examination is chosen
    const std::string& assumedRating(int k) const { return rows_.at(k - 1).assumed.text; }
    int assumedPosition(int k) const { return rows_.at(k - 1).assumed.position; }
    bool assumedEnabled(int k) const { return rows_.at(k - 1).enabled; }  // rating and up/down
    // A prefill sets the row: its oral examination is chosen and unrated ("--"), or none is
    // chosen and "alle möglichen mündl. Prüfungen einbeziehen" is checked.
    bool eligibleForPrefill(int k) const;

    // ---- Actions ----
    // A prefill button: every eligible row is enabled and set, the conditions are hidden, then
    // RecomputeWhatIf.
    void prefill(WhatIfPrefill prefill);
    // An up/down click (delta +1 / -1) or a new position of row k: clamped to -1..15 without
    // wrapping, the text is the points text of the position ("--" for -1), the conditions are
    // hidden, then RecomputeWhatIf. Rows that are disabled or not shown do nothing.
    void stepAssumedRating(int k, int delta);
    void setAssumedPosition(int k, int position);
    // "Grundbedingungen wiederherstellen": every row as when the dialog opened, the conditions
    // shown again, then RecomputeWhatIf.
    void restoreBasicConditions();
    // The recalculation: the working copy is taken again from the stored copy, every shown row
    // gets its assumed rating as oral rating (an assumed rating other than "--" also chooses
    // the oral examination), and the oral-admission test runs on it (a chosen oral
    // examination still at "--" counts 15).
    void RecomputeWhatIf();

    // ---- For "Fehleranzeige", printouts and tests ----
    const TestResultTable& testResults() const { return results_; }  // of the last calculation
    Word alarmCount() const { return alarmCount_; }
    const StudentRecord& printRecord() const { return record_; }   // the copy taken at construction
    const StudentRecord& workingCopy() const { return working_; }  // as the last calculation left it

private:
    struct Row {
        int row = 0;
        AssumedRating assumed;
        bool enabled = false;
    };

    TestContext context() const;
    const SubjectSlot* slot(int k) const;
    Row openingRow(int row) const;

    const SubjectCatalogue* catalogue_;
    const AbiturDefinitions* definitions_;
    const ProgramSettings* programSettings_;
    const SchoolSettings* schoolSettings_;
    RandomSource* random_;

    StudentRecord record_;
    StudentRecord working_;
    ResultTexts texts_;
    TestResultTable results_;
    Word alarmCount_ = 0;
    int currentErrors_ = 0;
    int currentBllShare_ = 0;
    int maximumBllShare_ = 0;
    std::array<Row, kWhatIfRows> rows_{};
    std::string possibleGrade_;
    bool recomputed_ = false;
    bool conditionsVisible_ = true;
    bool includeAll_ = false;
};

}  // namespace velmora
