#include "storage/FileIo.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "storage/FileSystem.h"

namespace velmora {

namespace {

// Marks the temporary files of the write path: "NAME.~vmXXXXXX" beside the file they replace.
const QString kTemporaryMark = QStringLiteral(".~vm");
constexpr int kRandomLength = 6;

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

// The file actually replaced: a link is followed, so the link stays and its target is renewed.
QString replacedFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() && info.exists())
        return info.canonicalFilePath();
    return info.absoluteFilePath();
}

// "NAME.~vm", with NAME shortened so that the temporary name fits the folder's longest name.
QString temporaryPrefix(const QString& target)
{
    const QFileInfo info(target);
    const int room =
        fs::LongestName(info.absolutePath()) - static_cast<int>(kTemporaryMark.size()) - kRandomLength;
    QString name = info.fileName();
    while (!name.isEmpty() && QFile::encodeName(name).size() > room)
        name.chop(1);
    return info.absolutePath() + QLatin1Char('/') + name + kTemporaryMark;
}

bool isOwnTemporaryName(const QString& name, const QString& prefixName)
{
    if (name.size() != prefixName.size() + kRandomLength || !name.startsWith(prefixName))
        return false;
    for (qsizetype i = prefixName.size(); i < name.size(); ++i) {
        if (!name[i].isLetterOrNumber() || name[i].unicode() > 0x7F)
            return false;
    }
    return true;
}

// Temporary files of this target that a crashed writer left behind. A writer at work holds the
// lock on its file, so its file stays.
void removeLeftTemporaryFiles(const QString& prefix)
{
    const QFileInfo info(prefix);
    const QDir folder = info.absoluteDir();
    const QString prefixName = info.fileName();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (isOwnTemporaryName(name, prefixName))
            fs::RemoveWhenUnlocked(folder.filePath(name));
    }
}

QString folderNotSyncedReason(const QString& path)
{
    return QStringLiteral("Die neue Fassung von %1 steht im Ordner, ist aber womöglich noch nicht dauerhaft "
                          "auf dem Datenträger: %2 Nach einem Stromausfall kann die vorige Fassung wieder "
                          "erscheinen.")
        .arg(QDir::toNativeSeparators(path), WriteFailureReason(errorNumberOr(EIO), path));
}

// The temporary file of one write: removed again unless it replaced the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString& prefix) : handle_(fs::CreateLockedTemporaryFile(prefix, path_)) {}
    ~TemporaryFile()
    {
        if (!path_.isEmpty()) {
            handle_.close();
            fs::RemoveFile(path_);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return handle_.isOpen(); }
    fs::Handle& handle() { return handle_; }
    // Renames the file over `target`; from then on it is the target and stays.
    bool replace(const QString& target)
    {
        if (!fs::RenameOver(path_, target))
            return false;
        path_.clear();
        return true;
    }

private:
    QString path_;
    fs::Handle handle_;
};

// Writes into the temporary file and brings it to the disk.
bool fillAndSync(fs::Handle& handle, const DeviceWriter& writeTo)
{
    QFile device;
    if (!device.open(handle.get(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return false;
    // A write below the device's buffer only fills the buffer: the bytes reach the file in
    // flush(), which must succeed before the temporary file may replace the target.
    errno = 0;
    if (!writeTo(device) || !device.flush())
        return false;
    device.close();
    errno = 0;
    return fs::SyncFile(handle) && handle.close();
}

}  // namespace

QString WriteFailureReason(int errorNumber, const QString& path)
{
    switch (errorNumber) {
    case ENOSPC:
#ifdef EDQUOT  // a quota; Windows reports a full quota as a full disk
    case EDQUOT:
#endif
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
    const QFileInfo given(path);
    if (fs::NamesADevice(path) || (given.exists() && !given.isFile()))
        return fail(errorString, NotARegularFileReason(path));
    const QString target = replacedFile(path);
    const QString prefix = temporaryPrefix(target);

    errno = 0;
    TemporaryFile temporary(prefix);
    if (!temporary.isOpen())
        return fail(errorString, WriteFailureReason(errorNumberOr(EACCES), path));
    fs::TakeOverAccess(temporary.handle(), target);
    if (!fillAndSync(temporary.handle(), writeTo))
        return fail(errorString, WriteFailureReason(errorNumberOr(ENOSPC), path));
    errno = 0;
    if (!temporary.replace(target))
        return fail(errorString, WriteFailureReason(errorNumberOr(EIO), path));
    removeLeftTemporaryFiles(prefix);
    errno = 0;
    if (!fs::SyncFolder(QFileInfo(target).absolutePath()))
        return fail(errorString, folderNotSyncedReason(path));
    return true;
}

bool OpenRegularFileForReading(QFile& file)
{
    fs::Handle handle;
    if (fs::OpenRegularFile(file.fileName(), handle) != fs::OpenForReading::Opened)
        return false;
    if (!file.open(handle.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return false;
    handle.release();
    return true;
}

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!OpenRegularFileForReading(file))
        return std::nullopt;
    return file.readAll();
}

FileRead ReadRegularFile(const QString& path, qint64 largest)
{
    fs::Handle handle;
    switch (fs::OpenRegularFile(path, handle)) {
    case fs::OpenForReading::Opened:
        break;
    case fs::OpenForReading::Missing:
        return {FileReadStatus::Missing, {}};
    case fs::OpenForReading::NotARegularFile:
        return {FileReadStatus::NotARegularFile, {}};
    case fs::OpenForReading::Failed:
        return {FileReadStatus::Unreadable, {}};
    }
    // The size is checked before anything is read, so a huge file is never loaded.
    const std::optional<std::int64_t> size = fs::FileSize(handle);
    if (!size)
        return {FileReadStatus::Unreadable, {}};
    if (*size > largest)
        return {FileReadStatus::TooLarge, {}};
    QFile file;
    if (!file.open(handle.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {FileReadStatus::Unreadable, {}};
    // Never more than the cap, even when the file grows while it is read.
    QByteArray bytes = file.read(largest + 1);
    if (bytes.size() != *size)
        return {bytes.size() > largest ? FileReadStatus::TooLarge : FileReadStatus::Unreadable, {}};
    return {FileReadStatus::Read, bytes};
}

bool FileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

}  // namespace velmora
