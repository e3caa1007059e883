/*
 * Wraps a command that can be undone. The constructor stores the editor and takes a snapshot of
 * the database. The destructor turns the difference into an undo step and refreshes the views
 * unless told not to.
 */
#include "commands/CommandScope.h"

namespace velmora {

CommandScope::CommandScope(Session& session, Ui& ui, QString caption)
    : ui_(ui), session_(&session), caption_(std::move(caption))
{
    ui_.storeEditor();
    snapshot_.emplace(session.database);
}

CommandScope::~CommandScope()
{
    if (session_)
        RecordUndoStep(*session_, *snapshot_, caption_);
    if (refresh_)
        ui_.refreshViews();
}

void RecordUndoStep(Session& session, const DatabaseSnapshot& snapshot, const QString& caption)
{
    StudentDatabase& database = session.database;
    if (std::optional<UndoStep> step = snapshot.stepTo(database, caption))
        session.undo.push(std::move(*step), database, snapshot.wasDirty());
    else
        database.dirty = snapshot.wasDirty();  // a command that changed nothing leaves the marker
}

// Example: " &Neu " becomes "Neu".
QString StepCaption(const QString& menuCaption)
{
    QString caption = menuCaption.trimmed();
    caption.remove(QLatin1Char('&'));
    return caption;
}

}  // namespace velmora
