#pragma once

// Whole-file reads and atomic writes. Every file the program writes goes through
// WriteFileAtomically: the bytes go to a temporary file beside the target ("NAME.~vmXXXXXX",
// NAME shortened when the folder's longest name requires it), which is flushed, synced and
// renamed over the target only when every byte reached the disk; then the folder is synced, so
// the new name survives a power cut. A failed write never leaves a half-written file, the
// previous file survives, and every failure (a failing sync of the file included) is reported
// with a German reason; a failing sync of the folder after the rename is a notice. The new file keeps the
// mode, group and (where allowed) owner of the file it replaces, or of the file it is a copy of; temporary
// files of a crashed earlier write of the same target are removed after a successful write. Only regular
// files are read or replaced: a FIFO, a device or a folder given as a file is refused instead of blocking the
// program, reading without end or being replaced. A link at the target is refused unless the write says
// otherwise, so a link planted in a shared folder never makes the program overwrite the file it points to; a
// file the user may not change is refused as well, although its folder would allow replacing it.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace velmora {

// How a write treats the file at its path.
struct WriteRules {
    // A link at the path is followed (the link stays, the file it points to is renewed) instead
    // of refused: only for a file the person chose by name.
    bool followLink = false;
    // The new file takes the mode, group and (where allowed) owner of this file, when it exists:
    // a copy is as private as the file it was made from. Empty: those of the file it replaces.
    QString accessFrom;
};

// The rules of a file made from the file `source` (a copy of it, an export of its data): it takes
// the access of `source`, so it is as private as the file it was made from.
WriteRules RulesForCopyOf(const QString& source);

// Writes `bytes` to `path` atomically. On failure `errorString` (when given) says why, in
// German, and the file at `path` is as it was. True when the new file is in place; `errorString`
// then holds the notices of the write, empty when there are none: that the system could not
// confirm the file on the disk (the folder's sync failed), and which leftovers of a crashed
// earlier write were removed (before the write, so that their space is free for it).
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* errorString = nullptr,
                         const WriteRules& rules = {});

// Writes what `writeTo` puts into the device, piece by piece, the same way: a large file is
// written as a stream and never held whole in memory. `writeTo` returns false as soon as the
// device refuses a write.
using DeviceWriter = std::function<bool(QIODevice& device)>;
bool WriteFileAtomically(const QString& path, const DeviceWriter& writeTo, QString* errorString = nullptr,
                         const WriteRules& rules = {});

// Writes a copy of the regular file `source` to `path` the same way, the bytes copied by the
// system (fs::CopyContent): for a backup of a file just read, whose bytes are the data.
bool CopyFileAtomically(const QString& source, const QString& path, QString* errorString = nullptr,
                        const WriteRules& rules = {});

// Writes many files into one folder (a group export) as WriteFileAtomically does, but lists the
// folder once, when it is made: the temporary files of crashed earlier writes are looked up in
// that listing, so a write costs the same in a folder of ten files and in one of ten thousand.
class FolderWriter {
public:
    // Every file is written by `rules` (a link at its name is refused all the same).
    explicit FolderWriter(const QString& folder, WriteRules rules = {});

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
    WriteRules rules_;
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

// `path` with `suffix` added to its name, the name shortened where the folder's longest name
// (less `reserved` bytes) requires it.
QString PathWithSuffix(const QString& path, const QString& suffix, int reserved = 0);

// The reasons a write through a link, and one over a file the user may not change, are refused.
QString LinkRefusedReason(const QString& path);
QString WriteProtectedReason(const QString& path);

// Why the file at `path` could not be opened for reading, in German: missing, not a regular file,
// or no right to read it.
QString ReadFailureReason(const QString& path);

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
