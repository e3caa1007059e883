// The stamp of a content is the same whichever pieces it comes in and in whatever order, as a
// reader that goes from a file's end to its start hands them over; every change of a byte, of
// the length or of the place of a block changes it.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "storage/FileStamp.h"

using namespace velmora;

namespace {

// Three and a half blocks of bytes that differ from place to place.
QByteArray Content()
{
    QByteArray bytes(3 * 65536 + 30000, Qt::Uninitialized);
    quint32 state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

QByteArray HashOf(const QByteArray& content)
{
    ContentStamper stamper;
    stamper.add(content);
    return stamper.stamp().hash;
}

}  // namespace

TEST(FileStampTest, PiecesInAnyOrderGiveTheStampOfTheWhole)
{
    const QByteArray content = Content();
    const FileStamp whole = [&] {
        ContentStamper stamper;
        stamper.add(content);
        return stamper.stamp();
    }();
    EXPECT_EQ(whole.size, content.size());

    const struct {
        const char* name;
        qsizetype header;  // a first piece of this length, handed over first
        qsizetype piece;   // the rest in pieces of this length
        bool fromTheEnd;
    } cases[] = {
        {"records from the end, as the database reader", 20, 6784, true},
        {"records in order", 20, 6784, false},
        {"whole blocks from the end", 0, 65536, true},
        {"a block and a byte", 0, 65537, false},
        {"small pieces from the end", 7, 1000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<qsizetype> starts;
        for (qsizetype start = c.header; start < content.size(); start += c.piece)
            starts.push_back(start);
        if (c.fromTheEnd)
            std::reverse(starts.begin(), starts.end());
        ContentStamper stamper;
        if (c.header > 0)
            stamper.add(QByteArrayView(content).first(c.header));
        for (const qsizetype start : starts)
            stamper.addAt(start,
                          QByteArrayView(content).sliced(start, std::min(c.piece, content.size() - start)));
        const FileStamp stamp = stamper.stamp();
        EXPECT_EQ(stamp.size, whole.size);
        EXPECT_EQ(stamp.hash, whole.hash);
    }
}

TEST(FileStampTest, EveryChangeChangesTheStamp)
{
    const QByteArray content = Content();
    QByteArray firstByte = content;
    firstByte[0] = static_cast<char>(firstByte[0] ^ 1);
    QByteArray lastByte = content;
    lastByte[lastByte.size() - 1] = static_cast<char>(lastByte[lastByte.size() - 1] ^ 0x80);
    // The first two blocks change places: every block is still there.
    const QByteArray swapped = content.mid(65536, 65536) + content.left(65536) + content.mid(2 * 65536);
    QByteArray lengthened = content;
    lengthened.append('\0');

    for (const QByteArray& changed : {firstByte, lastByte, swapped, lengthened, content.left(65536)})
        EXPECT_NE(HashOf(changed), HashOf(content));
    EXPECT_EQ(HashOf(content), HashOf(content));
}

TEST(FileStampTest, TheStampOfAFileIsThatOfItsContent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(Content()), Content().size());
    file.close();

    const std::optional<FileStamp> stamp = FileStamp::Take(path);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->size, Content().size());
    EXPECT_EQ(stamp->hash, HashOf(Content()));
    EXPECT_FALSE(FileStamp::Take(dir.filePath(QStringLiteral("fehlt"))).has_value());
}
