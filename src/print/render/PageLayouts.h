#pragma once

// The Qt page layout of each paper format: the whole sheet, without margins, so that the
// painter's origin is the corner of the paper and the layouts' millimetres hold.

#include <QPageLayout>

#include "print/Page.h"

namespace velmora::print {

QPageLayout PaperLayout(PageFormat format);

}  // namespace velmora::print
