/*
 * Builds the buttons and captions that every editor page shares. Each button's click becomes an
 * EditorRequest holding the action, field and row that were fixed when the button was made. The
 * page emits that request through its requested signal for the main window to map to a command.
 */
#include "ui/editor/EditorPage.h"

#include <QLabel>

#include "ui/editor/FieldWidgets.h"

namespace velmora {

QToolButton* EditorPage::templateButton(const QString& hintPrefix, TemplateField which, int row,
                                        const QString& objectName)
{
    QToolButton* button = MakeTemplateField(hintPrefix, objectName, this);
    connect(button, &QToolButton::clicked, this, [this, which, row] {
        emit requested({EditorAction::CopyToTemplate, static_cast<int>(which), row});
    });
    return button;
}

QPushButton* EditorPage::actionButton(const QString& caption, const QString& hint, EditorAction action,
                                      int field, int row)
{
    auto* button = new QPushButton(caption, this);
    SetHint(button, hint);
    // With autoDefault off, the button does not become a dialog default that Enter would press
    // while it has focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, action, field, row] {
        emit requested({action, field, row});
    });
    return button;
}

QLabel* EditorPage::caption(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, this);
    label->setBuddy(buddy);
    return label;
}

}  // namespace velmora
