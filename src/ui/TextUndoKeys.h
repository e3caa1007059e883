#pragma once

// Strg+Z and Strg+Y with both meanings, as editors have them: while the text field with the
// focus has typing of its own to take back (or to do again), the field does it; otherwise the
// keys reach the menu's "Rückgängig" and "Wiederholen" of the last command.

#include <QObject>

namespace velmora {

class TextUndoKeys : public QObject {
public:
    // Watches the key events of every widget of the application.
    explicit TextUndoKeys(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace velmora
