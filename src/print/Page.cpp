/*
 * Implements the page model's helpers: the paper sizes, the font families, and Page's shorthands.
 * Each shorthand builds one item, appends it to items and returns a reference to the stored
 * alternative. Because items is a std::vector, that reference stays valid only until the next item
 * is added, so callers set members such as field straight away.
 */
#include "print/Page.h"

namespace velmora::print {

double PageWidth(PageFormat format)
{
    // Any format other than A4Portrait is A3Landscape, 420 mm wide.
    return format == PageFormat::A4Portrait ? 210.0 : 420.0;
}

double PageHeight(PageFormat)
{
    return 297.0;  // A4 portrait and A3 landscape alike
}

QString FontFamily(FontRole role)
{
    switch (role) {
    case FontRole::Sans:
        return QStringLiteral("Liberation Sans");
    case FontRole::Serif:
        return QStringLiteral("Liberation Serif");
    case FontRole::Mono:
        return QStringLiteral("Liberation Mono");
    }
    return {};
}

TextItem& Page::text(const Rect& box, const QString& text, const Font& font, HAlign halign, VAlign valign)
{
    TextItem item;
    item.box = box;
    item.text = text;
    item.font = font;
    item.halign = halign;
    item.valign = valign;
    return std::get<TextItem>(items.emplace_back(std::move(item)));
}

TextItem& Page::wrappedText(const Rect& box, const QString& text, const Font& font, HAlign halign)
{
    // Wrapped text is always top-aligned.
    TextItem& item = this->text(box, text, font, halign, VAlign::Top);
    item.wrap = true;
    return item;
}

TextItem& Page::ruledText(const Rect& box, const QString& text, const Font& font, HAlign halign)
{
    // A ruled item goes through wrappedText, so it always wraps too.
    TextItem& item = wrappedText(box, text, font, halign);
    item.ruled = true;
    return item;
}

LineItem& Page::line(double x1, double y1, double x2, double y2, double width, LineStyle style)
{
    return std::get<LineItem>(items.emplace_back(LineItem{x1, y1, x2, y2, width, style}));
}

RectItem& Page::frame(const Rect& box, double width)
{
    RectItem item;
    item.box = box;
    item.width = width;
    return std::get<RectItem>(items.emplace_back(item));
}

PictureItem& Page::picture(const Rect& box, const QByteArray& image)
{
    return std::get<PictureItem>(items.emplace_back(PictureItem{box, image}));
}

std::vector<const TextItem*> Page::texts() const
{
    // Pointers into items in the order they were added, valid until the page's items change.
    std::vector<const TextItem*> result;
    for (const Item& item : items) {
        if (const auto* text = std::get_if<TextItem>(&item))
            result.push_back(text);
    }
    return result;
}

}  // namespace velmora::print
