/*
 * Builds the preview window around QPrintPreviewWidget and wires its buttons to the shared
 * PrinterService and the Ui port. The preview widget asks for its pages through paintRequested,
 * which paints the stored document on the preview's printer with PaintDocument. Page steps,
 * preview changes and PDF saves all end in refreshPageControls, which rebuilds the arrows, the
 * page field and the status line from the widget's current page and page count. Printing closes
 * the dialog only when the job starts. Saving a PDF keeps the dialog open, adds a note to the
 * status line and emits pdfSaved.
 */
#include "ui/print/PagePreviewDialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "print/render/PdfExport.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/editor/ReflowColumns.h"
#include "ui/print/PrinterService.h"

namespace velmora {

QString PdfFileNameFor(const QString& jobName)
{
    QString name = jobName.trimmed();
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    if (name.isEmpty())
        name = QStringLiteral("Ausdruck");
    return name + QStringLiteral(".pdf");
}

PagePreviewDialog::PagePreviewDialog(const print::Document& document, PrinterService& printers, Ui& ui,
                                     QWidget* parent, PdfTarget pdfTarget)
    : QDialog(parent), document_(document), printers_(printers), ui_(ui), pdfTarget_(std::move(pdfTarget))
{
    // An empty folder is replaced by the home folder, so the save dialog always proposes a folder
    // path.
    if (pdfTarget_.folder.isEmpty())
        pdfTarget_.folder = QDir::homePath();
    setObjectName(QStringLiteral("Seitenvorschau"));
    setWindowTitle(kPreviewTitle);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    setSizeGripEnabled(true);

    // No button becomes the default when it gets focus, so Return does not press whichever button
    // was last focused.
    auto button = [this](const QString& caption, const QString& name) {
        QPushButton* b = MakeDialogButton(caption, name, this);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* close = button(QStringLiteral("&Beenden"), QStringLiteral("Beenden"));
    QPushButton* print = button(QStringLiteral("&Drucken"), QStringLiteral("Drucken"));
    QPushButton* pdf = button(QStringLiteral("Als &PDF speichern ..."), QStringLiteral("AlsPdfSpeichern"));
    QPushButton* wholePage = button(QStringLiteral("&ganze Seite"), QStringLiteral("GanzeSeite"));
    QPushButton* pageWidth = button(QStringLiteral("&Seitenbreite"), QStringLiteral("Seitenbreite"));
    QPushButton* actualSize = button(QStringLiteral("D&ruckgröße"), QStringLiteral("Druckgroesse"));
    previous_ = button(QStringLiteral("◀"), QStringLiteral("VorigeSeite"));
    previous_->setToolTip(QStringLiteral("vorige Seite"));
    // Page Up and Page Down step the pages through the arrow buttons' shortcuts, and they work
    // wherever the focus is in the dialog.
    previous_->setShortcut(QKeySequence(Qt::Key_PageUp));
    next_ = button(QStringLiteral("▶"), QStringLiteral("NaechsteSeite"));
    next_->setToolTip(QStringLiteral("nächste Seite"));
    next_->setShortcut(QKeySequence(Qt::Key_PageDown));
    QPushButton* setup =
        button(QStringLiteral("Drucker&einstellungen"), QStringLiteral("Druckereinstellungen"));
    // The page field only shows the page number. Without focus it is left out of the tab order.
    pageNumber_ = new QLineEdit(this);
    pageNumber_->setObjectName(QStringLiteral("Druckseite"));
    pageNumber_->setReadOnly(true);
    pageNumber_->setAlignment(Qt::AlignCenter);
    pageNumber_->setMaximumWidth(60);
    pageNumber_->setFocusPolicy(Qt::NoFocus);
    auto* pageLabel = new QLabel(QStringLiteral("Druckseite:"), this);

    // The preview paints on the service's printer, so the paper and printer chosen in setUpPrinter
    // also shape these pages.
    preview_ = new QPrintPreviewWidget(&printers_.printer(), this);
    preview_->setObjectName(QStringLiteral("Seiten"));
    preview_->setAccessibleName(QStringLiteral("Seiten"));
    // This names only the inner views that exist now, so a screen reader reports them under the
    // same name as the widget.
    for (QWidget* view : preview_->findChildren<QWidget*>())
        view->setAccessibleName(QStringLiteral("Seiten"));
    // One page at a time, so the arrows and the page field refer to a single shown page.
    preview_->setViewMode(QPrintPreviewWidget::SinglePageView);
    status_ = new QLineEdit(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setReadOnly(true);
    status_->setFocusPolicy(Qt::NoFocus);

    // The buttons stand in one line, or in two in a narrow window (1024 pixels).
    auto* commands = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{close, print, pdf, setup})
        commands->addWidget(widget);
    commands->addStretch();
    auto* paging = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{wholePage, pageWidth, actualSize})
        paging->addWidget(widget);
    paging->addSpacing(16);
    paging->addWidget(previous_);
    paging->addWidget(next_);
    paging->addStretch();
    paging->addWidget(pageLabel);
    paging->addWidget(pageNumber_);
    auto* bar = new ReflowColumns(this);
    bar->setSpacing(16);
    bar->addColumn(commands, 0);
    bar->addColumn(paging, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(preview_, 1);
    layout->addWidget(status_);

    // updatePreview makes the widget emit paintRequested, and previewChanged keeps the page
    // controls in step with the widget.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &PagePreviewDialog::paintRequested);
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &PagePreviewDialog::refreshPageControls);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, &PagePreviewDialog::printAndClose);
    connect(pdf, &QPushButton::clicked, this, &PagePreviewDialog::saveAsPdf);
    connect(wholePage, &QPushButton::clicked, preview_, &QPrintPreviewWidget::fitInView);
    connect(pageWidth, &QPushButton::clicked, preview_, &QPrintPreviewWidget::fitToWidth);
    connect(actualSize, &QPushButton::clicked, this, [this] { preview_->setZoomFactor(1.0); });
    // Pages count from 1. The arrows are disabled at either end, so a click stays within 1..count,
    // and the controls are refreshed right after the step.
    connect(previous_, &QPushButton::clicked, this, [this] {
        preview_->setCurrentPage(preview_->currentPage() - 1);
        refreshPageControls();
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        preview_->setCurrentPage(preview_->currentPage() + 1);
        refreshPageControls();
    });
    connect(setup, &QPushButton::clicked, this, &PagePreviewDialog::setUpPrinter);

