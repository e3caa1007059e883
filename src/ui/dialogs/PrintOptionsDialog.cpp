/*
 * Builds the print options dialog from the tables of the print options form. It makes one check
 * box per flag, spread over three tabs by each flag's page, plus two radio groups, a date field
 * and a grid of margin fields for A4 and A3. The constructor and page builders create the widgets,
 * and show fills them from ShowPrintOptions. fields reads them back into a PrintOptionsFields
 * record, which finish passes to FinishPrintOptions; the dialog closes only when that call
 * succeeds. flags_ and margins_ are indexed like kPrintOptionFlags and kMarginFields, and show and
 * fields rely on that.
 */
#include "ui/dialogs/PrintOptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"

namespace velmora {

namespace {

// Each radio button's id in the QButtonGroup is its index in `choices`, so checkedId and button()
// map straight to the stored choice number, and the object names end in the same index. `group` is
// set through the reference so the caller can keep it.
QGroupBox* radioGroup(const QString& title, const QStringList& choices, QButtonGroup*& group,
                      const QString& objectName, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(objectName);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    for (int value = 0; value < choices.size(); ++value) {
        auto* button = new QRadioButton(choices[value], box);
        button->setObjectName(objectName + QString::number(value));
        group->addButton(button, value);
        layout->addWidget(button);
    }
    return box;
}

}  // namespace

PrintOptionsDialog::PrintOptionsDialog(Session& session, Ui& ui, QWidget* parent)
    : QDialog(parent), session_(session), ui_(ui)
{
    setObjectName(QStringLiteral("DruckOptionen"));
    setWindowTitle(kPrintOptionsTitle);

    for (int i = 0; i < kPrintOptionFlagCount; ++i) {
        // All the check boxes exist before the pages are built; the page builders only move them
        // into their layouts.
        flags_[i] = new QCheckBox(QString::fromUtf8(kPrintOptionFlags[i].caption), this);
        flags_[i]->setObjectName(QStringLiteral("Option%1").arg(i));
    }
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("Seiten"));
    pages_->setUsesScrollButtons(false);  // all three captions in view: the dialog widens to them
    pages_->addTab(generalPage(), kGeneralPrintPage);
    pages_->addTab(certificatePage(), kCertificatePrintPage);
    pages_->addTab(marginPage(), kMarginPrintPage);

    QPushButton* finishButton = MakeDialogButton(QStringLiteral("&Beenden"), QStringLiteral("Beenden"), this);
    finishButton->setDefault(true);
    QPushButton* cancelButton =
        MakeDialogButton(QStringLiteral("Abbre&chen"), QStringLiteral("Abbrechen"), this);
    connect(finishButton, &QPushButton::clicked, this, &PrintOptionsDialog::finish);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(MakeButtonRow({}, {finishButton, cancelButton}));
    // This runs after all pages are built, so every check box, radio button and buddied label is
    // there to receive a letter.
    AssignAccelerators(this);

    // show comes last, once every widget it writes to exists.
    show(ShowPrintOptions(session_));
}

QWidget* PrintOptionsDialog::generalPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    for (int i = 0; i < kPrintOptionFlagCount; ++i) {
        if (kPrintOptionFlags[i].page == PrintOptionsPage::General)
            layout->addWidget(flags_[i]);
    }
    certificateDate_ = new QLineEdit(page);
    certificateDate_->setObjectName(QStringLiteral("Zeugnisdatum"));
    certificateDate_->setMaxLength(20);
    auto* dateRow = new QFormLayout;
    auto* dateLabel = new QLabel(kCertificateDateCaption, page);
    dateLabel->setBuddy(certificateDate_);
    dateRow->addRow(dateLabel, certificateDate_);
    layout->addLayout(dateRow);
    layout->addWidget(radioGroup(kPaperFeedCaption, PaperFeedChoices(), paperFeed_,
                                 QStringLiteral("Papierzufuehrung"), page));
    layout->addStretch();
    return page;
}

