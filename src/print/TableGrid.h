#pragma once

// A ruled table: a heading of one or two rows (columns that share a group get the group's
// heading above their own), rows of cells, a firm outer frame and light inner rules, with a
// firm rule where one group of columns ends and the next begins.

#include <QString>
#include <vector>

#include "print/Page.h"

namespace velmora::print {

struct GridColumn {
    QString group;    // heading over several columns; empty: the column's heading spans both rows
    QString heading;  // the column's own heading
    double width = 10.0;
    HAlign align = HAlign::Centre;
    bool wrapHeading = false;  // a long heading spanning both rows breaks into lines at its blanks
                               // (headings under a group heading and group headings always do)
    QString field{};           // the stored value the column's cells show (TextItem::field)
};

struct GridCell {
    QString text;
    bool bold = false;
    bool italic = false;
};

struct Grid {
    double x = 0;
    double y = 0;
    std::vector<GridColumn> columns;
    double groupHeadingHeight = 4.5;  // the upper heading row
    double headingHeight = 4.5;       // the lower heading row
    double rowHeight = 5.5;
    Font font;
    Font headingFont;

    double width() const;
    double headerHeight() const { return groupHeadingHeight + headingHeight; }
    // The left edge of column `index` (index == columns.size(): the right edge of the table).
    double columnLeft(std::size_t index) const;
};

// Draws the heading and `rows` (each with one cell per column); returns the y below the table.
double AddGrid(Page& page, const Grid& grid, const std::vector<std::vector<GridCell>>& rows);

}  // namespace velmora::print
