#include "storage/FileStamp.h"

#include <QCryptographicHash>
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

FileStamp FileStamp::OfContent(const QByteArray& content)
{
    FileStamp stamp;
    stamp.size = content.size();
    stamp.hash = QCryptographicHash::hash(content, QCryptographicHash::Sha256);
    return stamp;
}

}  // namespace velmora
