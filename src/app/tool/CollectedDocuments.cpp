/*
 * Checks an output path, then writes collected print documents either as a PDF or, for a .txt
 * name, as a UTF-8 page listing, reporting every failure on stderr with exit status 1.
 * CheckOutputPath is meant to run before any page is produced. WriteDocuments refuses a set with
 * no pages. WriteCertificates adds the case where refusals were already reported.
 */
#include "app/tool/CollectedDocuments.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "print/render/PageListing.h"
#include "print/render/PdfExport.h"
#include "storage/FileIo.h"

namespace velmora::tool {

int CheckOutputPath(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // The parent folder is checked first, so a path inside a missing folder reports that folder
    // rather than the folder-at-path reason.
    if (!folder.isDir())
        return Fail(
            QStringLiteral("Die Datei %1 kann nicht geschrieben werden:\rden Ordner %2 gibt es nicht.")
                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder.filePath())));
    if (file.isDir())
        return Fail(QStringLiteral("Die Datei %1 kann nicht geschrieben werden:\rdort ist ein Ordner.")
                        .arg(QDir::toNativeSeparators(path)));
    return 0;
}

int WriteDocuments(const std::vector<print::Document>& documents, const QString& path)
{
    if (print::PageCount(documents) == 0)
        return Fail(QStringLiteral("Es wurde nichts gedruckt: keine Seite für %1.").arg(path));
    QString reason;
    // The suffix test ignores case, so "OUT.TXT" also gives a page listing instead of a PDF.
    const bool listing = path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
    const bool written = listing ? WriteFileAtomically(path, print::PageListing(documents).toUtf8(), &reason)
                                 : print::WritePdf(documents, path, &reason);
    if (!written)
        return Fail(QStringLiteral("Die Datei %1 wurde NICHT geschrieben:\r%2").arg(path, reason));
    return 0;
}

int WriteCertificates(const std::vector<print::Document>& documents, int refused, const QString& path)
{
    // Returns 1 silently only when there are no pages and someone was refused, since each refusal
    // was already reported. Zero pages with nobody refused falls through to WriteDocuments and its
    // "nothing printed" message.
    if (print::PageCount(documents) == 0 && refused > 0)
        return 1;
    return WriteDocuments(documents, path);
}

QString SkippedCertificatesText(const QString& certificate, const QString& reason,
                                const QStringList& students)
{
    return QStringLiteral("Übersprungen (%1: %2):\r").arg(certificate, reason) +
           students.join(QLatin1Char('\r'));
}

void Warn(const QString& text)
{
    // The text passes through DisplayText before it is written as UTF-8 followed by a newline.
    std::fprintf(stderr, "%s\n", DisplayText(text).toUtf8().constData());
}

}  // namespace velmora::tool
