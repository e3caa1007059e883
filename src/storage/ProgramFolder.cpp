#include "storage/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifndef VELMORA_SHARED_FOLDER
#define VELMORA_SHARED_FOLDER "../share/velmora"
#endif

namespace velmora {

namespace {

QString withTrailingSlash(const QString& folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

// Whether files can be made in the folder: tried, as permissions alone do not tell (access
// lists, a write-protected medium, a folder under "Programme").
bool canWriteIn(const QString& folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.velmora-XXXXXX"));
    return probe.open();
}

// Makes the user's folder and copies the shared defaults (if any) into it; a default that cannot
// be copied is left to the built-in defaults.
void makeUserFolder(const QString& userFolder, const QString& sharedFolder)
{
    if (!QDir().mkpath(userFolder) || sharedFolder.isEmpty())
        return;
    const QDir shared(sharedFolder);
    for (const QString& name : shared.entryList(QDir::Files | QDir::Readable))
        QFile::copy(shared.filePath(name), QDir(userFolder).filePath(name));
}

QString userFolder()
{
#ifdef Q_OS_WIN
    // The roaming application data, which follows the user from PC to PC in a school network.
    const QString roaming = qEnvironmentVariable("APPDATA");
    if (!roaming.isEmpty())
        return QDir::fromNativeSeparators(roaming) + QStringLiteral("/Velmora");
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/velmora");
}

}  // namespace

QString SharedFolderOf(const QString& executableFolder)
{
    return QDir::cleanPath(executableFolder + QLatin1Char('/') + QStringLiteral(VELMORA_SHARED_FOLDER));
}

QString ResolveProgramFolder(const ProgramFolderPlaces& places)
{
    if (!places.given.isEmpty())
        return withTrailingSlash(places.given);
    const QString shared = SharedFolderOf(places.executableFolder);
    const bool installed = QFileInfo(shared).isDir();
    if (!installed && canWriteIn(places.executableFolder))
        return withTrailingSlash(places.executableFolder);
    if (!QFileInfo::exists(places.userFolder))
        makeUserFolder(places.userFolder, installed ? shared : QString());
    return withTrailingSlash(places.userFolder);
}

QString ProgramFolderOfRunningProgram(const QString& given)
{
    ProgramFolderPlaces places;
    places.given = given.isEmpty() ? qEnvironmentVariable("VELMORA_HOME") : given;
    places.executableFolder = QCoreApplication::applicationDirPath();
    places.userFolder = userFolder();
    return ResolveProgramFolder(places);
}

}  // namespace velmora
