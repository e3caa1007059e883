#pragma once

// The port through which commands talk to the person, in small interfaces: messages and
// questions, file and folder choice, progress, printing, the editor and its views, one request
// to show a window (commands/port/WindowContent.h) and work in the background. Every function
// is pure: the Qt side (ui/QtUi), the scripted Ui of the tests and the headless Ui of
// velmora-tool and the benchmarks (commands/port/HeadlessUi) each implement all of them.

#include "commands/port/BackgroundWork.h"
#include "commands/port/FileChoice.h"
#include "commands/port/Messages.h"
#include "commands/port/Printing.h"
#include "commands/port/ProgressDisplay.h"

namespace velmora {

struct WindowContent;

// The editor and the views around it. Commands store the editor into the current record
// before they work and ask for the views to be refreshed afterwards; a short confirmation of
// what a command did ("... gespeichert") goes to the status bar.
class EditorViews {
public:
    virtual ~EditorViews() = default;
    virtual void storeEditor() = 0;
    virtual void refreshViews() = 0;
    virtual void showStatus(const QString& text) = 0;
};

// The result windows, shown modally.
class WindowDisplay {
public:
    virtual ~WindowDisplay() = default;
    virtual void show(const WindowContent& window) = 0;
};

class Ui : public Messages,
           public FileChoice,
           public ProgressDisplay,
           public Printing,
           public EditorViews,
           public WindowDisplay,
           public BackgroundWork {};

}  // namespace velmora
