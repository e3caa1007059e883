#pragma once

// How much of a text fits its box on paper. The page model never measures a font; the renderer
// does (print/render/PageRenderer.h, CharactersThatFit), and the programs plug it in here.

#include <functional>

#include "print/Page.h"

namespace velmora::print {

// How many characters of the item's text, from its start, fit its box at the smallest type
// size; the whole length when the text fits.
using TextFitCheck = std::function<int(const TextItem& item)>;

}  // namespace velmora::print
