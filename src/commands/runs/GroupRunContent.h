#pragma once

// The group display ("Gruppen-Test-Anzeige") as data: the caption, the alarm threshold, the
// grid with one row per student of a group run, the totals, and the text "Kopieren" puts on
// the clipboard. The columns depend on the run's mode: the test modes 1..11 and the group
// computations 20..27. Texts are Windows-1252 like the record's texts.

#include <cstdint>
#include <string>
#include <vector>

#include "compute/ResultTexts.h"
#include "data/StudentRecord.h"
#include "rules/TestResultContent.h"
#include "rules/TestResults.h"

namespace velmora {

// The students of a run by classification (unsigned 16-bit, as the window counts them).
struct GroupTotals {
    std::uint16_t classified = 0;            // "insgesamt:"
    std::uint16_t passed = 0;                // "Bestanden:"
    std::uint16_t passedAboveThreshold = 0;  // "noch Bestanden:"
    std::uint16_t notPassed = 0;             // "NICHT Bestanden:"
};

struct GroupRunContent {
    int mode = 0;
    std::string caption;  // `titel`
    ThresholdDisplay threshold;
    // cells[0] the column headers, then one row per student; every row has as many cells as
    // there are headers.
    std::vector<std::vector<std::string>> cells;
    GroupTotals totals;
    // The person cancelled the run: the rows are those of the students done before.
    bool cancelled = false;

    int rowCount() const { return static_cast<int>(cells.size()); }
    int columnCount() const { return cells.empty() ? 0 : static_cast<int>(cells.front().size()); }
};

// What one student of a run contributes to its row.
struct GroupStudentRow {
    const StudentRecord& record;
    StudentClassification classification;
    TestCounters counters;
    const ResultTexts& texts;  // number texts 1..5 of the modes that compute
    int pair = 0;              // mode 26: the semester pair n (n, n + 1) chosen, 0 when none
    std::string firstReason;   // the test modes: the reason of the first finding, Windows-1252
};

// True for the modes of the group runs: 1..11 and 20..27.
bool IsGroupRunMode(int mode);

// An empty grid with the mode's column headers; `titel` is the caption.
GroupRunContent MakeGroupRunContent(int mode, std::string titel, int threshold);

// Adds the student's row, numbered after the rows before it, and counts the classification.
void AddGroupRow(GroupRunContent& display, const GroupStudentRow& student);

// A run without students: "keine passenden Daten" in the first row, below "Name".
void SetNoMatchingData(GroupRunContent& display);

// Every cell, trimmed of blanks; cells joined by a tab, rows by a carriage return, nothing
// after the last row.
std::string GroupRunContentCopyText(const GroupRunContent& display);

}  // namespace velmora
