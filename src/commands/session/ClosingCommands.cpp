#include "commands/session/ClosingCommands.h"

namespace velmora {

namespace {

const QString kEndQuestion = QStringLiteral("Wollen Sie das Programm \"Velmora\" jetzt beenden?");
const QString kSaveQuestion =
    QStringLiteral("Die Daten wurden geändert!\r\rSollen die Änderungen gespeichert werden?");
const QString kSaveFailedQuestion =
    QStringLiteral("Die Daten konnten NICHT gespeichert werden!\r\r"
                   "Sollen die Daten unter einem anderen Namen gespeichert werden?\r"
                   "(Bei \"Nein\" wird das Programm ohne Speichern beendet.)");

// The buttons of the questions on the way out; "Abbrechen" is the escape button.
const QStringList kYesNoCancel = {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")};
enum Answer { Yes = 0, No = 1 };

// True when the program may end: the data are saved, or the person chose to end without saving
// after a failed save. False when anything on the way was cancelled.
bool saveChangedData(Session& session, Ui& ui, const ClosingSteps& steps)
{
    bool underNewName = session.database.fileName == kUnnamedFileName;
    for (;;) {
        const SaveCommand& save = underNewName ? steps.saveDatabaseAs : steps.saveDatabase;
        switch (save(session, ui)) {
        case SaveOutcome::Saved:
            return true;
        case SaveOutcome::Cancelled:
            // Unsaved data would survive only in the safety copy that the next end overwrites.
            return false;
        case SaveOutcome::Failed:
            break;
        }
        const int answer = ui.choose(MessageKind::Warning, kSaveFailedQuestion, kYesNoCancel, Yes);
        if (answer == No)
            return true;
        if (answer != Yes)
            return false;
        underNewName = true;
    }
}

}  // namespace

bool CloseRequested(Session& session, Ui& ui, const ClosingSteps& steps)
{
    if (!ui.ask(MessageKind::Confirmation, kEndQuestion))
        return false;
    // What was typed into the editor since the last command belongs to the data as well.
    ui.storeEditor();
    if (session.templateChanged)
        steps.writeTemplate(session, ui);
    if (session.database.dirty()) {
        const int answer = ui.choose(MessageKind::Warning, kSaveQuestion, kYesNoCancel, Yes);
        if (answer != Yes && answer != No)
            return false;
        if (answer == Yes && !saveChangedData(session, ui, steps))
            return false;
    }
    steps.writeSafetyCopy(session, ui);
    // The backups of the file opened last are complete, or their failure told, before the end.
    ui.waitForBackground();
    return true;
}

}  // namespace velmora
