/*
 * Collects the documents of a print run and writes them to their destination. The destination is
 * either a PDF writer or a page listing appended to a temporary file. The constructor picks the
 * mode from the path's suffix. add must be called for every document before write, which either
 * finishes the PDF or copies the temporary listing into place atomically. pageCount reports the
 * PDF writer's count, or the counter that is handed to PageListing with each document.
 */
#include "app/tool/PrintOutput.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "print/render/PageListing.h"
#include "storage/FileIo.h"

namespace velmora::tool {

namespace {

bool copyAll(QIODevice& from, QIODevice& to)
{
    // Copies in 1 MiB (1,048,576-byte) chunks so that a long listing is never held in memory all
    // at once.
    constexpr qint64 kChunk = qint64{1} << 20;
    // The temporary file was written up to its end, so it must be rewound before it can be read
    // back.
    if (!from.seek(0))
        return false;
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(kChunk);
        // An empty chunk before atEnd counts as a read failure, which also keeps the loop from
        // running forever.
        if (chunk.isEmpty() || !WriteAll(to, chunk))
            return false;
    }
    return true;
}

}  // namespace

PrintOutput::PrintOutput(const QString& path)
    : path_(path), listing_(QDir::tempPath() + QStringLiteral("/velmora-seiten-XXXXXX.txt"))
{
    // The suffix match ignores case, so "SEITEN.TXT" also gives a listing. A failure to open the
    // temporary file is only recorded here and reported by write.
    if (path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        listingFailed_ = !listing_.open();
    else
        pdf_.emplace();
}

void PrintOutput::add(const print::Document& document)
{
    // After the listing has failed, further documents are dropped without being written.
    if (pdf_)
        pdf_->add(document);
    else if (!listingFailed_)
        listingFailed_ = !WriteAll(listing_, print::PageListing(document, listedPages_).toUtf8());
}

int PrintOutput::pageCount() const
{
    return pdf_ ? pdf_->pageCount() : listedPages_;
}

int PrintOutput::write(const WriteRules& rules)
{
    // A failed listing skips the "nothing printed" message, so that write reports the
    // temporary-file reason instead, even when the page count is 0.
    if (pageCount() == 0 && !listingFailed_)
        return Fail(QStringLiteral("Es wurde nichts gedruckt: keine Seite für %1.")
                        .arg(QDir::toNativeSeparators(path_)));
    QString reason;
    bool written = false;
    if (pdf_) {
        written = pdf_->finish(path_, &reason, rules);
    } else if (listingFailed_ || listing_.error() != QFileDevice::NoError || !listing_.flush()) {
        reason = QStringLiteral("Die Seiten konnten nicht in die temporäre Datei %1 geschrieben werden.")
                     .arg(QDir::toNativeSeparators(listing_.fileName()));
    } else {
        written = WriteFileAtomically(
            path_, [this](QIODevice& device) { return copyAll(listing_, device); }, &reason, rules);
    }
    if (!written)
        return Fail(QStringLiteral("Die Datei %1 wurde NICHT geschrieben:\r%2")
                        .arg(QDir::toNativeSeparators(path_), reason));
    return 0;
}

// Checks only that the folder exists and that the path is not a folder; whether the file can
// actually be written is found out at write time.
int CheckOutputPath(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return Fail(
            QStringLiteral("Die Datei %1 kann nicht geschrieben werden:\rden Ordner %2 gibt es nicht.")
                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder.filePath())));
    if (file.isDir())
        return Fail(QStringLiteral("Die Datei %1 kann nicht geschrieben werden:\rdort ist ein Ordner.")
                        .arg(QDir::toNativeSeparators(path)));
    return 0;
}

int WriteCertificates(PrintOutput& output, int refused, const WriteRules& rules)
{
    // Example: two students, both refused, no pages gives 1 without a message. No student refused
    // and no pages falls through to write's "nothing printed" message.
    if (output.pageCount() == 0 && refused > 0)
        return 1;
    return output.write(rules);
}

QString SkippedCertificatesText(const QString& certificate, const QString& reason,
                                const QStringList& students)
{
    // Each student goes on a line of its own after the heading, separated by '\r'.
    return QStringLiteral("Übersprungen (%1: %2):\r").arg(certificate, reason) +
           students.join(QLatin1Char('\r'));
}

void Warn(const QString& text)
{
    std::fprintf(stderr, "%s\n", DisplayText(text).toUtf8().constData());
}

}  // namespace velmora::tool
