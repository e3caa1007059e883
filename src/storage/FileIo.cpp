#include "storage/FileIo.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace velmora {

namespace {

QString folderOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

bool fail(QString* errorString, const QString& reason)
{
    if (errorString)
        *errorString = reason;
    return false;
}

// Writes that end in a short write report no error number of their own; a short write on a
// local file system means the space ran out.
int errorNumberOr(int fallback)
{
    return errno != 0 ? errno : fallback;
}

}  // namespace

QString WriteFailureReason(int errorNumber, const QString& path)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    case EFBIG:
        return QStringLiteral("Die Datei ist für den Datenträger zu groß.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Schreibberechtigung für %1.").arg(folderOf(path));
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Der Ordner %1 ist nicht vorhanden.").arg(folderOf(path));
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler.");
    default:
        return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden (Systemfehler %2).")
            .arg(QDir::toNativeSeparators(path))
            .arg(errorNumber);
    }
}

QString NotARegularFileReason(const QString& path)
{
    return QStringLiteral("%1 ist keine gewöhnliche Datei und wird nicht ersetzt.")
        .arg(QDir::toNativeSeparators(path));
}

bool WriteAll(QIODevice& device, const QByteArray& bytes)
{
    return device.write(bytes) == bytes.size();
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* errorString)
{
    return WriteFileAtomically(
        path, [&bytes](QIODevice& device) { return WriteAll(device, bytes); }, errorString);
}

bool WriteFileAtomically(const QString& path, const DeviceWriter& writeTo, QString* errorString)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return fail(errorString, NotARegularFileReason(path));

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(errorString, WriteFailureReason(errorNumberOr(EACCES), path));
    // A write below the device's buffer only fills the buffer: the bytes reach the file in
    // flush(), which must succeed before the temporary file may replace the target.
    errno = 0;
    if (!writeTo(file) || !file.flush()) {
        const int errorNumber = errorNumberOr(ENOSPC);
        file.cancelWriting();
        return fail(errorString, WriteFailureReason(errorNumber, path));
    }
    // commit() syncs the file to the disk and renames it over the target.
    errno = 0;
    if (!file.commit())
        return fail(errorString, WriteFailureReason(errorNumberOr(EIO), path));
    return true;
}

bool OpenRegularFileForReading(QFile& file)
{
    return QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly);
}

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!OpenRegularFileForReading(file))
        return std::nullopt;
    return file.readAll();
}

bool FileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

}  // namespace velmora
