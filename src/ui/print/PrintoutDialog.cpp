/*
 * Offers one document with three buttons: preview, print and close. Both preview and print use the
 * shared PrinterService, so a printer chosen in the preview also serves "Drucken" afterwards. The
 * dialog keeps its own copy of the document and the PDF target and hands them to each preview it
 * opens.
 */
#include "ui/print/PrintoutDialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"
#include "ui/print/PagePreviewDialog.h"
#include "ui/print/PrinterService.h"

namespace velmora {

PrintoutDialog::PrintoutDialog(const QString& caption, const print::Document& document,
                               PrinterService& printers, Ui& ui, QWidget* parent, PdfTarget pdfTarget)
    : QDialog(parent), document_(document), printers_(printers), ui_(ui), pdfTarget_(std::move(pdfTarget))
{
    setObjectName(QStringLiteral("Ausdruck"));
    setWindowTitle(caption);

    auto* what = new QLabel(document_.title, this);
    what->setObjectName(QStringLiteral("Ausdruckname"));
    what->setWordWrap(true);
    QPushButton* preview = MakeDialogButton(QStringLiteral("&Vorschau"), QStringLiteral("Vorschau"), this);
    preview->setDefault(true);
    QPushButton* print = MakeDialogButton(QStringLiteral("&Drucken"), QStringLiteral("Drucken"), this);
    QPushButton* close = MakeDialogButton(QStringLiteral("&Beenden"), QStringLiteral("Beenden"), this);
    connect(preview, &QPushButton::clicked, this, &PrintoutDialog::previewDocument);
    connect(print, &QPushButton::clicked, this, &PrintoutDialog::printDocument);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(what);
    layout->addSpacing(8);
    layout->addLayout(MakeButtonRow({preview, print}, {close}));
    setMinimumWidth(420);
}

// The preview is modal and is made anew on each click, from the same document and PDF target.
void PrintoutDialog::previewDocument()
{
    PagePreviewDialog dialog(document_, printers_, ui_, this, pdfTarget_);
    dialog.exec();
}

// The window stays open after printing. A failed job shows the job name and the reason.
void PrintoutDialog::printDocument()
{
    QString reason;
    if (!printers_.print(document_, &reason))
        ui_.message(
            MessageKind::Error,
            QStringLiteral("Der Ausdruck \"%1\" wurde NICHT gedruckt:\r%2").arg(document_.jobName, reason));
}

}  // namespace velmora
