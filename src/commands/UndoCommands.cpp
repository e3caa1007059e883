/*
 * The menu captions and the commands of undo and redo over the session's UndoStack. Each command
 * runs inside a CommandScope and warns when the stack refused its step.
 */
#include "commands/UndoCommands.h"

#include "commands/CommandScope.h"

namespace velmora {

namespace {

const QString kOutOfStep = QStringLiteral(
    "Der Schritt kann nicht ausgeführt werden,\rweil die Daten inzwischen auf anderem Weg geändert "
    "wurden!\r\rDie Liste der rückgängig zu machenden Befehle wurde gelöscht.");

QString menuCaption(const QString& command, const QString& step)
{
    // With no step to name, for example when nothing can be undone, the caption is the bare
    // command with its accelerator.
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

void UndoLastStep(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    // With nothing to undo no message appears. A false from undo means the records changed outside
    // any step, and the stack is now empty, as kOutOfStep tells.
    if (session.undo.canUndo() && !session.undo.undo(session.database))
        ui.message(MessageKind::Warning, kOutOfStep);
}

void RedoNextStep(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    if (session.undo.canRedo() && !session.undo.redo(session.database))
        ui.message(MessageKind::Warning, kOutOfStep);
}

}  // namespace velmora
