/*
 * Builds the group display grid and its clipboard text. columnsOf maps a mode to a fixed column
 * table. MakeGroupRunContent writes the header row from the four leading headers plus that table,
 * converting the UTF-8 header literals to Windows-1252. AddGroupRow then appends one row per
 * student with the same columns and updates the totals by classification. GroupRunContentCopyText
 * flattens the whole grid, headers included.
 */
#include "commands/runs/GroupRunContent.h"
#include "data/Conversions.h"

#include <span>

#include "data/Cp1252.h"

namespace velmora {

namespace {

// What a column shows besides number, name, first name and class.
enum class Cell {
    Classification,
    Errors,
    Warnings,
    Hints,
    // Number1 to Number5 must stay consecutive: cellText finds the number text from each one's
    // distance to Number1.
    Number1,
    Number2,
    Number3,
    Number4,
    Number5,
    Pair,
    FirstReason
};

struct Column {
    const char* header;  // UTF-8
    Cell cell;
};

constexpr Column kTestColumns[] = {
    {"Test-Ergebnis", Cell::Classification}, {"Fehler", Cell::Errors},
    {"Warnungen", Cell::Warnings},           {"Hinweise", Cell::Hints},
    {"erster Grund", Cell::FirstReason},
};
// Mode 9 alone combines the test counters with all five number texts.
constexpr Column kWrittenAdmissionColumns[] = {
    {"Test-Ergebnis", Cell::Classification},
    {"Fehl.", Cell::Errors},
    {"Warn.", Cell::Warnings},
    {"Hinw.", Cell::Hints},
    {"Bl. I", Cell::Number1},
    {"Bl. II", Cell::Number2},
    {"(Bl. III)", Cell::Number3},
    {"(Ges.-Pkte.)", Cell::Number4},
    {"(Abi-Note)", Cell::Number5},
    {"erster Grund", Cell::FirstReason},
};
// The quotes mark projected values.
constexpr Column kProjectionColumns[] = {
    {"\"Abi-Note\"", Cell::Number5}, {"\"Ges.-Pkte.\"", Cell::Number4}, {"\"Bl. I\"", Cell::Number1},
    {"\"Bl. II\"", Cell::Number2},   {"\"Bl. III\"", Cell::Number3},    {"Fehler", Cell::Errors},
    {"Warnungen", Cell::Warnings},   {"Hinweise", Cell::Hints},
};
constexpr Column kFhrProjectionColumns[] = {
    {"\"FHR-Note\"", Cell::Number5}, {"\"Ges.-Pkte.\"", Cell::Number4}, {"\"Pkte. I\"", Cell::Number1},
    {"\"Pkte. II\"", Cell::Number2}, {"Fehler", Cell::Errors},          {"Warnungen", Cell::Warnings},
    {"Hinweise", Cell::Hints},
};
constexpr Column kFhrColumns[] = {
    {"FHR-Note", Cell::Number5}, {"Ges.-Pkte.", Cell::Number4}, {"Pkte. I", Cell::Number1},
    {"Pkte. II", Cell::Number2}, {"Fehler", Cell::Errors},      {"Warnungen", Cell::Warnings},
    {"Hinweise", Cell::Hints},
};
constexpr Column kFhrBestPairColumns[] = {
    {"Semester", Cell::Pair},      {"FHR-Note", Cell::Number5}, {"Ges.-Pkte.", Cell::Number4},
    {"Pkte. I", Cell::Number1},    {"Pkte. II", Cell::Number2}, {"Fehler", Cell::Errors},
    {"Warnungen", Cell::Warnings}, {"Hinweise", Cell::Hints},
};
constexpr Column kAbiturColumns[] = {
    {"Ges.-Note", Cell::Number5},  {"Ges.-Pkte.", Cell::Number4}, {"Block I", Cell::Number1},
    {"Block II", Cell::Number2},   {"Block III", Cell::Number3},  {"Fehler", Cell::Errors},
    {"Warnungen", Cell::Warnings}, {"Hinweise", Cell::Hints},
};

// Every grid starts with these four columns, so kNameColumn, index 1, is the "Name" column.
constexpr const char* kLeadingHeaders[] = {"Nr.", "Name", "Vorname", "Klasse"};
constexpr int kNameColumn = 1;

// Each test mode except 9 shows kTestColumns, and so does any other mode without a case here.
std::span<const Column> columnsOf(int mode)
{
    switch (mode) {
    case 9:
        return kWrittenAdmissionColumns;
    case 20:
    case 21:
        return kProjectionColumns;
    case 22:
        return kFhrProjectionColumns;
    case 23:
    case 24:
    case 25:
        return kFhrColumns;
    case 26:
        return kFhrBestPairColumns;
    case 27:
        return kAbiturColumns;
    default:
        return kTestColumns;
    }
}

std::string pairText(int pair)
{
    if (pair < 1 || pair > 3)
        return "???";
    // For example, pair 2 gives "2. + 3.".
    return std::to_string(pair) + ". + " + std::to_string(pair + 1) + ".";
}

std::string cellText(Cell cell, const GroupStudentRow& student)
{
    switch (cell) {
    case Cell::Classification:
        return std::string(ClassificationText(student.classification));
    case Cell::Errors:
        return std::to_string(student.counters.errors);
    case Cell::Warnings:
        return std::to_string(student.counters.warnings);
    case Cell::Hints:
        return std::to_string(student.counters.hints);
    case Cell::Number1:
    case Cell::Number2:
    case Cell::Number3:
    case Cell::Number4:
    case Cell::Number5:
        // Number3 is two past Number1, so it reads number text 3; Number5 reads text 5.
        return student.texts.number(static_cast<int>(cell) - static_cast<int>(Cell::Number1) + 1).get();
    case Cell::Pair:
        return pairText(student.pair);
    case Cell::FirstReason:
        return student.firstReason;
    }
    // Reached only with a value outside the enumerators; such a cell stays empty.
    return {};
}

}  // namespace

bool IsGroupRunMode(int mode)
{
    return (mode >= 1 && mode <= 11) || (mode >= 20 && mode <= 27);
}

GroupRunContent MakeGroupRunContent(int mode, std::string titel, int threshold)
{
    GroupRunContent display;
    display.mode = mode;
    display.caption = std::move(titel);
    display.threshold = ThresholdText(threshold);
    std::vector<std::string> headers(std::begin(kLeadingHeaders), std::end(kLeadingHeaders));
    for (const Column& column : columnsOf(mode))
        headers.push_back(cp1252::fromUtf8(column.header));
    display.cells.push_back(std::move(headers));
    return display;
}

void AddGroupRow(GroupRunContent& display, const GroupStudentRow& student)
{
    const StudentRecord& record = student.record;
    // rowCount is read before the row is added and counts the header row, so the first student
    // gets number 1 and the second gets 2.
    std::vector<std::string> row = {std::to_string(display.rowCount()), record.Name.get(),
                                    record.Vorname.get(), record.Klasse.get()};
    for (const Column& column : columnsOf(display.mode))
        row.push_back(cellText(column.cell, student));
    display.cells.push_back(std::move(row));

    GroupTotals& totals = display.totals;
    // classified counts every row; the switch then adds to exactly one of the three other counters
    // when the classification matches one of its cases.
    ++totals.classified;
    switch (student.classification) {
    case StudentClassification::Passed:
        ++totals.passed;
        break;
    case StudentClassification::PassedAboveThreshold:
        ++totals.passedAboveThreshold;
        break;
    case StudentClassification::NotPassed:
        ++totals.notPassed;
        break;
    }
}

void SetNoMatchingData(GroupRunContent& display)
{
    // The row is as wide as the header row, which keeps every row the same width; it adds nothing
    // to the totals.
    std::vector<std::string> row(static_cast<std::size_t>(display.columnCount()));
    row[kNameColumn] = "keine passenden Daten";
    display.cells.push_back(std::move(row));
}

std::string GroupRunContentCopyText(const GroupRunContent& display)
{
    std::string text;
    // Row 0, the headers, is copied like every other row.
    for (std::size_t row = 0; row < display.cells.size(); ++row) {
        // Separators go before each row and cell except the first, so nothing follows the last row
        // or the last cell.
        if (row > 0)
            text += '\r';
        const std::vector<std::string>& cells = display.cells[row];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (column > 0)
                text += '\t';
            text += TrimmedBlanks(cells[column]);
        }
    }
    return text;
}

}  // namespace velmora
