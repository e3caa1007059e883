#pragma once

// "&Rückgängig: <Befehl>" (Ctrl+Z) and "&Wiederholen: <Befehl>" (Ctrl+Y) of "Bearbeiten".

#include <QString>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// The captions of the two menu entries, naming the step they take back or carry out again;
// without a step the bare "&Rückgängig" / "&Wiederholen".
QString UndoMenuCaption(const Session& session);
QString RedoMenuCaption(const Session& session);

// Both store the editor first, so values typed since the last command are the first step
// taken back. A step whose records were changed on another way is refused with a message.
void UndoLastStep(Session& session, Ui& ui);
void RedoNextStep(Session& session, Ui& ui);

}  // namespace velmora
