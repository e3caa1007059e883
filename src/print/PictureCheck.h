#pragma once

// Whether encoded picture bytes can be printed. The page model only carries the bytes; decoding
// is the renderer's (print/render/PictureDecoder.h), which the programs plug in here.

#include <QByteArray>
#include <QString>
#include <functional>

namespace velmora::print {

// Empty when the picture decodes within the limits, else the German reason (a sentence).
using PictureCheck = std::function<QString(const QByteArray& encoded)>;

}  // namespace velmora::print
