#pragma once

// Whole-file reads and atomic writes. Every file the program writes goes through
// WriteFileAtomically: the bytes go to a temporary file beside the target ("NAME.~vmXXXXXX",
// NAME shortened when the folder's longest name requires it), which is flushed, synced and
// renamed over the target only when every byte reached the disk; then the folder is synced, so
// the new name survives a power cut. A failed write never leaves a half-written file, the
// previous file survives, and every failure (a failing sync included) is reported with a German
// reason. The new file keeps the mode, group and (where allowed) owner of the file it replaces;
// temporary files of a crashed earlier write of the same target are removed after a successful
// write. Only regular files are read or replaced: a FIFO, a device or a folder given as a file is
// refused instead of blocking the program, reading without end or being replaced.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace velmora {

// Writes `bytes` to `path` atomically. On failure `errorString` (when given) says why, in
// German, and the file at `path` is as it was.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* errorString = nullptr);

// Writes what `writeTo` puts into the device, piece by piece, the same way: a large file is
// written as a stream and never held whole in memory. `writeTo` returns false as soon as the
// device refuses a write.
using DeviceWriter = std::function<bool(QIODevice& device)>;
bool WriteFileAtomically(const QString& path, const DeviceWriter& writeTo, QString* errorString = nullptr);

// Writes many files into one folder (a group export) as WriteFileAtomically does, but lists the
// folder once, when it is made: the temporary files of crashed earlier writes are looked up in
// that listing, so a write costs the same in a folder of ten files and in one of ten thousand.
class FolderWriter {
public:
    explicit FolderWriter(const QString& folder);

    // Why nothing can be written into the folder (missing, no right to write, a read-only disk),
    // found with a trial file that is removed again; nothing when writing can begin.
    std::optional<QString> problem() const;

    // Writes `bytes` to the file `fileName` of the folder; false with the reason as
    // WriteFileAtomically gives it.
    bool write(const QString& fileName, const QByteArray& bytes, QString* errorString);

    // The folder held a file of this name when the writer was made.
    bool existedBefore(const QString& fileName) const;

private:
    QString folder_;
    QHash<QString, QStringList> leftovers_;  // temporary names by the prefix of their target
    QSet<QString> existing_;
};

// Writes every byte to an open device: false as soon as the device takes fewer bytes than
// offered.
bool WriteAll(QIODevice& device, const QByteArray& bytes);

// The German reason for a failed write of `path`, from the system's error number.
QString WriteFailureReason(int errorNumber, const QString& path);

// The reason a write to something other than a regular file (a folder, a FIFO, a device) is
// refused.
QString NotARegularFileReason(const QString& path);

// Opens `file` for reading when its path names a regular file (or a link to one).
bool OpenRegularFileForReading(QFile& file);

// The whole file, or nothing when it is not a regular file or cannot be read.
std::optional<QByteArray> ReadWholeFile(const QString& path);

enum class FileReadStatus { Read, Missing, NotARegularFile, TooLarge, Unreadable };
struct FileRead {
    FileReadStatus status;
    QByteArray bytes;  // the whole file when status is Read
};

// The whole regular file at `path`, refused unread when it is larger than `largest` bytes.
FileRead ReadRegularFile(const QString& path, qint64 largest);

bool FileExists(const QString& path);

}  // namespace velmora
