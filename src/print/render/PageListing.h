#pragma once

// Pages as text, one line per item: the golden page files of the tests, where a layout change
// shows up in review as a readable diff. Boxes in millimetres to a tenth, in the order the
// layout added the items; every text with the size it is drawn at on paper (after fitting it
// into its box, print/render/PageRenderer.h), and the size the layout asked for when that was
// larger.

#include <QString>
#include <vector>

#include "print/Page.h"

namespace velmora::print {

// One line per item: "text X Y W H | Sans 10 bold | left top wrap ruled | Text" (a fitted text:
// "Sans 8.2 (10) bold"), "line X1 Y1 X2 Y2 | 0.20 dotted", "rect X Y W H | 0.20 solid fill
// #RRGGBB", "picture X Y W H | N bytes"; each page starts with "== page N: A4 portrait, shift L T".
// Line breaks inside a text are written as "\n".
QString PageListing(const std::vector<Document>& documents);

// The lines of one document's pages, for a listing written a document at a time: the pages are
// numbered on from `pageNumber`, which counts them.
QString PageListing(const Document& document, int& pageNumber);

}  // namespace velmora::print
