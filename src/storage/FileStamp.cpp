#include "storage/FileStamp.h"

#include <QFile>
#include <QFileInfo>

#include "storage/FileIo.h"

namespace velmora {

std::optional<FileStamp> FileStamp::Take(const QString& path)
{
    QFile file(path);
    if (!OpenRegularFileForReading(file))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    FileStamp stamp;
    stamp.size = file.size();
    stamp.modified = QFileInfo(path).lastModified();
    stamp.hash = hash.result();
    return stamp;
}

void ContentStamper::add(QByteArrayView bytes)
{
    hash_.addData(bytes);
    size_ += bytes.size();
}

FileStamp ContentStamper::stamp() const
{
    FileStamp stamp;
    stamp.size = size_;
    stamp.hash = hash_.result();
    return stamp;
}

}  // namespace velmora
