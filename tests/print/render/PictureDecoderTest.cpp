#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QtEndian>
#include <array>
#include <cstdio>

#include "print/render/PictureDecoder.h"

using namespace velmora::print;

namespace {

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small, valid PNG whose header announces `width` × `height` pixels.
QByteArray announcing(int width, int height)
{
    QByteArray bytes = png(2, 2);
    constexpr qsizetype kHeader = 8 + 4;  // signature, chunk length; then "IHDR"
    qToBigEndian<quint32>(static_cast<quint32>(width), bytes.data() + kHeader + 4);
    qToBigEndian<quint32>(static_cast<quint32>(height), bytes.data() + kHeader + 8);
    const quint32 crc = crc32(QByteArrayView(bytes).sliced(kHeader, 4 + 13));
    qToBigEndian<quint32>(crc, bytes.data() + kHeader + 4 + 13);
    return bytes;
}

}  // namespace

TEST(PictureDecoderTest, APictureDecodes)
{
    const DecodedPicture decoded = DecodePicture(png(300, 330));
    EXPECT_EQ(decoded.image.size(), QSize(300, 330));
    EXPECT_TRUE(decoded.reason.isEmpty());
}

// Every picture that cannot be printed is refused with a German reason, quickly and without
// allocating what a forged header announces.
TEST(PictureDecoderTest, WhatCannotBePrintedIsRefusedWithAReason)
{
    const QByteArray good = png(300, 330);
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty", QByteArray(), "Die Datei ist kein lesbares Bild."},
        {"random", QByteArray(4096, '\x5A'), "Die Datei ist kein lesbares Bild."},
        {"cut", good.left(good.size() / 2), "Das Bild ist beschädigt oder unvollständig."},
        {"30000 × 30000", announcing(30000, 30000), "Das Bild ist mit 30000 × 30000 Bildpunkten zu groß."},
    };
    for (const auto& c : cases) {
        QElapsedTimer timer;
        timer.start();
        const DecodedPicture decoded = DecodePicture(c.bytes);
        EXPECT_LT(timer.elapsed(), 1000) << c.what;
        EXPECT_TRUE(decoded.image.isNull()) << c.what;
        EXPECT_EQ(decoded.reason, QString::fromUtf8(c.reason)) << c.what;
        EXPECT_EQ(PictureProblem(c.bytes), decoded.reason) << c.what;
    }
}

// A damaged picture is told by the German reason alone: the decoding library's own notices do
// not reach stderr (where the command-line tool writes its messages).
TEST(PictureDecoderTest, TheDecodersOwnNoticesStayOffStderr)
{
    const QByteArray good = png(300, 330);
    ::testing::internal::CaptureStderr();
    const DecodedPicture decoded = DecodePicture(good.left(good.size() / 2));
    std::fputs("danach\n", stderr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "danach\n");
    EXPECT_FALSE(decoded.reason.isEmpty());
}