QWidget* PrintOptionsDialog::certificatePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    for (int i = 0; i < kPrintOptionFlagCount; ++i) {
        if (kPrintOptionFlags[i].page != PrintOptionsPage::Certificates)
            continue;
        // The flag for certificates despite errors gets a warning line beside it in the same row.
        if (i == kCertificatesDespiteErrorsFlag) {
            auto* row = new QHBoxLayout;
            row->addWidget(flags_[i]);
            row->addSpacing(12);
            QLabel* warning = MakeWarningLine(kCertificateWarning, page);
            warning->setObjectName(QStringLiteral("Hinweis"));
            row->addWidget(warning);
            row->addStretch();
            layout->addLayout(row);
        } else {
            layout->addWidget(flags_[i]);
        }
    }
    layout->addWidget(radioGroup(kAbgangSortCaption, AbgangSortChoices(), leavingSort_,
                                 QStringLiteral("AbgangSortierung"), page));
    layout->addStretch();
    return page;
}

QWidget* PrintOptionsDialog::marginPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* caption = new QLabel(kMarginCaption, page);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);

    // Builds the box for one paper size: row 0 holds the page headings, row 1 the top margins and
    // row 2 the left margins, and each field's page number is its column.
    auto grid = [&](bool a3) {
        auto* box = new QGroupBox(a3 ? QStringLiteral("A3") : QStringLiteral("A4"), page);
        auto* cells = new QGridLayout(box);
        cells->addWidget(new QLabel(QStringLiteral("oben"), box), 1, 0);
        cells->addWidget(new QLabel(QStringLiteral("links"), box), 2, 0);
        for (int i = 0; i < kMarginFieldCount; ++i) {
            const MarginField& field = kMarginFields[i];
            if (field.a3 != a3)
                continue;
            // A page's heading is placed by its top field, so it appears once per page.
            if (field.top) {
                auto* heading = new QLabel(QStringLiteral("Seite %1").arg(field.page), box);
                heading->setAlignment(Qt::AlignCenter);
                cells->addWidget(heading, 0, field.page);
            }
            margins_[i] = new QLineEdit(box);
            margins_[i]->setObjectName(
                QStringLiteral("Rand%1Seite%2%3")
                    .arg(a3 ? QStringLiteral("A3") : QStringLiteral("A4"))
                    .arg(field.page)
                    .arg(field.top ? QStringLiteral("Oben") : QStringLiteral("Links")));
            margins_[i]->setAlignment(Qt::AlignRight);
            margins_[i]->setMaximumWidth(90);
            cells->addWidget(margins_[i], field.top ? 1 : 2, field.page);
        }
        // Column 5 takes all spare width, so the columns before it keep their natural width at the
        // left.
        cells->setColumnStretch(5, 1);
        return box;
    };
    layout->addWidget(grid(false));
    layout->addWidget(grid(true));
    layout->addStretch();
    return page;
}

void PrintOptionsDialog::show(const PrintOptionsFields& fields)
{
    for (int i = 0; i < kPrintOptionFlagCount; ++i)
        flags_[i]->setChecked(fields.ticked[i]);
    // button() returns null for a stored value with no matching button, and the group then stays
    // as it was.
    if (QAbstractButton* button = paperFeed_->button(fields.paperFeed))
        button->setChecked(true);
    if (QAbstractButton* button = leavingSort_->button(fields.leavingSort))
        button->setChecked(true);
    certificateDate_->setText(fields.certificateDate);
    for (int i = 0; i < kMarginFieldCount; ++i)
        margins_[i]->setText(fields.margins[i]);
}

PrintOptionsFields PrintOptionsDialog::fields() const
{
    PrintOptionsFields fields;
    for (int i = 0; i < kPrintOptionFlagCount; ++i)
        fields.ticked[i] = flags_[i]->isChecked();
    // checkedId is -1 when no button is checked, and std::max stores 0, the first choice, instead.
    fields.paperFeed = std::max(0, paperFeed_->checkedId());
    fields.leavingSort = std::max(0, leavingSort_->checkedId());
    fields.certificateDate = certificateDate_->text();
    for (int i = 0; i < kMarginFieldCount; ++i)
        fields.margins[i] = margins_[i]->text();
    return fields;
}

void PrintOptionsDialog::finish()
{
    // When FinishPrintOptions returns false, the dialog stays open with the entries as they were.
    if (FinishPrintOptions(session_, ui_, fields()))
        accept();
}

}  // namespace velmora
