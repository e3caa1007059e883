#pragma once

// What the print forms of velmora-tool share: the file the printed documents go to, a console
// Ui that hands it every document the commands print or preview, and the messages of a run.

#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <optional>

#include "app/tool/ToolSupport.h"
#include "print/Page.h"
#include "print/render/PdfExport.h"
#include "storage/FileIo.h"

namespace velmora::tool {

// The file of a print run: a PDF, or the page listing (print/render/PageListing.h) when the
// name ends in ".txt". Each document is written as it comes and not kept, so a run over any
// number of students needs the memory of one student's pages; `write` puts the file in place.
class PrintOutput {
public:
    explicit PrintOutput(const QString& path);

    void add(const print::Document& document);
    int pageCount() const;

    // Exit status 0, or 1 with the reason on stderr: nothing was printed (no file is made), or
    // the file could not be written. `rules`: those of the database the pages were made from.
    int write(const WriteRules& rules);

private:
    QString path_;
    std::optional<print::PdfFileWriter> pdf_;
    QTemporaryFile listing_;  // the listing so far, in UTF-8
    int listedPages_ = 0;
    bool listingFailed_ = false;  // the temporary file could not be made or written
};

// Messages and questions on stderr (ConsoleUi); every document printed, previewed or shown in a
// printout window goes to the output, in order.
class PrintingUi : public ConsoleUi {
public:
    PrintingUi(PrintOutput& output, bool answerYes) : ConsoleUi(answerYes), output_(output) {}
    void previewDocument(const print::Document& document) override { output_.add(document); }
    bool printDocument(const print::Document& document) override
    {
        output_.add(document);
        return true;
    }
    void showPrintoutWindow(const QString&, const print::Document& document) override
    {
        output_.add(document);
    }

private:
    PrintOutput& output_;
};

// Before the first page question: the folder of `path` exists and `path` is no folder. Exit
// status 0, or 1 with the reason on stderr.
int CheckOutputPath(const QString& path);

// PrintOutput::write for certificates, where `refused` students were already reported on
// stderr: when every student was refused, exit status 1 without another message and without a
// file.
int WriteCertificates(PrintOutput& output, int refused, const WriteRules& rules);

// The list of the students of a group that get no `certificate` (they are not whom it is
// for), with the `reason`.
QString SkippedCertificatesText(const QString& certificate, const QString& reason,
                                const QStringList& students);

// A message on stderr ('\r' line breaks as real ones).
void Warn(const QString& text);

}  // namespace velmora::tool