    // updatePreview builds the pages through paintRequested. Only after it is the page count known
    // to refreshPageControls.
    preview_->fitInView();
    preview_->updatePreview();
    refreshPageControls();
    preview_->setFocus();
}

void PagePreviewDialog::paintRequested(QPrinter* printer)
{
    PaintDocument(*printer, document_);
}

// With page 1 of 3, the previous arrow is disabled, the next arrow is enabled, and the status
// reads "<title>  -  Seite 1 von 3". A saved PDF's note is appended to that status.
void PagePreviewDialog::refreshPageControls()
{
    const int page = preview_->currentPage();
    const int count = preview_->pageCount();
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < count);
    pageNumber_->setText(QString::number(page));
    QString status = QStringLiteral("%1  -  Seite %2 von %3").arg(document_.title).arg(page).arg(count);
    if (!savedNote_.isEmpty())
        status += QStringLiteral("   -   ") + savedNote_;
    status_->setText(status);
}

// When the job fails, the message names the job and the reason, and the dialog stays open for
// another try. When it succeeds, the dialog is accepted.
void PagePreviewDialog::printAndClose()
{
    QString reason;
    if (!printers_.print(document_, &reason)) {
        ui_.message(
            MessageKind::Error,
            QStringLiteral("Der Ausdruck \"%1\" wurde NICHT gedruckt:\r%2").arg(document_.jobName, reason));
        return;
    }
    accept();
}

// The dialog proposes the target folder joined with PdfFileNameFor(jobName). Cancelling returns
// without writing. The document is written alone, as a one-element list, using the target's write
// rules.
void PagePreviewDialog::saveAsPdf()
{
    FileDialogRequest request;
    request.initialFolder = pdfTarget_.folder;
    request.filter = QStringLiteral("PDF-Dokument (*.pdf)");
    request.defaultExtension = QStringLiteral("pdf");
    request.proposedPath = QDir(pdfTarget_.folder).filePath(PdfFileNameFor(document_.jobName));
    const std::optional<QString> path = ui_.chooseFileToSave(request);
    if (!path)
        return;
    QString reason;
    // On failure only a message is shown: savedNote_ and the status line keep their earlier
    // content.
    if (!print::WritePdf({document_}, *path, &reason, pdfTarget_.rules)) {
        ui_.message(MessageKind::Error,
                    QStringLiteral("Die Datei %1 wurde NICHT geschrieben:\r%2").arg(*path, reason));
        return;
    }
    // The note is kept in savedNote_, so every later refresh of the status line still shows it.
    savedNote_ = QStringLiteral("gespeichert: %1").arg(QDir::toNativeSeparators(*path));
    refreshPageControls();
    emit pdfSaved(savedNote_);
}

// With no printer at all, the message replaces the setup dialog. Otherwise the pages are rebuilt
// after the dialog whether or not a printer was chosen.
void PagePreviewDialog::setUpPrinter()
{
    if (const std::optional<QString> missing = printers_.missingPrinter()) {
        ui_.message(MessageKind::Error, *missing);
        return;
    }
    printers_.setUp(this);
    preview_->updatePreview();
}

}  // namespace velmora
