#include "storage/FileIo.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <utility>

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

// The file actually replaced: a link the rules follow stays, and its target is renewed.
QString replacedFile(const QString& path, const WriteRules& rules)
{
    const QFileInfo info(path);
    if (rules.followLink && fs::IsLink(path) && info.exists())
        return info.canonicalFilePath();
    return info.absoluteFilePath();
}

// The file whose access the new file takes over.
QString accessModel(const QString& target, const WriteRules& rules)
{
    return !rules.accessFrom.isEmpty() && QFileInfo::exists(rules.accessFrom) ? rules.accessFrom : target;
}

// "NAME.~vm", with NAME shortened so that the temporary name fits the folder's longest name.
QString temporaryPrefix(const QString& target)
{
    return PathWithSuffix(target, kTemporaryMark, kRandomLength);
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

// Removes the temporary files of this target that a crashed writer left behind, before the new
// write needs their space, and tells which; a writer at work holds the lock on its file, so its
// file stays.
// The notice that names the removed leftovers of crashed saves; empty when there were none.
QString leftoverNotice(const QStringList& removed)
{
    if (removed.isEmpty())
        return {};
    return QStringLiteral("Reste eines abgebrochenen Speicherns wurden entfernt: %1.")
        .arg(removed.join(QStringLiteral(", ")));
}

QString removeLeftTemporaryFiles(const QString& prefix)
{
    const QFileInfo info(prefix);
    const QDir folder = info.absoluteDir();
    const QString prefixName = info.fileName();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList removed;
    for (const QString& name : names) {
        if (isOwnTemporaryName(name, prefixName) && fs::RemoveWhenUnlocked(folder.filePath(name)))
            removed << QDir::toNativeSeparators(folder.filePath(name));
    }
    return leftoverNotice(removed);
}

// A message with the notice about removed leftovers after it.
QString withNotice(const QString& message, const QString& notice)
{
    if (notice.isEmpty())
        return message;
    return message.isEmpty() ? notice : message + QLatin1Char(' ') + notice;
}

QString folderNotSyncedNotice(const QString& path)
{
    return QStringLiteral("Die neue Fassung von %1 steht im Ordner, das System konnte aber nicht bestätigen, "
                          "dass sie dauerhaft auf dem Datenträger ist: %2 Nach einem Stromausfall kann die "
                          "vorige Fassung wieder erscheinen.")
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

// The bytes of the regular file `source`, copied by the system, and synced.
bool copyAndSync(fs::Handle& handle, const QString& source)
{
    fs::Handle from;
    errno = 0;
    if (fs::OpenRegularFile(source, from) != fs::OpenForReading::Opened) {
        if (errno == 0)
            errno = EIO;  // no longer a regular file
        return false;
    }
    errno = 0;
    return fs::CopyContent(from, handle) && fs::SyncFile(handle) && handle.close();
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
    case ENAMETOOLONG:
        return QStringLiteral("Der Name %1 ist für den Datenträger zu lang.")
            .arg(QDir::toNativeSeparators(path));
    case ELOOP:
        return LinkRefusedReason(path);
    case EISDIR:
        return NotARegularFileReason(path);
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Das System hat zu viele Dateien geöffnet.");
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("Die Datei %1 wird gerade von einem anderen Programm benutzt.")
            .arg(QDir::toNativeSeparators(path));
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

QString PathWithSuffix(const QString& path, const QString& suffix, int reserved)
{
    const QFileInfo info(path);
    const int room =
        fs::LongestName(info.absolutePath()) - static_cast<int>(QFile::encodeName(suffix).size()) - reserved;
    QString name = info.fileName();
    while (!name.isEmpty() && QFile::encodeName(name).size() > room)
        name.chop(1);
    return info.absolutePath() + QLatin1Char('/') + name + suffix;
}

QString LinkRefusedReason(const QString& path)
{
    return QStringLiteral("%1 ist eine Verknüpfung auf eine andere Datei und wird nicht überschrieben.")
        .arg(QDir::toNativeSeparators(path));
}

QString WriteProtectedReason(const QString& path)
{
    return QStringLiteral("Die Datei %1 ist schreibgeschützt.").arg(QDir::toNativeSeparators(path));
}

WriteRules RulesForCopyOf(const QString& source)
{
    WriteRules rules;
    rules.accessFrom = source;
    return rules;
}

bool WriteAll(QIODevice& device, const QByteArray& bytes)
{
    return device.write(bytes) == bytes.size();
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* errorString,
                         const WriteRules& rules)
{
    return WriteFileAtomically(
        path, [&bytes](QIODevice& device) { return WriteAll(device, bytes); }, errorString, rules);
}

namespace {

// What removes the temporary files a crashed earlier write of a target left (given the prefix
// of the target's temporary names), giving the notice that names them.
using LeftoverRemoval = std::function<QString(const QString& prefix)>;

// What fills the temporary file and syncs it; false (errno set) when that fails.
using TemporaryFill = std::function<bool(fs::Handle& handle)>;

bool writeAtomically(const QString& path, const TemporaryFill& fill, QString* errorString,
                     const WriteRules& rules, const LeftoverRemoval& removeLeftovers)
{
    // The rename below replaces a link itself, never the file it points to; refusing it here
    // tells the person instead of silently turning the link into a file.
    if (!rules.followLink && fs::IsLink(path))
        return fail(errorString, LinkRefusedReason(path));
    const QFileInfo given(path);
    if (fs::NamesADevice(path) || (given.exists() && !given.isFile()))
        return fail(errorString, NotARegularFileReason(path));
    const QString target = replacedFile(path, rules);
    if (given.exists() && !fs::MayWrite(target))
        return fail(errorString, WriteProtectedReason(path));
    const QString prefix = temporaryPrefix(target);

    if (errorString)
        errorString->clear();
    const QString removed = removeLeftovers(prefix);
    errno = 0;
    TemporaryFile temporary(prefix);
    if (!temporary.isOpen())
        return fail(errorString, withNotice(WriteFailureReason(errorNumberOr(EACCES), path), removed));
    fs::TakeOverAccess(temporary.handle(), accessModel(target, rules));
    if (!fill(temporary.handle()))
        return fail(errorString, withNotice(WriteFailureReason(errorNumberOr(ENOSPC), path), removed));
    errno = 0;
    if (!temporary.replace(target))
        return fail(errorString, withNotice(WriteFailureReason(errorNumberOr(EIO), path), removed));
    errno = 0;
    // The file is in place: a write that the folder's sync could not confirm has happened, and
    // only the notice tells that it might not survive a power cut.
    const QString unconfirmed =
        fs::SyncFolder(QFileInfo(target).absolutePath()) ? QString() : folderNotSyncedNotice(path);
    if (errorString)
        *errorString = withNotice(unconfirmed, removed);
    return true;
}

}  // namespace

bool WriteFileAtomically(const QString& path, const DeviceWriter& writeTo, QString* errorString,
                         const WriteRules& rules)
{
    return writeAtomically(
        path, [&writeTo](fs::Handle& handle) { return fillAndSync(handle, writeTo); }, errorString, rules,
        removeLeftTemporaryFiles);
}

bool CopyFileAtomically(const QString& source, const QString& path, QString* errorString,
                        const WriteRules& rules)
{
    return writeAtomically(
        path, [&source](fs::Handle& handle) { return copyAndSync(handle, source); }, errorString, rules,
        removeLeftTemporaryFiles);
}

FolderWriter::FolderWriter(const QString& folder, WriteRules rules)
    : folder_(QDir(folder).absolutePath()), rules_(std::move(rules))
{
    rules_.followLink = false;
    const QDir dir(folder_);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const qsizetype mark = name.lastIndexOf(kTemporaryMark);
        if (mark >= 0 && name.size() == mark + kTemporaryMark.size() + kRandomLength)
            leftovers_[name.left(mark + kTemporaryMark.size())] << name;
        else
            existing_.insert(name);
    }
}

std::optional<QString> FolderWriter::problem() const
{
    const QFileInfo info(folder_);
    if (!info.isDir())
        return WriteFailureReason(ENOENT, QDir(folder_).filePath(QStringLiteral("x")));
    // A trial file shows what the first document would meet: no right to write, a full or
    // read-only disk.
    errno = 0;
    TemporaryFile trial(QDir(folder_).filePath(QStringLiteral("Schreibprobe") + kTemporaryMark));
    if (!trial.isOpen())
        return WriteFailureReason(errorNumberOr(EACCES), QDir(folder_).filePath(QStringLiteral("x")));
    return std::nullopt;
}

bool FolderWriter::write(const QString& fileName, const QByteArray& bytes, QString* errorString)
{
    const LeftoverRemoval fromListing = [this](const QString& prefix) {
        const auto found = leftovers_.find(QFileInfo(prefix).fileName());
        if (found == leftovers_.end())
            return QString();
        QStringList removed;
        for (const QString& name : found.value()) {
            const QString file = QDir(folder_).filePath(name);
            if (isOwnTemporaryName(name, found.key()) && fs::RemoveWhenUnlocked(file))
                removed << QDir::toNativeSeparators(file);
        }
        leftovers_.erase(found);
        return leftoverNotice(removed);
    };
    const DeviceWriter writeTo = [&bytes](QIODevice& device) { return WriteAll(device, bytes); };
    return writeAtomically(
        QDir(folder_).filePath(fileName),
        [&writeTo](fs::Handle& handle) { return fillAndSync(handle, writeTo); }, errorString, rules_,
        fromListing);
}

bool FolderWriter::existedBefore(const QString& fileName) const
{
    return existing_.contains(fileName);
}

QString ReadFailureReason(const QString& path)
{
    const QFileInfo info(path);
    // A device first: Windows' device names ("NUL") exist in every folder without being there.
    const bool device = fs::NamesADevice(path);
    if (!device && !info.exists())
        return QStringLiteral("Die Datei ist nicht vorhanden.");
    if (device || !info.isFile())
        return QStringLiteral("Das ist keine gewöhnliche Datei (ein Ordner, ein Gerät oder eine Pipe).");
    return QStringLiteral("Keine Leseberechtigung für die Datei.");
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
