#pragma once

// The window of a printout with several ways of printing (the FHR certificate): a group box
// per part with its buttons, the buttons of the whole job below them, and "Beenden".

#include <QDialog>

#include "commands/print/PrintoutActions.h"

namespace velmora {

class PrintoutActionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit PrintoutActionsDialog(const PrintoutActionsContent& window, QWidget* parent = nullptr);

private:
    PrintoutActionsContent window_;
};

}  // namespace velmora
