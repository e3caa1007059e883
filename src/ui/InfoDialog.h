#pragma once

// "Programm-Informationen": title, version and edition of the program.

#include <QDialog>

namespace velmora {

class InfoDialog : public QDialog {
public:
    explicit InfoDialog(QWidget* parent = nullptr);
};

}  // namespace velmora
