#include "ui/dialogs/DialogParts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QSet>
#include <functional>
#include <vector>

namespace velmora {

QPushButton* MakeDialogButton(const QString& caption, const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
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
    row->addStretch();
    for (QPushButton* button : right)
        row->addWidget(button);
    return row;
}

namespace {

// The letter after a single '&', or a null character.
QChar acceleratorOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// `text` with '&' before the first letter not in `used`; unchanged when every letter is taken.
QString withAccelerator(const QString& text, QSet<QChar>& used)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar letter = text[i].toLower();
        if (!letter.isLetterOrNumber() || used.contains(letter))
            continue;
        used.insert(letter);
        return text.left(i) + QLatin1Char('&') + text.mid(i);
    }
    return text;
}

}  // namespace

void AssignAccelerators(QWidget* dialog)
{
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
        if (label->buddy() && label->textFormat() != Qt::RichText)
            controls.push_back(
                {[label] { return label->text(); }, [label](const QString& text) { label->setText(text); }});
    }
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
        if (group->isCheckable())
            controls.push_back({[group] { return group->title(); },
                                [group](const QString& text) { group->setTitle(text); }});
    }

    QSet<QChar> used;
    for (const Control& control : controls) {
        if (const QChar letter = acceleratorOf(control.text()); !letter.isNull())
            used.insert(letter);
    }
    for (const Control& control : controls) {
        if (acceleratorOf(control.text()).isNull())
            control.setText(withAccelerator(control.text(), used));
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
