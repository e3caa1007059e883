#pragma once

// Pieces the settings and list dialogs share: the button row and the warning line.

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace velmora {

// A push button of a dialog's button row; `caption` keeps the program's text, `&` marks the
// accelerator. Buttons are not default unless a dialog says so, so Return does not close a
// dialog by surprise.
QPushButton* MakeDialogButton(const QString& caption, const QString& objectName, QWidget* parent);

// The row of buttons at the bottom of a dialog: `left` at the left edge, `right` at the right.
QHBoxLayout* MakeButtonRow(std::initializer_list<QPushButton*> left,
                           std::initializer_list<QPushButton*> right);

// Gives every button, check box and buddied label of `dialog` that has no accelerator yet one
// that no other control uses (WithFreeAccelerator). Captions keep their letters.
void AssignAccelerators(QWidget* dialog);

// A bold red line that warns before changes at one's own risk.
QLabel* MakeWarningLine(const QString& text, QWidget* parent);

}  // namespace velmora
