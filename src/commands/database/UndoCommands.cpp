/*
 * Builds the captions of the undo and redo menu entries and runs both commands on session.undo
 * inside a CommandScope. When the stack refuses a step, a warning says the list of steps was
 * cleared.
 */
#include "commands/database/UndoCommands.h"

#include "commands/session/CommandScope.h"

namespace velmora {

namespace {

const QString kOutOfStep = QStringLiteral(
    "Der Schritt kann nicht ausgeführt werden,\rweil die Daten inzwischen auf anderem Weg geändert "
    "wurden!\r\rDie Liste der rückgängig zu machenden Befehle wurde gelöscht.");

QString menuCaption(const QString& command, const QString& step)
{
    // Example: an empty step gives "&Rückgängig"; the step "Sortieren: nach Name aufsteigend
    // (A-->Z)" gives "&Rückgängig: Sortieren: nach Name aufsteigend (A-->Z)".
    return step.isEmpty() ? command : command + QStringLiteral(": ") + step;
}

}  // namespace

QString UndoMenuCaption(const Session& session)
{
    return menuCaption(QStringLiteral("&Rückgängig"), session.undo.undoCaption());
}

QString RedoMenuCaption(const Session& session)
{
    return menuCaption(QStringLiteral("&Wiederholen"), session.undo.redoCaption());
}

namespace {

// Undo or redo as a command: a step that cannot be carried out is reported.
void moveThroughSteps(Session& session, Ui& ui, bool possible, bool (UndoStack::*move)(StudentDatabase&))
{
    CommandScope scope(ui);
    // The step is taken through the member pointer, undo or redo. The warning appears only when a
    // possible step failed, in which case the stack has already emptied itself.
    if (possible && !(session.undo.*move)(session.database))
        ui.message(MessageKind::Warning, kOutOfStep);
}

}  // namespace

void UndoLastStep(Session& session, Ui& ui)
{
    // canUndo is passed as `possible`, because undo also returns false when there is nothing to
    // undo. Without this check, an idle press would show the warning.
    moveThroughSteps(session, ui, session.undo.canUndo(), &UndoStack::undo);
}

void RedoNextStep(Session& session, Ui& ui)
{
    moveThroughSteps(session, ui, session.undo.canRedo(), &UndoStack::redo);
}

}  // namespace velmora
