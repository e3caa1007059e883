#pragma once

// What the desktop program sets up before its first window: its name and Qt's own German
// texts for the standard dialogs and buttons.

class QApplication;
class QTranslator;

namespace velmora {

// Names the application "Velmora" without a display name: the desktop would append one to
// every window title. Installs Qt's German translations; returns them (owned by `app`), or
// nullptr when they are not installed.
QTranslator* SetUpApplication(QApplication& app);

}  // namespace velmora
