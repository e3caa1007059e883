#pragma once

// "Programm-Einstellungen Velmora": a check box per program option and the test alarm
// threshold. The widgets only carry ProgramSettingsFields; the commands do the rest.

#include <QDialog>
#include <array>

#include "commands/settings/SettingsCommands.h"

class QCheckBox;
class QComboBox;

namespace velmora {

class ProgramSettingsDialog : public QDialog {
    Q_OBJECT

public:
    // Stores the editor and shows the settings of `session`.
    ProgramSettingsDialog(Session& session, Ui& ui, QWidget* parent = nullptr);

private:
    void finish();
    ProgramSettingsFields fields() const;

    Session& session_;
    Ui& ui_;
    std::array<QCheckBox*, kProgramSettingsOptionCount> options_{};
    QComboBox* threshold_ = nullptr;
};

}  // namespace velmora
