#pragma once

// Whole-file reads and atomic writes. Every file the program writes goes through
// WriteFileAtomically: the bytes go to a temporary file that is renamed over the target, so a
// failed write never leaves a half-written file and the previous file survives.

#include <QByteArray>
#include <QString>
#include <optional>

namespace velmora {

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* errorString = nullptr);

// The whole file, or nothing when it cannot be opened for reading.
std::optional<QByteArray> ReadWholeFile(const QString& path);

bool FileExists(const QString& path);

}  // namespace velmora
