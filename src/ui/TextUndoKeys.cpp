#include "ui/TextUndoKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>

namespace velmora {

namespace {

enum class UndoKey { None, Undo, Redo };

UndoKey undoKeyOf(const QKeyEvent& key)
{
    if (key.matches(QKeySequence::Undo))
        return UndoKey::Undo;
    const QKeyCombination pressed = key.keyCombination();
    if (key.matches(QKeySequence::Redo) || pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Y))
        return UndoKey::Redo;
    return UndoKey::None;
}

// Whether the text field has typing of its own for the key; nothing for other widgets.
std::optional<bool> fieldHasOwnStep(QObject* widget, UndoKey key)
{
    // An editable selection list hands its keys to its line.
    if (const auto* box = qobject_cast<QComboBox*>(widget); box && box->lineEdit())
        widget = box->lineEdit();
    if (const auto* line = qobject_cast<QLineEdit*>(widget))
        return key == UndoKey::Undo ? line->isUndoAvailable() : line->isRedoAvailable();
    if (const auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        const QTextDocument* document = text->document();
        return key == UndoKey::Undo ? document->isUndoAvailable() : document->isRedoAvailable();
    }
    return std::nullopt;
}

}  // namespace

TextUndoKeys::TextUndoKeys(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool TextUndoKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const UndoKey key = undoKeyOf(*static_cast<QKeyEvent*>(event));
    if (key == UndoKey::None)
        return false;
    const std::optional<bool> ownStep = fieldHasOwnStep(watched, key);
    if (!ownStep || *ownStep)
        return false;
    // The field has nothing to take back: it does not claim the key, the shortcut fires.
    event->ignore();
    return true;
}

}  // namespace velmora
