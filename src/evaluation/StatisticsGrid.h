#pragma once

// A statistics window's table as data: the cell texts row by row (row 0 the headings), the
// row heights and the column widths, and the text "Kopieren" puts on the clipboard.

#include <string>
#include <vector>

namespace velmora {

// Row heights in pixels: a row with a value, a row without any, a row that is not shown.
inline constexpr int kShownRowHeight = 18;
inline constexpr int kEmptyRowHeight = 6;
inline constexpr int kHiddenRowHeight = 0;

struct StatisticsGrid {
    // cells[row][column], Windows-1252; every row has columnWidths.size() cells.
    std::vector<std::vector<std::string>> cells;
    std::vector<int> rowHeights;    // one per row
    std::vector<int> columnWidths;  // one per column, in pixels

    StatisticsGrid() = default;
    StatisticsGrid(int rows, const std::vector<int>& widths);

    int rowCount() const { return static_cast<int>(cells.size()); }
    int columnCount() const { return static_cast<int>(columnWidths.size()); }
    std::string& cell(int row, int column) { return cells.at(row).at(column); }
    const std::string& cell(int row, int column) const { return cells.at(row).at(column); }
};

// Every cell of every row, shown or not, trimmed of blanks; cells separated by a tab, rows by
// a carriage return, nothing after the last row.
std::string GridCopyText(const StatisticsGrid& grid);

// The value rounded to `precision` decimals with a decimal comma, padded with leading blanks
// to `width` characters ("%W.Pf" written the German way).
std::string FormatFixed(double value, int width, int precision);

}  // namespace velmora
