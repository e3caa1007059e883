#pragma once

// The type sizes and the page frame shared by the forms, so that every printout of the
// program reads alike: one scale of sizes, one left and right margin.

#include "print/Page.h"

namespace velmora::print::style {

// The text column of an A4 portrait form.
inline constexpr double kLeft = 18.0;
inline constexpr double kRight = 192.0;
inline constexpr double kWidth = kRight - kLeft;
inline constexpr double kTop = 14.0;
inline constexpr double kFooterTop = 283.0;

inline constexpr Font kSchoolHeading{FontRole::Sans, 14.0, true, false};
inline constexpr Font kTitle{FontRole::Sans, 13.0, true, false};
inline constexpr Font kSection{FontRole::Sans, 10.0, true, false};
inline constexpr Font kBody{FontRole::Sans, 10.0, false, false};
inline constexpr Font kBodyBold{FontRole::Sans, 10.0, true, false};
inline constexpr Font kTable{FontRole::Sans, 9.0, false, false};
inline constexpr Font kTableHeading{FontRole::Sans, 8.0, true, false};
inline constexpr Font kCaption{FontRole::Sans, 8.0, false, false};
inline constexpr Font kFooter{FontRole::Mono, 8.0, false, true};

// Line widths in millimetres: the outer rules of a table and its inner rules.
inline constexpr double kOuterRule = 0.35;
inline constexpr double kInnerRule = 0.15;
inline constexpr double kSignatureRule = 0.25;

constexpr Font withStyle(Font font, bool bold, bool italic)
{
    font.bold = bold;
    font.italic = italic;
    return font;
}

}  // namespace velmora::print::style
