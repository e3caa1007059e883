#include "ui/QtUi.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "commands/ShellCommands.h"
#include "ui/print/PagePreviewDialog.h"
#include "ui/print/PrintoutActionsDialog.h"
#include "ui/print/PrintoutDialog.h"

namespace velmora {

namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString titleOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QStringLiteral("Fehler");
    case MessageKind::Warning:
        return QStringLiteral("Warnung");
    case MessageKind::Information:
        return QStringLiteral("Information");
    case MessageKind::Confirmation:
        return QStringLiteral("Bestätigung");
    }
    return kApplicationTitle;
}

// A filter in the form "Beschreibung (*.A;*.B)|*.A;*.B" keeps its description, with the
// patterns separated by blanks as Qt expects them.
QString qtNameFilter(const QString& filter)
{
    QString description = filter.section(QLatin1Char('|'), 0, 0);
    const qsizetype patterns = description.lastIndexOf(QLatin1Char('('));
    if (patterns >= 0)
        description.replace(patterns, description.size() - patterns,
                            description.mid(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return description;
}

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(parent);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    else
        dialog.setWindowTitle(save ? QStringLiteral("Speichern unter") : QStringLiteral("Öffnen"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(qtNameFilter(request.filter));
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setDirectory(request.initialFolder);
    if (save && !request.proposedPath.isEmpty())
        dialog.selectFile(request.proposedPath);
    // Overwriting an existing file is confirmed by the dialog (the default of AcceptSave).
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString QtUi::displayText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void QtUi::message(MessageKind kind, const QString& text)
{
    QMessageBox box(iconOf(kind), titleOf(kind), displayText(text), QMessageBox::NoButton, parent_);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

void QtUi::buildQuestion(QMessageBox& box, bool noIsDefault)
{
    QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(noIsDefault ? no : yes);
    box.setEscapeButton(no);
}

bool QtUi::runQuestion(MessageKind kind, const QString& text, bool noIsDefault)
{
    QMessageBox box(iconOf(kind), titleOf(kind), displayText(text), QMessageBox::NoButton, parent_);
    buildQuestion(box, noIsDefault);
    box.exec();
    return box.buttonRole(box.clickedButton()) == QMessageBox::YesRole;
}

bool QtUi::ask(MessageKind kind, const QString& text)
{
    return runQuestion(kind, text, false);
}

bool QtUi::askDestructive(MessageKind kind, const QString& text)
{
    return runQuestion(kind, text, true);
}

int QtUi::choose(MessageKind kind, const QString& text, const QStringList& buttons, int defaultButton)
{
    QMessageBox box(iconOf(kind), titleOf(kind), displayText(text), QMessageBox::NoButton, parent_);
    QList<QPushButton*> pushButtons;
    for (const QString& caption : buttons)
        pushButtons << box.addButton(caption, QMessageBox::ActionRole);
    if (pushButtons.isEmpty())
        return -1;
    if (defaultButton >= 0 && defaultButton < pushButtons.size())
        box.setDefaultButton(pushButtons[defaultButton]);
    box.setEscapeButton(pushButtons.last());
    box.exec();
    const auto pressed = pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return pressed >= 0 ? static_cast<int>(pressed) : static_cast<int>(pushButtons.size()) - 1;
}

std::optional<QString> QtUi::chooseFileToOpen(const FileDialogRequest& request)
{
    return runFileDialog(parent_, request, false);
}

std::optional<QString> QtUi::chooseFileToSave(const FileDialogRequest& request)
{
    return runFileDialog(parent_, request, true);
}

std::optional<QString> QtUi::chooseFolder(const FileDialogRequest& request)
{
    QFileDialog dialog(parent_);
    dialog.setWindowTitle(request.title.isEmpty() ? QStringLiteral("Ordner wählen") : request.title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(request.initialFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void QtUi::previewDocument(const print::Document& document)
{
    PagePreviewDialog dialog(document, printers_, *this, parent_);
    dialog.exec();
}

void QtUi::printDocument(const print::Document& document)
{
    QString reason;
    if (!printers_.print(document, &reason))
        message(
            MessageKind::Error,
            QStringLiteral("Der Ausdruck \"%1\" wurde NICHT gedruckt:\r%2").arg(document.jobName, reason));
}

void QtUi::showPrintoutWindow(const QString& caption, const print::Document& document)
{
    PrintoutDialog dialog(caption, document, printers_, *this, parent_);
    dialog.exec();
}

void QtUi::showPrintoutActions(const PrintoutActionsWindow& window)
{
    PrintoutActionsDialog dialog(window, parent_);
    dialog.exec();
}

void QtUi::setUpPrinter()
{
    printers_.setUp(parent_);
}

print::PrinterFigures QtUi::printerFigures()
{
    return printers_.figures();
}

}  // namespace velmora
