#pragma once

// Support files that hold one fixed-size record image (settings, Abitur definitions, subject
// catalogue). A file is only taken when it has exactly the record's size; anything else leaves
// the record as it was.

#include <QString>
#include <cstddef>
#include <type_traits>

namespace velmora {

enum class ImageReadStatus {
    Missing,     // no file at the path(s) looked at
    Loaded,      // read over the record
    Unreadable,  // exists but cannot be opened or read
    WrongSize,   // exists but is not one record image
};

struct ImageRead {
    ImageReadStatus status = ImageReadStatus::Missing;
    QString path;           // the file looked at; empty when Missing
    qint64 actualSize = 0;  // size found (WrongSize)
    bool fromDataFolder = false;
};

enum class ImageWriteStatus {
    Written,
    CreateFailed,  // the file did not exist and could not be created
    WriteFailed,   // the file existed and could not be replaced
};

struct ImageWrite {
    ImageWriteStatus status = ImageWriteStatus::Written;
    QString path;
    QString errorString;
    bool ok() const { return status == ImageWriteStatus::Written; }
};

ImageRead ReadImageBytes(const QString& path, void* image, std::size_t size);
ImageWrite WriteImageBytes(const QString& path, const void* image, std::size_t size);

template <class Image> ImageRead ReadImageFile(const QString& path, Image& image)
{
    static_assert(std::is_trivially_copyable_v<Image>);
    return ReadImageBytes(path, &image, sizeof image);
}

// Looks in programFolder first; only when the file is not there, in dataFolder (when that is
// a different, known folder).
template <class Image>
ImageRead ReadImageFromFolders(const QString& programFolder, const QString& dataFolder, const QString& name,
                               Image& image)
{
    ImageRead result = ReadImageFile(programFolder + name, image);
    if (result.status == ImageReadStatus::Missing && !dataFolder.isEmpty() && dataFolder != programFolder) {
        result = ReadImageFile(dataFolder + name, image);
        result.fromDataFolder = result.status != ImageReadStatus::Missing;
    }
    return result;
}

template <class Image> ImageWrite WriteImageFile(const QString& path, const Image& image)
{
    static_assert(std::is_trivially_copyable_v<Image>);
    return WriteImageBytes(path, &image, sizeof image);
}

}  // namespace velmora
