#include "commands/PrintOptionsCommands.h"

#include "commands/SupportFileMessages.h"
#include "storage/PrintOptionsFile.h"

namespace velmora {

void LoadPrintOptions(Session& session, Ui& ui)
{
    SetDefaultPrintOptions(session.printOptions);
    const ImageRead read =
        ReadPrintOptions(session.programFolder, session.database.dataFolder, session.printOptions);
    switch (read.status) {
    case ImageReadStatus::Missing:
    case ImageReadStatus::Loaded:
        return;
    case ImageReadStatus::Unreadable:
        ui.message(MessageKind::Error,
                   read.fromDataFolder
                       ? QStringLiteral("Die Schul-Einstellungs-Datei\rkonnte nicht geöffnet werden!")
                       : QStringLiteral("Die Einstellungs-Datei\rkonnte nicht geöffnet werden!"));
        return;
    case ImageReadStatus::WrongSize:
        ui.message(MessageKind::Error,
                   DamagedImageMessage(QStringLiteral("Die Druck-Optionen-Datei"), read,
                                       sizeof(DruckOptionen),
                                       QStringLiteral("Es gelten die Standard-Druck-Optionen.")));
        return;
    }
}

bool SavePrintOptions(Session& session, Ui& ui)
{
    return ReportSettingsWrite(ui, WritePrintOptions(session.programFolder, session.printOptions));
}

}  // namespace velmora
