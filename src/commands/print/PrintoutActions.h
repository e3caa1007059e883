#pragma once

// A printout window with a button per way of printing (the certificate windows): each button
// belongs to a group of the window ("Seite 1", ...) and runs its action when pressed. The
// window adds "Beenden", which closes it.

#include <QString>
#include <functional>
#include <vector>

namespace velmora {

struct PrintoutAction {
    QString group;    // the part of the window the button stands in; empty: the last row
    QString caption;  // the button's caption, without accelerator mark
    std::function<void()> run;
};

struct PrintoutActionsContent {
    QString caption;  // the window's caption
    QString title;    // what is printed, shown above the buttons
    std::vector<PrintoutAction> actions;
};

}  // namespace velmora
