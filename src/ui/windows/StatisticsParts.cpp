/*
 * Builds the widgets the statistics windows share: a labelled count field appended to a row, a
 * bold label for the scope, and the button row under the grid. Each piece is created with the
 * given parent and handed back for the caller to place. The button row takes its copy button from
 * MakeCopyButton and closes the dialog through accept.
 */
#include "ui/windows/StatisticsParts.h"

#include <QDialog>
#include <QPushButton>

#include "evaluation/StatisticsContent.h"
#include "storage/QtText.h"
#include "ui/windows/ResultField.h"
#include "ui/windows/StatisticsTable.h"

namespace velmora {

QString StatisticsText(std::string_view utf8)
{
    return QString::fromUtf8(utf8);
}

QLineEdit* AddCountField(QHBoxLayout* row, std::string_view label, const std::string& value,
                         const QString& objectName, QWidget* parent)
{
    QLineEdit* field = MakeResultField(objectName, toQString(value).trimmed(), parent, 6);
    auto* caption = new QLabel(StatisticsText(label), parent);
    // With the field as buddy, a mnemonic in the caption moves the focus to the field.
    caption->setBuddy(field);
    row->addWidget(caption);
    row->addWidget(field);
    // The spacing separates this pair from the next field added to the same row.
    row->addSpacing(12);
    return field;
}

QLabel* MakeScopeLabel(const std::string& bedingungen, QWidget* parent)
{
    auto* label = new QLabel(toQString(bedingungen), parent);
    label->setObjectName(QStringLiteral("Gruppe"));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QHBoxLayout* MakeStatisticsButtons(const StatisticsGrid& grid, QDialog* dialog)
{
    QPushButton* copy = MakeCopyButton(grid, dialog);
    auto* close = new QPushButton(StatisticsText(kStatisticsCloseButton), dialog);
    close->setObjectName(QStringLiteral("Beenden"));
    // As default button with the focus, Close answers Enter. The copy button turns auto-default
    // off, so Enter does not go to it.
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    close->setFocus();

    // The layout has no parent here; it belongs to whichever layout the caller adds it to.
    auto* row = new QHBoxLayout;
    row->addWidget(copy);
    row->addStretch();
    row->addWidget(close);
    return row;
}

}  // namespace velmora
