/*
 * Loads and saves the session's print options and reports the outcome of each file access through
 * the Ui.
 */
#include "commands/PrintOptionsCommands.h"

#include "commands/SupportFileMessages.h"
#include "storage/PrintOptionsFile.h"

namespace velmora {

void LoadPrintOptions(Session& session, Ui& ui)
{
    // The defaults are set first so that a failed read leaves the standard options in place, as
    // the report's fallback text says.
    SetDefaultPrintOptions(session.printOptions);
    const ImageRead read =
        ReadPrintOptions(session.programFolder, session.database.dataFolder, session.printOptions);
    ReportSettingsRead(ui, read, QStringLiteral("Die Druck-Optionen-Datei"), sizeof(DruckOptionen),
                       QStringLiteral("Es gelten die Standard-Druck-Optionen."));
}

bool SavePrintOptions(Session& session, Ui& ui)
{
    return ReportSettingsWrite(ui, WritePrintOptions(session.programFolder, session.printOptions));
}

}  // namespace velmora
