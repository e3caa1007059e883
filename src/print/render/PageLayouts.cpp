/*
 * Maps a page format to a Qt page layout in millimetres with zero margins: A4Portrait gives A4
 * portrait, and every other format gives A3 landscape.
 */
#include "print/render/PageLayouts.h"

#include <QMarginsF>
#include <QPageSize>

namespace velmora::print {

QPageLayout PaperLayout(PageFormat format)
{
    const bool a4 = format == PageFormat::A4Portrait;
    return QPageLayout(QPageSize(a4 ? QPageSize::A4 : QPageSize::A3),
                       a4 ? QPageLayout::Portrait : QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

}  // namespace velmora::print
