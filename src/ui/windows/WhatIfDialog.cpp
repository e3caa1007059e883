/*
 * Shows a WhatIfModel and lets the user change it: the include-all check box, three prefill
 * buttons, the restore button and each row's assumed rating. After each change except the check
 * box, showModel reads everything back from the model and rewrites every field's text and
 * visibility, so the widgets keep no state of their own. The make* helpers, called once from the
 * constructor, create the widgets and store them in members that showModel uses, so showModel can
 * only run after them. Widgets that come and go keep their space when hidden, so the layout stays
 * still.
 */
#include "ui/windows/WhatIfDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "evaluation/WhatIfTexts.h"
#include "storage/QtText.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/windows/ResultField.h"
#include "ui/windows/UpDownField.h"

namespace velmora {

namespace {

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text);
}

// A widget that keeps its place in the layout while it is hidden, so the dialog does not jump.
template <typename W> W* keepingPlace(W* widget)
{
    // A widget with retainSizeWhenHidden keeps its space in the layout while hidden. The same
    // pointer is returned, so creation can be wrapped in the call.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

QLabel* label(std::string_view text, QWidget* parent)
{
    return new QLabel(utf8(text), parent);
}

}  // namespace

WhatIfDialog::WhatIfDialog(WhatIfModel& model, std::function<void()> showErrors, QWidget* parent)
    : QDialog(parent), model_(model), showErrors_(std::move(showErrors))
{
    setObjectName(QStringLiteral("Empfehlungen"));
    setWindowTitle(toQString(model_.caption()));
    setSizeGripEnabled(true);

    includeAll_ = new QCheckBox(utf8(kWhatIfIncludeAll), this);
    includeAll_->setObjectName(QStringLiteral("AlleEinbeziehen"));
    // The toggle only passes the state to the model; this handler does not call showModel.
    connect(includeAll_, &QCheckBox::toggled, this, [this](bool on) { model_.setIncludeAllPossible(on); });

    QPushButton* byWritten = makeButton(kWhatIfPrefillWritten, QStringLiteral("VorbelegungSchriftlich"));
    QPushButton* bySemesters = makeButton(kWhatIfPrefillSemesters, QStringLiteral("VorbelegungSemester"));
    QPushButton* byOverall = makeButton(kWhatIfPrefillOverall, QStringLiteral("VorbelegungGesamt"));
    QPushButton* restore = makeButton(kWhatIfRestore, QStringLiteral("Grundbedingungen"));
    QPushButton* errors = makeButton(kWhatIfShowErrors, QStringLiteral("Fehleranzeige"));
    QPushButton* close = makeButton(kWhatIfClose, QStringLiteral("Beenden"));
    close->setDefault(true);
    connect(byWritten, &QPushButton::clicked, this, [this] { prefill(WhatIfPrefill::WrittenRating); });
    connect(bySemesters, &QPushButton::clicked, this, [this] { prefill(WhatIfPrefill::SemesterAverage); });
    connect(byOverall, &QPushButton::clicked, this, [this] { prefill(WhatIfPrefill::OverallAverage); });
    connect(restore, &QPushButton::clicked, this, [this] {
        model_.restoreBasicConditions();
        showModel();
    });
    // showErrors_ may be empty, and then the button does nothing.
    connect(errors, &QPushButton::clicked, this, [this] {
        if (showErrors_)
            showErrors_();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* lower = new QHBoxLayout;
    lower->addWidget(makePossible());
    // The conditions get the stretch, so extra width goes to them rather than to the possible
    // result.
    lower->addWidget(makeConditions(), 1);

    auto* prefills = new QHBoxLayout;
    prefills->addWidget(byWritten);
    prefills->addWidget(bySemesters);
    prefills->addWidget(byOverall);
    prefills->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeCurrent());
    layout->addWidget(makeExaminations());
    layout->addLayout(lower);
    layout->addWidget(includeAll_);
    layout->addLayout(prefills);
    layout->addLayout(MakeButtonRow({restore}, {errors, close}));

    // Called after every label and button exists.
    AssignAccelerators(this);
    // The first fill needs every member widget the make* calls above created.
    showModel();
    close->setFocus();
}

QPushButton* WhatIfDialog::makeButton(std::string_view caption, const QString& objectName)
{
    QPushButton* button = MakeDialogButton(utf8(caption), objectName, this);
    return button;
}

QGroupBox* WhatIfDialog::makeCurrent()
{
    auto* group = new QGroupBox(utf8(kWhatIfCurrentGroup), this);
    auto* grid = new QGridLayout(group);
    const std::string_view captions[] = {kWhatIfBlockI, kWhatIfBlockII, kWhatIfBlockIII, kWhatIfTotal,
                                         kWhatIfGrade};
    const QString names[] = {QStringLiteral("BlockI"), QStringLiteral("BlockII"), QStringLiteral("BlockIII"),
                             QStringLiteral("GesamtPunkte"), QStringLiteral("AbiturNote")};
    // Column k holds the field for current_[k]. showModel puts numbers 1 to 4 into indexes 0 to 3
    // and the grade into index 4, which gets 22 where the others get 5.
    for (int k = 0; k < 5; ++k) {
        current_[k] = MakeResultField(names[k], {}, group, k == 4 ? 22 : 5);
        grid->addWidget(label(captions[k], group), 0, k);
        grid->addWidget(current_[k], 1, k);
    }
    currentOfWhich_ = keepingPlace(label(kWhatIfOfWhich, group));
    currentBll_ = keepingPlace(MakeResultField(QStringLiteral("BLLAnteil"), {}, group, 5));
    currentBllLabel_ = keepingPlace(label(kWhatIfBllShare, group));
    // The share items sit in row 2, under columns 1 to 3; the error note takes column 4.
    grid->addWidget(currentOfWhich_, 2, 1, Qt::AlignRight);
    grid->addWidget(currentBll_, 2, 2);
    grid->addWidget(currentBllLabel_, 2, 3);

    errorLabel_ = keepingPlace(label(kWhatIfErrorLabel, group));
    errorLabel_->setObjectName(QStringLiteral("Fehlerhinweis"));
    QPalette palette = errorLabel_->palette();
    // The note is drawn in red through WindowText, the role a QLabel uses for its text.
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    errorLabel_->setPalette(palette);
    errorLabel_->setWordWrap(true);
    grid->addWidget(errorLabel_, 2, 4);
    // The empty column 5 takes all extra width, so columns 0 to 4 keep their natural widths at the
    // left.
    grid->setColumnStretch(5, 1);
    return group;
}

QGroupBox* WhatIfDialog::makeExaminations()
{
    auto* group = new QGroupBox(utf8(kWhatIfExamGroup), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(label(kWhatIfSubjects, group), 0, 0);
    grid->addWidget(label(kWhatIfWritten, group), 0, 1);
    grid->addWidget(label(kWhatIfOral, group), 0, 2);
    auto* assumedHeading =
        new QLabel(utf8(kWhatIfAssumed1) + QLatin1Char('\n') + utf8(kWhatIfAssumed2), group);
    grid->addWidget(assumedHeading, 0, 3);

    // Rows are numbered from 1, as the model's per-row calls take them, and stored at k - 1.
    for (int k = 1; k <= kWhatIfRows; ++k) {
        RowWidgets& row = rows_[k - 1];
        const QString number = QString::number(k);
        row.subject = new QLineEdit(group);
        row.subject->setObjectName(QStringLiteral("Fach") + number);
        row.subject->setReadOnly(true);
        row.subject->setMinimumWidth(row.subject->fontMetrics().averageCharWidth() * 30);
        row.written = keepingPlace(MakeResultField(QStringLiteral("Schriftlich") + number, {}, group, 3));
        row.oral = keepingPlace(MakeResultField(QStringLiteral("Muendlich") + number, {}, group, 3));
        row.assumed = new UpDownField(QStringLiteral("Angenommen") + number, group);
        // k is captured by value, so each row's handler steps its own row.
        connect(row.assumed, &UpDownField::stepped, this, [this, k](int delta) {
            model_.stepAssumedRating(k, delta);
            showModel();
        });
        grid->addWidget(row.subject, k, 0);
        grid->addWidget(row.written, k, 1);
        grid->addWidget(row.oral, k, 2);
        grid->addWidget(row.assumed, k, 3, Qt::AlignLeft);
    }
    grid->setColumnStretch(0, 1);
    return group;
}

QGroupBox* WhatIfDialog::makePossible()
{
    possibleGroup_ = new QGroupBox(this);
    possibleGroup_->setObjectName(QStringLiteral("MoeglichesErgebnis"));
    auto* grid = new QGridLayout(possibleGroup_);
    const std::string_view captions[] = {kWhatIfBlockIII, kWhatIfTotal, kWhatIfGrade};
    const QString names[] = {QStringLiteral("MoeglichBlockIII"), QStringLiteral("MoeglichGesamtPunkte"),
                             QStringLiteral("MoeglichAbiturNote")};
    // possible_[0] and possible_[1] take the model's numbers 3 and 4 in showModel, and
    // possible_[2] takes the grade.
    for (int k = 0; k < 3; ++k) {
        possible_[k] = MakeResultField(names[k], {}, possibleGroup_, k == 2 ? 20 : 5);
        grid->addWidget(label(captions[k], possibleGroup_), 0, k);
        grid->addWidget(possible_[k], 1, k);
    }
    possibleOfWhich_ = keepingPlace(label(kWhatIfOfWhich, possibleGroup_));
    maximumBll_ = keepingPlace(MakeResultField(QStringLiteral("BLLAnteilMax"), {}, possibleGroup_, 5));
    maximumBllLabel_ = keepingPlace(label(kWhatIfBllShareMaximum, possibleGroup_));
    auto* share = new QHBoxLayout;
    share->addWidget(possibleOfWhich_);
    share->addWidget(maximumBll_);
    share->addWidget(maximumBllLabel_);
    share->addStretch();
    // The share row spans all three result columns.
    grid->addLayout(share, 2, 0, 1, 3);
    return possibleGroup_;
}

QWidget* WhatIfDialog::makeConditions()
{
    auto* box = new QWidget(this);
    conditionsLabel_ = keepingPlace(label(kWhatIfConditionsLabel, box));
    conditionsNote_ = keepingPlace(label(kWhatIfConditionsNote, box));
    conditions_ = keepingPlace(new QPlainTextEdit(box));
    conditions_->setObjectName(QStringLiteral("Bedingungen"));
    conditions_->setReadOnly(true);
    // Four lines plus 12 pixels at most.
    conditions_->setMaximumHeight(conditions_->fontMetrics().lineSpacing() * 4 + 12);
    // Tab moves the focus on rather than being taken by the text.
    conditions_->setTabChangesFocus(true);
    auto* heading = new QHBoxLayout;
    heading->addWidget(conditionsLabel_);
    heading->addWidget(conditionsNote_);
    heading->addStretch();
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(heading);
    layout->addWidget(conditions_);
    layout->addStretch();
    return box;
}

void WhatIfDialog::prefill(WhatIfPrefill kind)
{
    model_.prefill(kind);
    showModel();
}

void WhatIfDialog::showModel()
{
    for (int k = 0; k < 4; ++k)
        current_[k]->setText(toQString(model_.currentNumber(k + 1)));
    current_[4]->setText(toQString(model_.currentGrade()));
    errorLabel_->setVisible(model_.currentHasErrors());

    const bool shares = model_.showsBllShares();
    // All six share widgets are shown or hidden together. Their text is still set below while they
    // are hidden.
    for (QWidget* widget : {static_cast<QWidget*>(currentOfWhich_), static_cast<QWidget*>(currentBll_),
                            static_cast<QWidget*>(currentBllLabel_), static_cast<QWidget*>(possibleOfWhich_),
                            static_cast<QWidget*>(maximumBll_), static_cast<QWidget*>(maximumBllLabel_)})
        widget->setVisible(shares);
    currentBll_->setText(toQString(model_.currentBllShare()));
    maximumBll_->setText(toQString(model_.maximumBllShare()));

    for (int k = 1; k <= kWhatIfRows; ++k) {
        RowWidgets& row = rows_[k - 1];
        row.subject->setText(toQString(model_.subjectName(k)));
        row.written->setText(toQString(model_.writtenRating(k)));
        row.written->setVisible(model_.writtenVisible(k));
        row.oral->setText(toQString(model_.oralRating(k)));
        row.oral->setVisible(model_.oralVisible(k));
        row.assumed->setText(toQString(model_.assumedRating(k)));
        // A disabled UpDownField emits no steps from keys or the wheel, and its arrow buttons, as
        // its children, are disabled with it.
        row.assumed->setEnabled(model_.assumedEnabled(k));
    }

    // The group's title comes from the model on every refresh.
    possibleGroup_->setTitle(utf8(model_.possibleCaption()));
    possible_[0]->setText(toQString(model_.possibleNumber(3)));
    possible_[1]->setText(toQString(model_.possibleNumber(4)));
    possible_[2]->setText(toQString(model_.possibleGrade()));

    const bool conditions = model_.conditionsVisible();
    conditionsLabel_->setVisible(conditions);
    conditionsNote_->setVisible(conditions);
    conditions_->setVisible(conditions);
    // The text is set even while the conditions are hidden.
    conditions_->setPlainText(toQString(model_.conditionsText()));
}

}  // namespace velmora
