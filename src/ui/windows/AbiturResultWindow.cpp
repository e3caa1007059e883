/*
 * Shows an AbiturResultContent without changing it. The five number texts go into a grid of
 * read-only fields with labels, and the result label and two memos are each hidden when their show
 * flag in the content is off. A close button below ends the dialog.
 */
#include "ui/windows/AbiturResultWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "storage/QtText.h"
#include "ui/dialogs/DialogParts.h"

namespace velmora {

namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The object names of the five fields, in the order of the number texts.
const char* const kFieldNames[] = {"BlockI", "BlockII", "BlockIII", "Gesamtpunktzahl", "Durchschnittsnote"};

// The height is capped at four text lines plus 12 pixels. With a line spacing of 16 that is 76
// pixels, and longer text scrolls.
QPlainTextEdit* memo(const QString& objectName, const std::string& text, QWidget* parent)
{
    auto* edit = new QPlainTextEdit(toQString(text), parent);
    edit->setObjectName(objectName);
    edit->setReadOnly(true);
    edit->setMaximumHeight(edit->fontMetrics().lineSpacing() * 4 + 12);
    return edit;
}

}  // namespace

AbiturResultWindow::AbiturResultWindow(const AbiturResultContent& view, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAbiErgebnisForm"));
    setWindowTitle(toQString(view.caption));
    setSizeGripEnabled(true);

    auto* fields = new QGridLayout;
    // Indices 0..4 run over view.fields, kFieldNames and kAbiturResultFieldLabels, so each needs
    // five entries.
    for (int k = 0; k < 5; ++k) {
        auto* field = new QLineEdit(toQString(view.fields[k]), this);
        field->setObjectName(QString::fromLatin1(kFieldNames[k]));
        field->setReadOnly(true);
        // With click focus only, Tab skips the fields, but a click still lets the text be
        // selected.
        field->setFocusPolicy(Qt::ClickFocus);
        field->setAlignment(Qt::AlignRight);
        // Each field is made wide enough for seven digits plus 16 pixels of margin.
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
        auto* label = new QLabel(utf8(kAbiturResultFieldLabels[k]), this);
        label->setBuddy(field);
        // The three blocks side by side, total and grade below them.
        const int row = k < 3 ? 0 : 1;
        // k = 3 gives row 1, column 0, and k = 4 gives row 1, column 1. Each label takes grid row
        // 2*row and its field takes the row below, so grid rows 0 to 3 are used.
        const int column = k < 3 ? k : k - 3;
        fields->addWidget(label, row * 2, column);
        fields->addWidget(field, row * 2 + 1, column);
    }
    // Column 3 takes the extra width, so the field columns keep their narrow size at the left.
    fields->setColumnStretch(3, 1);

    auto* resultLabel = new QLabel(toQString(view.resultLabel), this);
    resultLabel->setObjectName(QStringLiteral("Ergebnislabel"));
    QFont bold = resultLabel->font();
    bold.setBold(true);
    resultLabel->setFont(bold);
    resultLabel->setVisible(view.showResultLabel);

    QPlainTextEdit* conditions = memo(QStringLiteral("Bedingungen"), view.conditions, this);
    auto* conditionsLabel = new QLabel(utf8(kAbiturResultConditionsLabel), this);
    conditionsLabel->setBuddy(conditions);
    conditions->setVisible(view.showConditions);
    conditionsLabel->setVisible(view.showConditions);

    QPlainTextEdit* tests = memo(QStringLiteral("Testergebnisse"), view.testResults, this);
    auto* testsLabel = new QLabel(utf8(kAbiturResultTestsLabel), this);
    testsLabel->setBuddy(tests);
    tests->setVisible(view.showTestResults);
    testsLabel->setVisible(view.showTestResults);

    QPushButton* close = MakeDialogButton(QStringLiteral("&Beenden"), QStringLiteral("Beenden"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(resultLabel);
    layout->addLayout(fields);
    layout->addWidget(conditionsLabel);
    layout->addWidget(conditions);
    layout->addWidget(testsLabel);
    layout->addWidget(tests);
    layout->addStretch(1);
    layout->addLayout(MakeButtonRow({}, {close}));

    // The minimum width is 70 times the width of "x" in the dialog's font.
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 70);
    // Focus starts on "Beenden", so Return or Space closes the window.
    close->setFocus();
}

}  // namespace velmora
