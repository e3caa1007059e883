#pragma once

// Whole-file reads and atomic writes. Every file the program writes goes through
// WriteFileAtomically: the bytes go to a temporary file that is flushed, synced and renamed over
// the target only when every byte reached the disk, so a failed write never leaves a
// half-written file and the previous file survives. Every failure is reported with a German
// reason. Only regular files are read or replaced: a FIFO, a device or a folder given as a
// file is refused instead of blocking the program or being replaced.

#include <QByteArray>
#include <QFile>
#include <QString>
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

bool FileExists(const QString& path);

}  // namespace velmora
