#include "evaluation/StatisticsGrid.h"
#include "data/Conversions.h"

#include <algorithm>
#include <charconv>

namespace velmora {

StatisticsGrid::StatisticsGrid(int rows, const std::vector<int>& widths)
    : cells(rows, std::vector<std::string>(widths.size())), rowHeights(rows, kShownRowHeight),
      columnWidths(widths)
{
}

std::string GridCopyText(const StatisticsGrid& grid)
{
    std::string text;
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (row > 0)
            text += '\r';
        for (int column = 0; column < grid.columnCount(); ++column) {
            if (column > 0)
                text += '\t';
            text += TrimmedBlanks(grid.cell(row, column));
        }
    }
    return text;
}

std::string FormatFixed(double value, int width, int precision)
{
    // to_chars, not printf: the text never depends on the process locale.
    // The buffer holds every finite double in fixed notation with a few decimals.
    char digits[512];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
    std::string text = error == std::errc() ? std::string(digits, end) : std::string("?");
    std::replace(text.begin(), text.end(), '.', ',');
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace velmora
