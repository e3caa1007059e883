/*
 * Runs the start-up loading of the support files into a session as a fixed chain of steps, each
 * handed to the settings, print and template commands. The folders are checked first, the settings
 * files are read before the lists and the catalogue, and the template comes last.
 */
#include "commands/session/SupportFiles.h"

#include <QFileInfo>

#include "commands/database/TemplateCommands.h"
#include "commands/print/PrintOptionsCommands.h"
#include "commands/settings/AbiturSettingsCommands.h"
#include "commands/settings/CatalogueCommands.h"
#include "commands/settings/SchoolListCommands.h"
#include "commands/settings/SettingsCommands.h"
#include "data/NewRecord.h"
#include "storage/FileIo.h"

namespace velmora {

void CheckSupportFolders(Session& session, Ui& ui)
{
    // An empty data folder falls back to the program folder before either is checked, so the
    // second check never tests an empty path.
    if (session.database.dataFolder.isEmpty())
        session.database.dataFolder = session.programFolder;
    // A folder that is not a directory is only reported as information; loading goes on
    // regardless.
    if (!QFileInfo(session.programFolder).isDir()) {
        ui.message(
            MessageKind::Information,
            QStringLiteral("Problem beim Zugriff auf das Programmverzeichnis:\r") + session.programFolder +
                QStringLiteral("\r") +
                QStringLiteral("Eventuell können bestimmte Unterstützungs-Dateien nicht benutzt werden!"));
    }
    if (!QFileInfo(session.database.dataFolder).isDir()) {
        ui.message(MessageKind::Information,
                   QStringLiteral("Problem beim Zugriff auf das aktuelle Datenverzeichnis:\r") +
                       session.database.dataFolder + QStringLiteral("\r") +
                       QStringLiteral("Eventuell können bestimmte Daten-Dateien nicht benutzt werden!"));
    }
}

void LoadSettingsFiles(Session& session, Ui& ui)
{
    LoadSchoolSettings(session, ui);
    LoadSchoolIdentity(session, ui);
    LoadAbiturDefinitions(session, ui);
    LoadProgramSettings(session, ui);
    LoadPrintOptions(session, ui);
}

void LoadListsAndCatalogue(Session& session, Ui& ui)
{
    // Runs after LoadSettingsFiles because RebuildCatalogue reads session.schoolSettings for the
    // special-school adjustments.
    LoadSchoolLists(session, ui);
    RebuildCatalogue(session, ui);
}

void LoadSupportFiles(Session& session, Ui& ui)
{
    CheckSupportFolders(session, ui);
    LoadSettingsFiles(session, ui);
    LoadListsAndCatalogue(session, ui);
    LoadTemplate(session, ui);
}

}  // namespace velmora
