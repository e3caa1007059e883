/*
 * Implements the command scope. The constructor stores the editor and starts the database's record
 * of changes. The destructor turns the recorded changes into one undo step, or restores the dirty
 * flag, and then refreshes the views.
 */
#include "commands/session/CommandScope.h"

namespace velmora {

CommandScope::CommandScope(Session& session, Ui& ui, QString caption)
    : ui_(ui), session_(&session), caption_(std::move(caption))
{
    ui_.storeEditor();
    wasDirty_ = session.database.dirty();
    session.database.beginChanges();
}

CommandScope::~CommandScope()
{
    if (session_) {
        StudentDatabase& database = session_->database;
        if (std::optional<ChangeSet> changes = database.takeChanges())
            session_->undo.push({caption_, std::move(*changes)}, database, wasDirty_);
        else if (!database.recordingChanges())
            database.setDirty(wasDirty_);  // a command that changed nothing leaves the marker
    }
    if (refresh_)
        ui_.refreshViews();
}

QString StepCaption(const QString& menuCaption)
{
    QString caption = menuCaption.trimmed();
    // For example, " &Testen " becomes "Testen".
    caption.remove(QLatin1Char('&'));
    return caption;
}

}  // namespace velmora
