/*
 * Draws a ruled table onto a Page from a Grid description. Column edges come from summing widths
 * from grid.x, so columnLeft, width and AddGrid agree on every edge. AddGrid writes the heading
 * first, where a run of adjacent columns sharing a non-empty group gets one centred group heading
 * above their own. It then fills the body rows, draws the vertical rules, the rule under the
 * heading and the outer frame, and returns the bottom y so callers can continue below.
 */
#include "print/TableGrid.h"

#include "print/FormStyle.h"

namespace velmora::print {

namespace {

// Cell text keeps a small distance from the rules.
constexpr double kPadding = 0.8;

// The box keeps the full row height but narrows by kPadding on each side: a 10 mm column at x 20
// holds text from 20.8 to 29.2.
Rect cellBox(double x, double y, double width, double height)
{
    return {x + kPadding, y, width - 2 * kPadding, height};
}

// A heading under a group heading, or the group heading itself: a text too wide for its
// column breaks into lines at its blanks, centred in its row.
void addHeadingText(Page& page, const Rect& box, const QString& text, const Font& font, HAlign align)
{
    page.wrappedText(box, text, font, align).valign = VAlign::Middle;
}

// True at a firm boundary: either table edge, a change of group between neighbours, or a column
// without a group. An ungrouped column is therefore firm on both sides, since the next column
// either differs in group or is ungrouped too.
bool groupEndsAt(const Grid& grid, std::size_t index)
{
    const std::vector<GridColumn>& columns = grid.columns;
    return index == 0 || index == columns.size() || columns[index].group != columns[index - 1].group ||
           columns[index].group.isEmpty();
}

void addHeading(Page& page, const Grid& grid)
{
    const std::vector<GridColumn>& columns = grid.columns;
    std::size_t i = 0;
    while (i < columns.size()) {
        const double left = grid.columnLeft(i);
        // An ungrouped column's heading fills both heading rows; left-aligned columns keep left
        // alignment and every other column is centred.
        if (columns[i].group.isEmpty()) {
            const Rect box = cellBox(left, grid.y, columns[i].width, grid.headerHeight());
            const HAlign align = columns[i].align == HAlign::Left ? HAlign::Left : HAlign::Centre;
            if (columns[i].wrapHeading)
                addHeadingText(page, box, columns[i].heading, grid.headingFont, align);
            else
                page.text(box, columns[i].heading, grid.headingFont, align, VAlign::Middle);
            ++i;
            continue;
        }
        // Groups are runs of equal names, so separate runs of one name get separate headings:
        // groups "A", "A", "", "A" give A over columns 0 to 1 and again over column 3.
        std::size_t end = i + 1;
        while (end < columns.size() && columns[end].group == columns[i].group)
            ++end;
        const double right = grid.columnLeft(end);
        addHeadingText(page, cellBox(left, grid.y, right - left, grid.groupHeadingHeight), columns[i].group,
                       grid.headingFont, HAlign::Centre);
        const double subTop = grid.y + grid.groupHeadingHeight;
        // A light rule under the group heading, spanning only the group's columns.
        page.line(left, subTop, right, subTop, style::kInnerRule);
        for (std::size_t k = i; k < end; ++k)
            addHeadingText(page, cellBox(grid.columnLeft(k), subTop, columns[k].width, grid.headingHeight),
                           columns[k].heading, grid.headingFont, HAlign::Centre);
        i = end;
    }
}

}  // namespace

double Grid::width() const
{
    return columnLeft(columns.size()) - x;
}

double Grid::columnLeft(std::size_t index) const
{
    double left = x;
    // The loop stops at columns.size(), so any index at or past the end gives the table's right
    // edge.
    for (std::size_t i = 0; i < index && i < columns.size(); ++i)
        left += columns[i].width;
    return left;
}

double AddGrid(Page& page, const Grid& grid, const std::vector<std::vector<GridCell>>& rows)
{
    const double top = grid.y;
    const double bodyTop = top + grid.headerHeight();
    // The height is both heading rows plus one rowHeight per row; with the defaults, three rows
    // end at y + 9 + 16.5 = y + 25.5.
    const double bottom = bodyTop + grid.rowHeight * static_cast<double>(rows.size());
    const double right = grid.columnLeft(grid.columns.size());

    addHeading(page, grid);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double y = bodyTop + grid.rowHeight * static_cast<double>(r);
        // The first row gets no light rule, because the firm rule under the heading is drawn at
        // bodyTop afterwards.
        if (r > 0)
            page.line(grid.x, y, right, y, style::kInnerRule);
        // Cells beyond the column count are ignored, missing cells leave their columns blank, and
        // empty text draws nothing.
        for (std::size_t c = 0; c < grid.columns.size() && c < rows[r].size(); ++c) {
            const GridCell& cell = rows[r][c];
            if (cell.text.isEmpty())
                continue;
            Font font = grid.font;
            // Each cell keeps the grid's font but replaces its bold and italic with the cell's
            // own.
            font.bold = cell.bold;
            font.italic = cell.italic;
            page.text(cellBox(grid.columnLeft(c), y, grid.columns[c].width, grid.rowHeight), cell.text, font,
                      grid.columns[c].align, VAlign::Middle)
                .field = grid.columns[c].field;
        }
    }
    // Vertical rules: firm where a group of columns ends, light inside a group. A column
    // heading that spans both heading rows is not crossed by the rule under the group heading.
    for (std::size_t c = 1; c < grid.columns.size(); ++c) {
        const double x = grid.columnLeft(c);
        const bool firm = groupEndsAt(grid, c);
        // Light rules inside a group start below the group heading, so the group's heading is not
        // crossed.
        const double from = firm ? top : top + grid.groupHeadingHeight;
        page.line(x, from, x, bottom, firm ? style::kOuterRule : style::kInnerRule);
    }
    page.line(grid.x, bodyTop, right, bodyTop, style::kOuterRule);
    // The frame encloses heading and body together in the firm outer rule.
    page.frame({grid.x, top, right - grid.x, bottom - top}, style::kOuterRule);
    return bottom;
}

}  // namespace velmora::print
