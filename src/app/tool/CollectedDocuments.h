#pragma once

// What the print forms of velmora-tool share: a console Ui that keeps every document the
// commands print or preview, and writing them as one PDF file.

#include <QString>
#include <QStringList>
#include <vector>

#include "app/tool/ToolSupport.h"
#include "print/Page.h"
#include "storage/FileIo.h"

namespace velmora::tool {

// Messages and questions on stderr (ConsoleUi); every document printed, previewed or shown in a
// printout window is kept, in order.
class CollectingUi : public ConsoleUi {
public:
    using ConsoleUi::ConsoleUi;
    void previewDocument(const print::Document& document) override { documents.push_back(document); }
    bool printDocument(const print::Document& document) override
    {
        documents.push_back(document);
        return true;
    }
    void showPrintoutWindow(const QString&, const print::Document& document) override
    {
        documents.push_back(document);
    }

    std::vector<print::Document> documents;
};

// Before the first page question: the folder of `path` exists and `path` is no folder. Exit
// status 0, or 1 with the reason on stderr.
int CheckOutputPath(const QString& path);

// Writes the documents into the PDF file `path`, or their page listing (PageListing) when the
// name ends in ".txt", by `rules` (those of the database the pages were made from). Exit
// status 0, or 1 with the reason on stderr: nothing was printed, or the file could not be written.
int WriteDocuments(const std::vector<print::Document>& documents, const QString& path,
                   const WriteRules& rules);

// The same for certificates, where `refused` students were already reported on stderr: when
// every student was refused, exit status 1 without another message and without a file.
int WriteCertificates(const std::vector<print::Document>& documents, int refused, const QString& path,
                      const WriteRules& rules);

// The list of the students of a group that get no `certificate` (they are not whom it is
// for), with the `reason`.
QString SkippedCertificatesText(const QString& certificate, const QString& reason,
                                const QStringList& students);

// A message on stderr ('\r' line breaks as real ones).
void Warn(const QString& text);

}  // namespace velmora::tool
