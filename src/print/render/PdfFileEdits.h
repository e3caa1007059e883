#pragma once

// What Velmora mends in a PDF file that Qt's writer has finished (print/render/PdfExport.h).
// Both edits read and write the file a piece at a time, so it may be of any size.

#include <QFile>
#include <QIODevice>

#include "print/render/PdfExport.h"

namespace velmora::print {

// Qt's writer tells for each glyph of an embedded font the first character the font shows with
// it, and a font without a tab of its own shows the tab with the space: the text layer (what a
// reader copies or reads aloud) would hold a tab for every space. Every tab of the file's
// ToUnicode tables becomes a space, in place; the file keeps its length. False when the file
// cannot be read or written.
bool MapTabsToSpaces(QFile& file);

// Copies the finished PDF `from` into `to` with the title and author of `properties` in its
// document information (Qt's writer has no author, and the title is known only after the last
// page), the cross-reference offsets behind them moved along. A file laid out otherwise than
// Qt's writer does is copied as it is. False when `from` cannot be read or `to` refuses a write.
bool CopyWithProperties(QIODevice& from, QIODevice& to, const PdfProperties& properties);

}  // namespace velmora::print
