#include "app/tool/CollectedDocuments.h"

#include <cstdio>

#include "print/render/PdfExport.h"

namespace velmora::tool {

int WriteDocuments(const std::vector<print::Document>& documents, const QString& path)
{
    if (print::PageCount(documents) == 0)
        return Fail(QStringLiteral("Es wurde nichts gedruckt: keine Seite für %1.").arg(path));
    QString reason;
    if (!print::WritePdf(documents, path, &reason))
        return Fail(QStringLiteral("Die Datei %1 wurde NICHT geschrieben:\r%2").arg(path, reason));
    return 0;
}

int WriteCertificates(const std::vector<print::Document>& documents, int refused, const QString& path)
{
    if (print::PageCount(documents) == 0 && refused > 0)
        return 1;
    return WriteDocuments(documents, path);
}

void Warn(const QString& text)
{
    std::fprintf(stderr, "%s\n", DisplayText(text).toUtf8().constData());
}

}  // namespace velmora::tool
