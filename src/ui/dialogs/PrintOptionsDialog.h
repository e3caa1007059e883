#pragma once

// "Druck-Optionen": three pages of print options and the margin grid. The widgets only carry
// PrintOptionsFields; commands/print/PrintOptionsForm does the rest.

#include <QDialog>
#include <array>

#include "commands/print/PrintOptionsForm.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QTabWidget;

namespace velmora {

class PrintOptionsDialog : public QDialog {
    Q_OBJECT

public:
    PrintOptionsDialog(Session& session, Ui& ui, QWidget* parent = nullptr);

    QTabWidget* pages() const { return pages_; }

private:
    QWidget* generalPage();
    QWidget* certificatePage();
    QWidget* marginPage();
    void show(const PrintOptionsFields& fields);
    PrintOptionsFields fields() const;
    void finish();

    Session& session_;
    Ui& ui_;
    QTabWidget* pages_ = nullptr;
    std::array<QCheckBox*, kPrintOptionFlagCount> flags_{};
    QButtonGroup* paperFeed_ = nullptr;
    QButtonGroup* leavingSort_ = nullptr;
    QLineEdit* certificateDate_ = nullptr;
    std::array<QLineEdit*, kMarginFieldCount> margins_{};
};

}  // namespace velmora
