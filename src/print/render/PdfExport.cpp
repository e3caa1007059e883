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

// A PDF text string: UTF-16 with its byte order mark, in hexadecimal.
QByteArray pdfTextString(const QString& text)
{
    QByteArray utf16("FEFF");
    for (const QChar c : text)
        utf16 += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return '<' + utf16 + '>';
}

// Qt's PDF writer has no author: the entry goes into the document information dictionary
// (the one with the creation date), and the cross-reference offsets behind it move along.
// The bytes stay as they are when the writer's layout is not the expected one.
QByteArray withAuthor(const QByteArray& pdf, const QString& author)
{
    const qsizetype date = pdf.indexOf("/CreationDate");
    const qsizetype dictionary = date < 0 ? -1 : pdf.lastIndexOf("<<", date);
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    const qsizetype startxref = pdf.lastIndexOf("startxref\n");
    if (author.isEmpty() || dictionary < 0 || xref < date || startxref < xref)
        return pdf;
    const qsizetype at = dictionary + 2;
    const QByteArray entry = "\n/Author " + pdfTextString(author);
    const qsizetype shift = entry.size();
    const auto moved = [&](qsizetype offset) { return offset > at ? offset + shift : offset; };

    // The table: "xref", "0 N", then N lines of a ten-digit offset, generation and type.
    QByteArray tail = pdf.mid(xref + 1, startxref - xref - 1);
    QList<QByteArray> lines = tail.split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        QByteArray& line = lines[i];
        bool ok = false;
        const qsizetype offset = line.left(10).toLongLong(&ok);
        if (ok && line.size() >= 18 && line.at(17) == 'n')
            line.replace(0, 10, QByteArray::number(moved(offset)).rightJustified(10, '0'));
    }
    const qsizetype numberStart = startxref + 10;
    const qsizetype numberEnd = pdf.indexOf('\n', numberStart);
    bool ok = false;
    const qsizetype start = pdf.mid(numberStart, numberEnd - numberStart).toLongLong(&ok);
    if (!ok)
        return pdf;
    return pdf.left(at) + entry + pdf.mid(at, xref + 1 - at) + lines.join('\n') + "startxref\n" +
           QByteArray::number(moved(start)) + pdf.mid(numberEnd);
}

}  // namespace

int PageCount(const std::vector<Document>& documents)
{
    int count = 0;
    for (const Document& document : documents)
        count += static_cast<int>(document.pages.size());
    return count;
}

QByteArray PdfBytes(const std::vector<Document>& documents, const PdfProperties& properties)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(properties.title);
        writer.setCreator(QStringLiteral("Velmora " VELMORA_VERSION));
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
    return withAuthor(bytes, properties.author);
}

bool WritePdf(const std::vector<Document>& documents, const QString& path, QString* errorString,
              const WriteRules& rules)
{
    return WriteFileAtomically(path, PdfBytes(documents, PdfPropertiesOf(documents)), errorString, rules);
}

}  // namespace velmora::print
