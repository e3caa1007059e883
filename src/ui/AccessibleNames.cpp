/*
 * Names a window's controls for screen readers in four passes. Each pass names only controls that
 * still have no name, so earlier passes win, and so do names set elsewhere. The passes are: a
 * label's buddy from the label's text, any focusable control from the first line of its tool tip,
 * tab widgets with a fixed word, and a combo box's line edit and list from the box's own name.
 * AccessibleNaming runs this each time a top-level window receives a Show event.
 */
#include "ui/AccessibleNames.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>

namespace velmora {

namespace {

// "&Geburtsdatum:" as a screen reader says it: "Geburtsdatum".
QString spoken(QString caption)
{
    // A double '&&' is parked as \x01 while the single markers are removed. "Daten && &Noten:"
    // becomes "Daten & Noten" once the trailing colon is cut.
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

void nameIfSilent(QWidget* widget, const QString& name)
{
    if (widget && widget->accessibleName().isEmpty() && !name.isEmpty())
        widget->setAccessibleName(name);
}

}  // namespace

void NameControls(QWidget& window)
{
    for (const QLabel* label : window.findChildren<QLabel*>())
        nameIfSilent(label->buddy(), spoken(label->text()));
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus)
            nameIfSilent(widget, widget->toolTip().section(QLatin1Char('\n'), 0, 0));
    }
    for (QTabWidget* pages : window.findChildren<QTabWidget*>())
        nameIfSilent(pages, QStringLiteral("Seiten"));
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        // By this point the box may have taken its name from a label or a tool tip in the passes
        // above. A box that is not editable hands over a null line edit, which nameIfSilent skips.
        nameIfSilent(box->lineEdit(), box->accessibleName());
        nameIfSilent(box->view(), box->accessibleName());
    }
}

bool AccessibleNaming::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow())
            NameControls(*window);
    }
    // The event still goes on to the base class, so the window is shown as usual.
    return QObject::eventFilter(watched, event);
}

}  // namespace velmora
