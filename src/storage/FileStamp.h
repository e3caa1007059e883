#pragma once

// What a file was when the program read or wrote it: size, modification time and a hash of the
// content. Compared before the file is written over, so that changes another program or another
// copy of this program made since are not silently lost.
//
// The hash notices changes; it is not made to withstand an attacker (it is no cryptographic
// digest), and it only lives as long as the program runs. The content is hashed in blocks of
// fixed place (64 KiB from the start), so a reader may take the stamp while it reads the file in
// any order, in one pass.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace velmora {

struct FileStamp {
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash;

    // The stamp of the regular file at `path`; nothing when there is none or it cannot be read.
    static std::optional<FileStamp> Take(const QString& path);

    // Whether the content differs (a new modification time alone is no change).
    bool sameContentAs(const FileStamp& other) const { return size == other.size && hash == other.hash; }
};

// The stamp of content handed over in pieces, taken while it streams to or from a file: a large
// file is never held whole to be stamped. Pieces come in order (add) or at their place in any
// order (addAt); they never overlap, and every byte up to the end has been added when the stamp
// is taken.
class ContentStamper {
public:
    // Bytes that follow those added so far.
    void add(QByteArrayView bytes) { addAt(size_, bytes); }
    // Bytes found at `offset` of the content.
    void addAt(qint64 offset, QByteArrayView bytes);
    // The stamp of everything added so far (no modification time).
    FileStamp stamp() const;

private:
    // A block the pieces have filled only in part so far.
    struct PartBlock {
        QByteArray bytes;
        qint64 filled = 0;
    };

    void hashBlock(qint64 index, QByteArrayView bytes);

    std::vector<size_t> blockHashes_;
    std::map<qint64, PartBlock> partBlocks_;
    qint64 size_ = 0;  // the end of the furthest piece
};

}  // namespace velmora
