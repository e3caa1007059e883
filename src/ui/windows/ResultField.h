#pragma once

// A read-only field that shows one number text of a result window.

#include <QLineEdit>

namespace velmora {

// Wide enough for `characters` digits; the text sits at the right as numbers do. The field
// takes the focus so that its text can be selected and copied; unlike MakeReadOnlyLine
// (ui/editor/FieldWidgets.h) it stays in the tab order.
QLineEdit* MakeResultField(const QString& objectName, const QString& text, QWidget* parent,
                           int characters = 8);

}  // namespace velmora
