/*
 * Loads the print options at start-up and saves them, reporting problems through the Ui.
 */
#include "commands/print/PrintOptionsCommands.h"

#include "commands/session/SupportFileMessages.h"
#include "commands/settings/SettingsRanges.h"
#include "storage/PrintOptionsFile.h"

namespace velmora {

void LoadPrintOptions(Session& session, Ui& ui)
{
    SetDefaultPrintOptions(session.printOptions);
    // The file is read into a copy, so a failed read cannot touch the defaults already in the
    // session. TakeSettingsImage decides, from the read result and the range check, whether the
    // copy replaces them.
    DruckOptionen stored = session.printOptions;
    const ImageRead read = ReadPrintOptions(session.programFolder, session.database.dataFolder, stored);
    TakeSettingsImage(ui, read, stored, session.printOptions, PrintOptionsOutOfRange,
                      QStringLiteral("Die Druck-Optionen-Datei"),
                      QStringLiteral("Es gelten die Standard-Druck-Optionen."));
}

bool SavePrintOptions(Session& session, Ui& ui)
{
    return ReportSettingsWrite(ui, WritePrintOptions(session.programFolder, session.printOptions));
}

}  // namespace velmora
