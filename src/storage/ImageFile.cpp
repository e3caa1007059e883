/*
 * Reads and writes one fixed-size record image as raw bytes. A read fills the caller's buffer only
 * after the file opens, matches the size exactly and is read in full. A write hands the bytes to
 * an atomic replacement.
 */
#include "storage/ImageFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "storage/FileIo.h"

namespace velmora {

ImageRead ReadImageBytes(const QString& path, void* image, std::size_t size)
{
    ImageRead result;
    // A missing file returns Missing with an empty path, which lets ReadImageFromFolders fall back
    // to the data folder.
    if (!QFileInfo::exists(path))
        return result;
    result.path = path;
    QFile file(path);
    if (!OpenRegularFileForReading(file)) {
        result.status = ImageReadStatus::Unreadable;
        return result;
    }
    // The size is checked before anything is read, so a huge file is never loaded.
    result.actualSize = file.size();
    if (result.actualSize != static_cast<qint64>(size)) {
        result.status = ImageReadStatus::WrongSize;
        return result;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(size));
    if (bytes.size() != static_cast<qsizetype>(size)) {
        result.status = ImageReadStatus::Unreadable;
        return result;
    }
    std::memcpy(image, bytes.constData(), size);
    result.status = ImageReadStatus::Loaded;
    return result;
}

ImageWrite WriteImageBytes(const QString& path, const void* image, std::size_t size)
{
    ImageWrite result;
    result.path = path;
    // This is checked before writing so a failure can be reported as CreateFailed or WriteFailed.
    const bool existed = QFileInfo::exists(path);
    const QByteArray bytes(static_cast<const char*>(image), static_cast<qsizetype>(size));
    if (!WriteFileAtomically(path, bytes, &result.errorString))
        result.status = existed ? ImageWriteStatus::WriteFailed : ImageWriteStatus::CreateFailed;
    return result;
}

}  // namespace velmora
