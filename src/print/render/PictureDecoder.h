#pragma once

// Decodes the pictures of the printouts (the school's coat of arms) under explicit limits: a
// picture whose pixels would need more than kLargestDecodedPicture bytes is refused before any
// pixel is decoded, so a small file announcing a gigantic picture cannot flood memory.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace velmora::print {

inline constexpr int kLargestDecodedPictureMegabytes = 64;

struct DecodedPicture {
    QImage image;    // null when the picture was refused
    QString reason;  // German, a sentence; empty when decoded
};

DecodedPicture DecodePicture(const QByteArray& encoded);

// The reason DecodePicture gives, for the PictureCheck of the commands.
QString PictureProblem(const QByteArray& encoded);

}  // namespace velmora::print
