/*
 * Helpers that give the dialogs a shared look: buttons sized to their captions, a button row split
 * by a stretch, a bold red warning label, and a pass that hands out accelerator letters.
 * AssignAccelerators sees only the children that exist when it runs, so it belongs after every
 * control has been created under the dialog.
 */
#include "ui/dialogs/DialogParts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <functional>
#include <vector>

#include "ui/Accelerators.h"

namespace velmora {

QPushButton* MakeDialogButton(const QString& caption, const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // With autoDefault off, a focused button does not become the Return target; only setDefault
    // chooses that button.
    button->setAutoDefault(false);
    // Room around the caption, as on the buttons of the standard dialogs.
    button->setMinimumWidth(
        button->fontMetrics().horizontalAdvance(QString(caption).remove(QLatin1Char('&'))) + 32);
    return button;
}

QHBoxLayout* MakeButtonRow(std::initializer_list<QPushButton*> left,
                           std::initializer_list<QPushButton*> right)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* button : left)
        row->addWidget(button);
    // The stretch pushes `left` to the left edge and `right` to the right edge; when `left` is
    // empty, all the buttons sit at the right.
    row->addStretch();
    for (QPushButton* button : right)
        row->addWidget(button);
    return row;
}

void AssignAccelerators(QWidget* dialog)
{
    // Reading and writing through closures lets buttons, labels and group boxes share one loop,
    // although each type gets and sets its text through its own accessor.
    struct Control {
        std::function<QString()> text;
        std::function<void(const QString&)> setText;
    };
    std::vector<Control> controls;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty())
            controls.push_back({[button] { return button->text(); },
                                [button](const QString& text) { button->setText(text); }});
    }
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        // Only labels with a buddy take part, since their accelerator moves focus to the buddy;
        // rich-text labels are left as they are.
        if (label->buddy() && label->textFormat() != Qt::RichText)
            controls.push_back(
                {[label] { return label->text(); }, [label](const QString& text) { label->setText(text); }});
    }
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
        if (group->isCheckable())
            controls.push_back({[group] { return group->title(); },
                                [group](const QString& text) { group->setTitle(text); }});
    }

    // The first pass collects every letter already taken, and the second pass gives a free letter
    // only to controls without one, so existing accelerators never change and new ones cannot
    // clash with them.
    QString used;
    for (const Control& control : controls) {
        if (const QChar letter = AcceleratorOf(control.text()); !letter.isNull())
            used += letter;
    }
    for (const Control& control : controls) {
        if (AcceleratorOf(control.text()).isNull())
            control.setText(WithFreeAccelerator(control.text(), used));
    }
}

QLabel* MakeWarningLine(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Warnung"));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(190, 0, 0));
    label->setPalette(palette);
    label->setWordWrap(true);
    return label;
}

}  // namespace velmora
