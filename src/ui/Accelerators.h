#pragma once

// Accelerators ("&Kopieren": Alt+K) for captions that have none: every menu item and button of
// the program can be reached from the keyboard, none sharing its letter with another of the
// same menu or window. Captions that carry an accelerator keep it.

#include <QString>

#include <QList>

class QAbstractButton;
class QMenu;
class QWidget;

namespace velmora {

// The accelerator of a caption in lower case ("Seiten&breite": 'b'); a null QChar without one.
QChar AcceleratorOf(const QString& caption);

// `caption` with an accelerator on a letter that is not in `taken` (the first letter of a word
// before the others), which then joins `taken`. Unchanged when it has one (its letter joins
// `taken`) or when every letter is taken.
QString WithFreeAccelerator(const QString& caption, QString& taken);

// Every item of `menu` without an accelerator gets a free one (submenus are menus of their own).
void CompleteAccelerators(QMenu& menu);

// The accelerators the buttons, labels and group boxes inside `widget` carry.
QString AcceleratorsIn(const QWidget& widget);

// Gives each button of `buttons` that shows a caption without accelerator a letter not in
// `taken`; returns `taken` with every letter the buttons now carry.
QString CompleteAccelerators(const QList<QAbstractButton*>& buttons, QString taken);

}  // namespace velmora
