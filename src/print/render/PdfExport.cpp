#include "print/render/PdfExport.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "print/render/PageLayouts.h"
#include "print/render/PageRenderer.h"
#include "storage/FileIo.h"

namespace velmora::print {

namespace {

constexpr int kPdfResolution = 600;

}  // namespace

int PageCount(const std::vector<Document>& documents)
{
    int count = 0;
    for (const Document& document : documents)
        count += static_cast<int>(document.pages.size());
    return count;
}

QByteArray PdfBytes(const std::vector<Document>& documents, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Velmora"));
        bool first = true;
        QPainter painter;
        for (const Document& document : documents) {
            for (const Page& page : document.pages) {
                writer.setPageLayout(PaperLayout(page.format));
                if (first) {
                    painter.begin(&writer);
                    first = false;
                } else {
                    writer.newPage();
                }
                RenderPage(painter, page);
            }
        }
        if (painter.isActive())
            painter.end();
    }
    return bytes;
}

bool WritePdf(const std::vector<Document>& documents, const QString& path, QString* errorString)
{
    const QString title = documents.empty() ? QString() : documents.front().title;
    return WriteFileAtomically(path, PdfBytes(documents, title), errorString);
}

}  // namespace velmora::print
