#pragma once

// A message too long for a message box on the screen (the closing list of a group run over a
// whole cohort, say): the icon, the text in a read-only field that scrolls and can be copied,
// and "OK". It opens as large as the text where the screen allows.

#include <QDialog>
#include <QMessageBox>

namespace velmora {

class LongMessageDialog : public QDialog {
    Q_OBJECT

public:
    LongMessageDialog(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent);
};

// True when a message box holding `box`'s text would be taller than its screen allows.
bool TallerThanScreen(const QMessageBox& box);

}  // namespace velmora
