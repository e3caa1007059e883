#pragma once

// Names for screen readers where Qt finds none: a control takes the text of the label that
// names it (wherever the label stands in its window, not only beside it), the line and the list
// of a combo box take the box's name, and a control without either is called by its hint.
// Installed on the application, AccessibleNaming names the controls of every window when the
// window is shown.

#include <QObject>

class QWidget;

namespace velmora {

void NameControls(QWidget& window);

class AccessibleNaming : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace velmora
