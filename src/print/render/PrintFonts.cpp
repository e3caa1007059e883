/*
 * Lists the bundled font folders, the one beside the executable and the one in its shared folder.
 * It then registers every .ttf file in them with Qt's font database and counts only the files Qt
 * accepts.
 */
#include "print/render/PrintFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#include "storage/ProgramFolder.h"

namespace velmora::print {

QStringList PrintFontFolders(const QString& executableFolder)
{
    return {executableFolder + QStringLiteral("/fonts"),
            SharedFolderOf(executableFolder) + QStringLiteral("/fonts")};
}

int RegisterPrintFonts(const QStringList& folders)
{
    int registered = 0;
    for (const QString& folder : folders) {
        const QDir fonts(folder);
        for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
            // addApplicationFont returns a negative id for a file it cannot load; such a file is
            // skipped and not counted.
            if (QFontDatabase::addApplicationFont(fonts.filePath(name)) >= 0)
                ++registered;
        }
    }
    return registered;
}

int RegisterShippedPrintFonts()
{
    return RegisterPrintFonts(PrintFontFolders(QCoreApplication::applicationDirPath()));
}

}  // namespace velmora::print
