#pragma once

// "Abitureinstellungen": the required weekly hours per semester, saved to the Abitur
// definitions, or the standard definition restored.

#include <QDialog>

#include "commands/settings/AbiturSettingsCommands.h"

class QLineEdit;

namespace velmora {

class AbiturSettingsDialog : public QDialog {
    Q_OBJECT

public:
    AbiturSettingsDialog(Session& session, Ui& ui, QWidget* parent = nullptr);

private:
    void save();
    void restoreStandard();

    Session& session_;
    Ui& ui_;
    QLineEdit* weeklyHours_ = nullptr;
};

}  // namespace velmora
