#pragma once

// What a file was when the program read or wrote it: size, modification time and a hash of the
// content. Compared before the file is written over, so that changes another program or another
// copy of this program made since are not silently lost.

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QDateTime>
#include <QString>
#include <optional>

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

// The stamp of content written piece by piece, taken while it streams to the file: a large
// file is never held whole to be stamped.
class ContentStamper {
public:
    void add(QByteArrayView bytes);
    // The stamp of everything added so far (no modification time).
    FileStamp stamp() const;

private:
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    qint64 size_ = 0;
};

}  // namespace velmora
