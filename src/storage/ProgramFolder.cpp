#include "storage/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

// Makes the user's folder and copies the shared defaults into it; a default that cannot be
// copied is left to the built-in defaults.
void makeUserFolder(const QString& userFolder, const QString& sharedFolder)
{
    if (!QDir().mkpath(userFolder))
        return;
    const QDir shared(sharedFolder);
    for (const QString& name : shared.entryList(QDir::Files | QDir::Readable))
        QFile::copy(shared.filePath(name), QDir(userFolder).filePath(name));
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
    if (!QFileInfo(shared).isDir())
        return withTrailingSlash(places.executableFolder);
    if (!QFileInfo::exists(places.userFolder))
        makeUserFolder(places.userFolder, shared);
    return withTrailingSlash(places.userFolder);
}

QString ProgramFolderOfRunningProgram(const QString& given)
{
    ProgramFolderPlaces places;
    places.given = given.isEmpty() ? qEnvironmentVariable("VELMORA_HOME") : given;
    places.executableFolder = QCoreApplication::applicationDirPath();
    places.userFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/velmora");
    return ResolveProgramFolder(places);
}

}  // namespace velmora
