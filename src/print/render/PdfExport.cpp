/*
 * Streams documents into a QPdfWriter that writes a temporary spool file, one page at a time. At
 * finish the painter and writer are closed, MapTabsToSpaces is run over the spool, and the spool
 * is copied to the target through WriteFileAtomically, adding the collected properties. `add` may
 * be called any number of times before `finish`; after `finish` it does nothing.
 */
#include "print/render/PdfExport.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include "print/render/PageLayouts.h"
#include "print/render/PageRenderer.h"
#include "print/render/PdfFileEdits.h"
#include "storage/FileIo.h"

namespace velmora::print {

namespace {

constexpr int kPdfResolution = 600;

}  // namespace

// The members are destroyed from the painter up: the painter ends on the writer, the writer
// writes into the spool.
struct PdfFileWriter::State {
    // QTemporaryFile replaces the XXXXXX with a unique part and, by default, removes the file when
    // the State is destroyed.
    QTemporaryFile spool{QDir::tempPath() + QStringLiteral("/velmora-seiten-XXXXXX.pdf")};
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    PdfPropertiesCollector properties;
    int pages = 0;
    bool finished = false;
};

PdfFileWriter::PdfFileWriter() : state_(std::make_unique<State>())
{
    // If the spool cannot be opened, the writer stays null. `add` then paints nothing, and
    // `finish` fails with the no-pages reason.
    if (!state_->spool.open())
        return;
    state_->writer = std::make_unique<QPdfWriter>(&state_->spool);
    // This matches the 600 dpi of FitTextOnPaper, so the PDF sets every text the way the listings
    // and CharactersThatFit measured it.
    state_->writer->setResolution(kPdfResolution);
    state_->writer->setCreator(QStringLiteral("Velmora " VELMORA_VERSION));
}

PdfFileWriter::~PdfFileWriter() = default;

void PdfFileWriter::add(const Document& document)
{
    State& state = *state_;
    if (state.finished)
        return;
    // The document counts for the properties before any of its pages is painted, even if painting
    // stops partway.
    state.properties.add(document);
    for (const Page& page : document.pages) {
        if (!state.writer)
            return;
        // The layout is set before newPage, so each new page takes its own paper format. On the
        // first page it is set before the painter begins.
        state.writer->setPageLayout(PaperLayout(page.format));
        // The painter's begin opens the first page, so only later pages need newPage. If begin
        // fails, nothing is painted and the page count stays 0.
        if (state.pages > 0)
            state.writer->newPage();
        else if (!state.painter.begin(state.writer.get()))
            return;
        RenderPage(state.painter, page);
        ++state.pages;
    }
}

int PdfFileWriter::pageCount() const
{
    return state_->pages;
}

bool PdfFileWriter::finish(const QString& path, QString* errorString, const WriteRules& rules)
{
    State& state = *state_;
    // Set first, so that even a failed finish blocks any further add.
    state.finished = true;
    if (state.painter.isActive())
        state.painter.end();
    // Ending the painter and destroying the writer completes the PDF in the spool before it is
    // checked and copied.
    state.writer.reset();
    const auto fail = [errorString](const QString& reason) {
        if (errorString)
            *errorString = reason;
        return false;
    };
    if (state.pages == 0)
        return fail(QStringLiteral("Es gibt keine Seite zu schreiben."));
    if (!state.spool.isOpen() || state.spool.error() != QFileDevice::NoError || !MapTabsToSpaces(state.spool))
        return fail(QStringLiteral("Die Seiten konnten nicht in die temporäre Datei %1 geschrieben werden.")
                        .arg(QDir::toNativeSeparators(state.spool.fileName())));
    const PdfProperties properties = state.properties.properties();
    // WriteFileAtomically calls the lambda with the target device, and CopyWithProperties writes
    // the spool into it together with the title and author.
    return WriteFileAtomically(
        path,
        [&state, &properties](QIODevice& device) {
            return CopyWithProperties(state.spool, device, properties);
        },
        errorString, rules);
}

bool WritePdf(const std::vector<Document>& documents, const QString& path, QString* errorString,
              const WriteRules& rules)
{
    // Each document is painted as it is added, so only the documents' models stay in memory, not
    // their painted pages.
    PdfFileWriter writer;
    for (const Document& document : documents)
        writer.add(document);
    return writer.finish(path, errorString, rules);
}

int PageCount(const std::vector<Document>& documents)
{
    int count = 0;
    // Counts the pages of the models without painting them.
    for (const Document& document : documents)
        count += static_cast<int>(document.pages.size());
    return count;
}

}  // namespace velmora::print
