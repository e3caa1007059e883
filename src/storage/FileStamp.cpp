/*
 * Reads a regular file in 64 KiB pieces through a ContentStamper, which hashes the content block
 * by block at fixed block places. A piece that covers a whole block is hashed at once, while
 * smaller pieces are gathered in a zeroed block buffer until it is full. stamp() hashes the blocks
 * still in part over their filled bytes, then hashes the list of block hashes twice into the
 * 128-bit hash.
 */
#include "storage/FileStamp.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstring>

#include "storage/FileIo.h"

namespace velmora {

namespace {

constexpr qint64 kBlockSize = qint64{64} * 1024;

// Every block is hashed with a seed of its own, so equal blocks at different places differ.
size_t blockSeed(qint64 index)
{
    return 0x5eed'0000u + static_cast<size_t>(index);
}

}  // namespace

std::optional<FileStamp> FileStamp::Take(const QString& path)
{
    QFile file(path);
    if (!OpenRegularFileForReading(file))
        return std::nullopt;
    ContentStamper stamper;
    QByteArray block(static_cast<qsizetype>(kBlockSize), Qt::Uninitialized);
    for (;;) {
        // A negative count is a read error and yields no stamp; zero is the end of the file.
        const qint64 got = file.read(block.data(), block.size());
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        stamper.add(QByteArrayView(block.constData(), got));
    }
    FileStamp stamp = stamper.stamp();
    // The time is read from the path after the content, not from the open file.
    stamp.modified = QFileInfo(path).lastModified();
    return stamp;
}

void ContentStamper::addAt(qint64 offset, QByteArrayView bytes)
{
    // size_ is the end of the furthest piece, so pieces added out of order do not add up twice.
    size_ = std::max(size_, offset + bytes.size());
    while (!bytes.isEmpty()) {
        // Offset 70000: block 1, place 4464, at most 61072 bytes fit before block 2 begins.
        const qint64 index = offset / kBlockSize;
        const qint64 place = offset % kBlockSize;
        const qint64 length = std::min(kBlockSize - place, static_cast<qint64>(bytes.size()));
        if (length == kBlockSize) {
            hashBlock(index, bytes.first(length));
        } else {
            PartBlock& part = partBlocks_[index];
            if (part.bytes.isEmpty())
                part.bytes = QByteArray(static_cast<qsizetype>(kBlockSize), '\0');
            std::memcpy(part.bytes.data() + place, bytes.data(), static_cast<size_t>(length));
            // Pieces never overlap, so a filled count of 65536 means every byte of the block has
            // arrived.
            part.filled += length;
            if (part.filled == kBlockSize) {
                hashBlock(index, part.bytes);
                partBlocks_.erase(index);
            }
        }
        offset += length;
        bytes = bytes.sliced(length);
    }
}

void ContentStamper::hashBlock(qint64 index, QByteArrayView bytes)
{
    const auto slot = static_cast<size_t>(index);
    // Slots of blocks not yet hashed stay zero until their block is complete.
    if (blockHashes_.size() <= slot)
        blockHashes_.resize(slot + 1);
    blockHashes_[slot] = qHashBits(bytes.data(), static_cast<size_t>(bytes.size()), blockSeed(index));
}

FileStamp ContentStamper::stamp() const
{
    // The last block, shorter than the others, is the one block still in part.
    std::vector<size_t> hashes = blockHashes_;
    for (const auto& [index, part] : partBlocks_) {
        const auto slot = static_cast<size_t>(index);
        if (hashes.size() <= slot)
            hashes.resize(slot + 1);
        hashes[slot] = qHashBits(part.bytes.constData(), static_cast<size_t>(part.filled), blockSeed(index));
    }
    // Two hashes of the blocks' hashes, 128 bits together.
    const size_t length = hashes.size() * sizeof(size_t);
    const size_t words[] = {qHashBits(hashes.data(), length, blockSeed(-1)),
                            qHashBits(hashes.data(), length, blockSeed(-2))};
    FileStamp stamp;
    stamp.size = size_;
    stamp.hash = QByteArray(reinterpret_cast<const char*>(words), sizeof words);
    return stamp;
}

}  // namespace velmora
