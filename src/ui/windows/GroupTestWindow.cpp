/*
 * Builds the read-only group display from a GroupRunContent. A top row holds the alarm threshold
 * and, after a cancelled run, a red notice, above the per-student grid backed by a
 * GroupTableModel. A bottom row holds the totals and the copy and close buttons. The clipboard
 * text is computed once from the content when the window is built, so copy() only hands that
 * stored text to the clipboard. Nothing in the window changes after construction.
 */
#include "ui/windows/GroupTestWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "storage/QtText.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/editor/FieldWidgets.h"
#include "ui/windows/DisplayColours.h"
#include "ui/windows/GroupTableModel.h"
#include "ui/windows/WindowPlacement.h"

namespace velmora {

namespace {

// A total: its label and field, shown only when it counts a student.
void addTotal(QHBoxLayout* row, const QString& caption, const QString& objectName, int count, bool shown,
              QWidget* parent)
{
    // The field is capped at the width of six zeros plus 12 pixels, room for counts of up to six
    // digits.
    QLineEdit* field = MakeReadOnlyLine(objectName, QString::number(count), parent);
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    // Label and field are hidden together, so a hidden total shows neither caption nor number.
    label->setVisible(shown);
    field->setVisible(shown);
    row->addWidget(label);
    row->addWidget(field);
    row->addSpacing(12);
}

}  // namespace

GroupTestWindow::GroupTestWindow(const GroupRunContent& display, QWidget* parent)
    : QDialog(parent), copyText_(toQString(GroupRunContentCopyText(display)))
{
    setObjectName(QStringLiteral("TGruppenTestAnzeigeForm"));
    setWindowTitle(toQString(display.caption));
    setSizeGripEnabled(true);
    setMinimumSize(600, 300);

    QLineEdit* threshold =
        MakeReadOnlyLine(QStringLiteral("Schwelle"), toQString(display.threshold.text), this);
    QPalette palette = threshold->palette();
    // The text takes the threshold's own colour, passed through ReadableOn together with the
    // field's base colour so that it stands out on that background.
    palette.setColor(QPalette::Text,
                     ReadableOn(ToQColor(display.threshold.colour), palette.color(QPalette::Base)));
    threshold->setPalette(palette);
    threshold->setMaximumWidth(threshold->fontMetrics().horizontalAdvance(QStringLiteral("alle Meldungen")) *
                               2);
    auto* thresholdLabel = new QLabel(QStringLiteral("Test-Alarm-Schwelle"), this);
    thresholdLabel->setBuddy(threshold);
    auto* top = new QHBoxLayout;
    top->addWidget(thresholdLabel);
    top->addWidget(threshold);
    top->addStretch(1);
    if (display.cancelled) {
        auto* cancelled =
            new QLabel(QStringLiteral("abgebrochen: nur die bis dahin bearbeiteten Schüler"), this);
        cancelled->setObjectName(QStringLiteral("Abgebrochen"));
        QPalette red = cancelled->palette();
        red.setColor(QPalette::WindowText, ToQColor(DisplayColour::Red));
        cancelled->setPalette(red);
        top->addWidget(cancelled);
    }

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Gitter"));
    grid_->setAccessibleName(QStringLiteral("Ergebnisse je Schüler"));
    // The model is parented to the grid, so it is deleted together with the grid.
    grid_->setModel(new GroupTableModel(display, grid_));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setAlternatingRowColors(true);
    grid_->verticalHeader()->hide();
    // With the vertical header hidden, this default gives every row a fixed height of one text
    // line plus 6 pixels.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // Columns are fitted only after the model is set, since their widths depend on the cell texts.
    FitColumnsToContents(*grid_);

    const GroupTotals& totals = display.totals;
    auto* totalsRow = new QHBoxLayout;
    // Each total is shown only when it is greater than zero; a run with no failures, for example,
    // shows no "NICHT Bestanden" field.
    addTotal(totalsRow, QStringLiteral("insgesamt:"), QStringLiteral("Insgesamt"), totals.classified,
             totals.classified > 0, this);
    addTotal(totalsRow, QStringLiteral("Bestanden:"), QStringLiteral("Bestanden"), totals.passed,
             totals.passed > 0, this);
    addTotal(totalsRow, QStringLiteral("noch Bestanden:"), QStringLiteral("NochBestanden"),
             totals.passedAboveThreshold, totals.passedAboveThreshold > 0, this);
    addTotal(totalsRow, QStringLiteral("NICHT Bestanden:"), QStringLiteral("NichtBestanden"),
             totals.notPassed, totals.notPassed > 0, this);
    totalsRow->addStretch(1);

    QPushButton* copyButton = MakeDialogButton(QStringLiteral("&Kopieren"), QStringLiteral("Kopieren"), this);
    SetHint(copyButton, QStringLiteral("die Tabelle als Text in die Zwischenablage kopieren"));
    QPushButton* close = MakeDialogButton(QStringLiteral("&Beenden"), QStringLiteral("Beenden"), this);
    close->setDefault(true);
    connect(copyButton, &QPushButton::clicked, this, &GroupTestWindow::copy);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    totalsRow->addWidget(copyButton);
    totalsRow->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addLayout(totalsRow);

    // Every column and every student where the screen allows.
    PlaceWindow(*this, SizeShowing(*this, *grid_, TableContentSize(*grid_, grid_->model()->rowCount())));
    // Focus goes to the default close button once everything is laid out, so Enter closes the
    // window straight away.
    close->setFocus();
}

void GroupTestWindow::copy()
{
    // The text was fixed in the constructor, so every copy gives the whole table whatever the user
    // has selected in the grid.
    QApplication::clipboard()->setText(copyText_);
}

}  // namespace velmora
