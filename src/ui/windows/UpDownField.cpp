/*
 * Joins a read-only QLineEdit with two arrow buttons and turns arrow clicks, the Up and Down keys
 * in the text and wheel turns over the text into one stepped signal, +1 or -1. The widget never
 * changes its own text: a listener handles stepped and writes the new value back with setText. The
 * focus goes to the line edit through the focus proxy, and the buttons never take it.
 */
#include "ui/windows/UpDownField.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace velmora {

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, const QString& objectName, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setArrowType(arrow);
    // While an arrow is held down, auto-repeat emits clicked again and again, and each click is
    // one step.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);  // the keys work on the text
    // Each button is 16 by 11 pixels, so the two stack into a column 22 pixels high with no
    // spacing.
    button->setFixedSize(16, 11);
    return button;
}

}  // namespace

UpDownField::UpDownField(const QString& objectName, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    field_ = new QLineEdit(this);
    field_->setObjectName(objectName + QStringLiteral("Text"));
    field_->setReadOnly(true);
    field_->setAlignment(Qt::AlignRight);
    // Wide enough for four digits plus 16.
    field_->setFixedWidth(field_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    // The filter on the line edit is what sends its key and wheel events to eventFilter.
    field_->installEventFilter(this);
    up_ = arrowButton(Qt::UpArrow, objectName + QStringLiteral("Auf"), this);
    down_ = arrowButton(Qt::DownArrow, objectName + QStringLiteral("Ab"), this);
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(-1); });

    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(up_);
    arrows->addWidget(down_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(field_);
    layout->addLayout(arrows);
    // Focusing the widget focuses the text, where the arrow keys are caught.
    setFocusProxy(field_);
}

void UpDownField::setText(const QString& text)
{
    field_->setText(text);
}

QString UpDownField::text() const
{
    return field_->text();
}

bool UpDownField::eventFilter(QObject* watched, QEvent* event)
{
    // While the widget is disabled, keys and wheel events go on unchanged and no step is emitted.
    if (watched == field_ && isEnabled()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                emit stepped(key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        } else if (event->type() == QEvent::Wheel) {
            // Only the vertical turn counts, and any nonzero amount is one step: 120 gives +1 and
            // -240 gives -1. A purely horizontal turn is passed on.
            const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
            if (delta != 0) {
                emit stepped(delta > 0 ? 1 : -1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velmora
