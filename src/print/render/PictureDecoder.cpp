#include "print/render/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QSize>

#include "storage/FileSystem.h"

namespace velmora::print {

namespace {

DecodedPicture refused(const QString& reason)
{
    return {QImage(), reason};
}

}  // namespace

DecodedPicture DecodePicture(const QByteArray& encoded)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kLargestDecodedPictureMegabytes);
    if (!reader.canRead())
        return refused(QStringLiteral("Die Datei ist kein lesbares Bild."));
    // The size in the header; the allocation limit catches a format that tells it only later.
    const QSize size = reader.size();
    const qint64 bytes = qint64{size.width()} * size.height() * 4;
    if (size.isValid() && bytes > qint64{kLargestDecodedPictureMegabytes} * 1024 * 1024)
        return refused(QStringLiteral("Das Bild ist mit %1 × %2 Bildpunkten zu groß.")
                           .arg(size.width())
                           .arg(size.height()));
    // The decoder's library prints its own notices about a damaged picture; the reason below
    // says it in German.
    QImage image;
    {
        const fs::SilencedStandardError quiet;
        image = reader.read();
    }
    if (image.isNull())
        return refused(QStringLiteral("Das Bild ist beschädigt oder unvollständig."));
    return {image, QString()};
}

QString PictureProblem(const QByteArray& encoded)
{
    return DecodePicture(encoded).reason;
}

}  // namespace velmora::print
