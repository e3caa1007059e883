#pragma once

// The page model every printout is built in. Layout code fills pages with items placed in
// millimetres from the top left corner of the paper; it never paints and never measures a
// font. print/render/ paints a page onto any QPainter and decides there how text fits its box.
//
// Text boxes: a single line is drawn at the font size asked for and made smaller only when
// the text would not fit the box, never below 8 pt; a wrapping box breaks its text into lines
// inside the box and likewise shrinks only when all the lines would not fit. Layouts size
// their boxes so that their own texts fit at the designed size; a stored value that would not
// fit even at 8 pt is refused before printing (`TextItem::field` names it).

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace velmora::print {

enum class PageFormat { A4Portrait, A3Landscape };

// Paper size in millimetres.
double PageWidth(PageFormat format);
double PageHeight(PageFormat format);

// The faces the layouts are designed for (Arial, Times New Roman, a fixed-pitch face); the
// renderer paints them with the metric-compatible Liberation faces.
enum class FontRole { Sans, Serif, Mono };
// "Liberation Sans", "Liberation Serif", "Liberation Mono".
QString FontFamily(FontRole role);

struct Font {
    FontRole role = FontRole::Sans;
    double size = 10.0;  // points
    bool bold = false;
    bool italic = false;
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };
enum class LineStyle { Solid, Dotted };

inline constexpr std::uint32_t kBlack = 0x000000;

struct Rect {
    double x = 0;  // mm from the left edge of the paper
    double y = 0;  // mm from the top edge
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
};

struct TextItem {
    Rect box;
    QString text;  // '\n' breaks a line
    Font font;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wrap = false;  // break the text into lines inside the box
    // A form field: a dotted line below every line of the text (one when it is empty), as wide
    // as the box; a wrapped value keeps its line below the last line.
    bool ruled = false;
    std::uint32_t colour = kBlack;
    // The stored value a form shows here, by the name a person knows it by ("Geburtsort"):
    // a value too long for its box even at the smallest size is refused before printing
    // under this name. Empty for the form's own texts.
    QString field;
};

struct LineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // mm
    double width = 0.2;                     // mm
    LineStyle style = LineStyle::Solid;
};

struct RectItem {
    Rect box;
    double width = 0.2;  // frame width in mm; 0: no frame
    LineStyle style = LineStyle::Solid;
    std::uint32_t fill = 0;  // 0xRRGGBB
    bool filled = false;
};

struct PictureItem {
    Rect box;
    QByteArray image;  // an encoded picture (PNG, JPEG, BMP), scaled into the box
};

using Item = std::variant<TextItem, LineItem, RectItem, PictureItem>;

// Shifts a whole page on the paper (certificate margins): positive values move it right and
// down, negative ones left and up.
struct PageShift {
    double left = 0;  // mm
    double top = 0;   // mm
};

struct Page {
    PageFormat format = PageFormat::A4Portrait;
    PageShift shift;
    std::vector<Item> items;

    double width() const { return PageWidth(format); }
    double height() const { return PageHeight(format); }

    // Shorthands for layout code; each returns the item it added.
    TextItem& text(const Rect& box, const QString& text, const Font& font, HAlign halign = HAlign::Left,
                   VAlign valign = VAlign::Top);
    TextItem& wrappedText(const Rect& box, const QString& text, const Font& font,
                          HAlign halign = HAlign::Left);
    // A value written on dotted lines, wrapped inside the box (`TextItem::ruled`).
    TextItem& ruledText(const Rect& box, const QString& text, const Font& font, HAlign halign = HAlign::Left);
    LineItem& line(double x1, double y1, double x2, double y2, double width = 0.2,
                   LineStyle style = LineStyle::Solid);
    RectItem& frame(const Rect& box, double width = 0.2);
    PictureItem& picture(const Rect& box, const QByteArray& image);

    // The text items in the order they were added (what a reader of the page sees, top to
    // bottom within each part of a form).
    std::vector<const TextItem*> texts() const;
};

// What a document is, for the properties of a PDF file that holds it.
struct DocumentInfo {
    QString kind;     // the document's name ("Abitur-Zeugnis", "Leistungsstand")
    QString student;  // first name and name; empty on pages about no student
    QString klasse;   // the student's class
    QString school;   // the school's name, the file's author
};

// One print job: its pages in print order. `jobName` names the job in the printer queue and
// is the proposed PDF file name; `title` is the caption of its preview.
struct Document {
    QString title;
    QString jobName;
    std::vector<Page> pages;
    bool duplex = false;  // printed on both sides of the sheet
    DocumentInfo info;
};

}  // namespace velmora::print
