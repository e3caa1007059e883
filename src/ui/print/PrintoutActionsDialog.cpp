/*
 * Builds a printout window from a PrintoutActionsContent, which is copied into window_. Actions
 * that have a group go into group boxes in a row. Actions without a group go into the bottom row,
 * followed by "Beenden". Each button calls its action's run callback.
 */
#include "ui/print/PrintoutActionsDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The "&" makes the caption's first character the mnemonic. The object name is "group/caption", or
// the caption alone when there is no group. The callback is copied into the connection.
QPushButton* actionButton(const PrintoutAction& action, QWidget* parent)
{
    auto* button = new QPushButton(QStringLiteral("&") + action.caption, parent);
    button->setObjectName(action.group.isEmpty() ? action.caption
                                                 : action.group + QLatin1Char('/') + action.caption);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, parent, [run = action.run] { run(); });
    return button;
}

}  // namespace

PrintoutActionsDialog::PrintoutActionsDialog(const PrintoutActionsContent& window, QWidget* parent)
    : QDialog(parent), window_(window)
{
    setObjectName(QStringLiteral("Ausdruck"));
    setWindowTitle(window_.caption);

    auto* layout = new QVBoxLayout(this);
    auto* what = new QLabel(window_.title, this);
    what->setObjectName(QStringLiteral("Ausdruckname"));
    what->setWordWrap(true);
    layout->addWidget(what);

    auto* groups = new QHBoxLayout;
    auto* whole = new QHBoxLayout;
    QGroupBox* current = nullptr;
    QVBoxLayout* buttons = nullptr;
    for (const PrintoutAction& action : window_.actions) {
        // Ungrouped actions join the bottom row in their list order, whatever group actions come
        // between them.
        if (action.group.isEmpty()) {
            whole->addWidget(actionButton(action, this));
            continue;
        }
        // Only consecutive actions with the same group share a box, so the group order A, B, A
        // gives three boxes.
        if (!current || current->title() != action.group) {
            // The box being left gets its stretch before a new box starts.
            if (buttons)
                buttons->addStretch();
            current = new QGroupBox(action.group, this);
            buttons = new QVBoxLayout(current);
            groups->addWidget(current);
        }
        buttons->addWidget(actionButton(action, current));
    }
    // A group with fewer buttons keeps them together at its top.
    if (buttons)
        buttons->addStretch();
    layout->addLayout(groups);
    auto* close = new QPushButton(QStringLiteral("&Beenden"), this);
    close->setObjectName(QStringLiteral("Beenden"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    whole->addStretch();
    whole->addWidget(close);
    layout->addLayout(whole);
    setMinimumWidth(460);
}

}  // namespace velmora
