#include "app/tool/PrintCommand.h"

#include <QPdfWriter>
#include <vector>

#include "print/PrinterInfoPage.h"
#include "print/render/DeviceFigures.h"
#include "print/render/PageLayouts.h"
#include "print/render/PdfExport.h"

namespace velmora::tool {

namespace {

// The figures of the PDF writer the pages go to.
print::PrinterFigures pdfWriterFigures()
{
    QPdfWriter writer(QStringLiteral("/dev/null"));
    writer.setResolution(600);
    writer.setPageLayout(print::PaperLayout(print::PageFormat::A4Portrait));
    print::PrinterFigures figures = print::DeviceFigures(writer);
    figures.name = QStringLiteral("PDF-Datei");
    return figures;
}

int writeDocuments(const std::vector<print::Document>& documents, const QString& path)
{
    if (print::PageCount(documents) == 0)
        return Fail(QStringLiteral("Es wurde nichts gedruckt: keine Seite für %1.").arg(path));
    QString reason;
    if (!print::WritePdf(documents, path, &reason))
        return Fail(QStringLiteral("Die Datei %1 wurde NICHT geschrieben:\r%2").arg(path, reason));
    return 0;
}

}  // namespace

int RunPrintCommand(const ToolArgs& args)
{
    const std::optional<QString> form = args.value(QStringLiteral("form"));
    if (!form || args.positional.size() != 2)
        return FailUsage(kPrintUsage);
    const QString output = args.positional.at(1);
    if (*form == QLatin1String("info"))
        return writeDocuments({print::BuildPrinterInfoPage(pdfWriterFigures())}, output);
    return FailUsage(kPrintUsage);
}

}  // namespace velmora::tool
