#pragma once

// The Liberation fonts every page is set in come with the program and are registered at start,
// so that a page is laid out the same on every PC, whatever fonts it has (on Windows the
// offscreen platform sees no other fonts at all).

#include <QString>
#include <QStringList>

namespace velmora::print {

// The folders the fonts come with: "fonts" beside the executable (a build folder) and in the
// shared folder of an installed program.
QStringList PrintFontFolders(const QString& executableFolder);

// Registers every font file of the folders with the running QGuiApplication; returns the number
// of fonts registered.
int RegisterPrintFonts(const QStringList& folders);

// RegisterPrintFonts() for the running program's folders.
int RegisterShippedPrintFonts();

}  // namespace velmora::print
