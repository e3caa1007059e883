#pragma once

// Work that goes on while the person works on: the backups written beside a file just opened.

#include <QString>
#include <functional>

namespace velmora {

class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;

    // Runs `work` beside the window, `label` in the status bar meanwhile; the text `work`
    // returns, unless it is empty, is shown as an error once it has ended. `work` reads and
    // writes only what it was given. Work run earlier ends first.
    virtual void runInBackground(const QString& label, std::function<QString()> work) = 0;
    // Waits until the work run in the background has ended and shows its message: before a
    // command writes what that work reads, or the program ends.
    virtual void waitForBackground() = 0;
};

}  // namespace velmora
