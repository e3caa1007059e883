/*
 * Keeps the session's Abitur definitions in step with their file in the program folder and backs
 * the "Abitureinstellungen" dialog. Loading starts from the defaults and reads the file over them;
 * the dialog shows and edits only the minimum weekly hours, saves through SaveAbiturDefinitions,
 * and its restore command resets memory and deletes the file. Both dialog commands ask Ui to
 * refresh the views.
 */
#include "commands/settings/AbiturSettingsCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "commands/editor/NumberField.h"
#include "commands/session/SupportFileMessages.h"
#include "data/Defaults.h"
#include "storage/AbiturDefinitionsFile.h"

namespace velmora {

void LoadAbiturDefinitions(Session& session, Ui& ui)
{
    // Defaults go in first, so a missing file, which is not reported, leaves the standard
    // definition rather than whatever the session held before.
    SetDefaultAbiturDefinitions(session.definitions);
    const ImageRead read = ReadAbiturDefinitions(session.programFolder, session.definitions);
    switch (read.status) {
    case ImageReadStatus::Missing:
    case ImageReadStatus::Loaded:
        return;
    case ImageReadStatus::Unreadable:
        ui.message(MessageKind::Error, QStringLiteral("Die Abitur-Definitions-Datei\r") + read.path +
                                           QStringLiteral("\rkonnte nicht geöffnet werden!\r\r"
                                                          "Es gilt die Standard-Abitur-Definition."));
        return;
    case ImageReadStatus::WrongSize:
        ui.message(MessageKind::Error,
                   DamagedImageMessage(QStringLiteral("Die Abitur-Definitions-Datei"), read,
                                       sizeof(AbiturDefinitions),
                                       QStringLiteral("Es gilt die Standard-Abitur-Definition.")));
        return;
    }
}

bool SaveAbiturDefinitions(Session& session, Ui& ui, const QDate& today)
{
    // The description is rewritten on every save, so the file carries the reserve name and the
    // date of its latest save.
    session.definitions.AbiDefBeschreibung.set(AbiturDescription(session.schoolIdentity.NameReserve, today));
    return ReportImageWrite(ui, WriteAbiturDefinitions(session.programFolder, session.definitions));
}

QString ShowAbiturSettings(const Session& session)
{
    return QString::number(session.definitions.MindestWochenstunden);
}

bool SaveAbiturSettings(Session& session, Ui& ui, const QString& minimumWeeklyHours, const QDate& today)
{
    // ReadWordField shows the message for an entry that is not a number; on failure nothing is
    // stored or written.
    const std::optional<Word> hours = ReadWordField(minimumWeeklyHours, ui);
    if (!hours)
        return false;
    session.definitions.MindestWochenstunden = *hours;
    // SaveAbiturDefinitions reports a failed write itself; once the field is valid this command
    // returns true either way.
    SaveAbiturDefinitions(session, ui, today);
    ui.refreshViews();
    return true;
}

QString RestoreStandardAbiturSettings(Session& session, Ui& ui)
{
    SetDefaultAbiturDefinitions(session.definitions);
    const QString path = session.programFile(kAbiturDefinitionsFile);
    // A file that is absent needs no deletion; one that cannot be removed is reported, and its
    // contents apply again after the next start even though the defaults are in memory now.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        ui.message(MessageKind::Error,
                   QStringLiteral("Die Datei\r") + QDir::toNativeSeparators(path) +
                       QStringLiteral("\rkonnte nicht gelöscht werden!\r\r"
                                      "Nach dem nächsten Programmstart gilt wieder ihr Inhalt."));
    }
    ui.refreshViews();
    return ShowAbiturSettings(session);
}

}  // namespace velmora
