#pragma once

// Documents as one PDF file: the pages of every document in order, each page at its own
// paper size, nothing added around them. The file's properties say what it holds.

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "print/Page.h"
#include "storage/FileIo.h"

namespace velmora::print {

// The properties of a PDF file.
struct PdfProperties {
    QString title;
    QString author;
};

// The properties of a file holding documents, gathered one document at a time: the documents'
// names and the student ("Abitur-Zeugnis – Sophie Weiß"), or for several students the group
// ("Leistungsstand – Gruppe 12a, 38 Schüler"); the author is the school.
class PdfPropertiesCollector {
public:
    void add(const Document& document);
    PdfProperties properties() const;

private:
    int documents_ = 0;
    QString firstTitle_;  // the caption of the first document, for files of documents without a name
    QStringList kinds_;   // each distinct value in the order of the documents
    QStringList schools_;
    QStringList classes_;
    QString firstStudent_;
    QSet<QString> students_;  // name and class
};

// The properties of a file holding `documents` (PdfPropertiesCollector).
PdfProperties PdfPropertiesOf(const std::vector<Document>& documents);

// A PDF file written as its documents come: each document's pages are painted at once and not
// kept, so a file of any number of pages needs the memory of one document. The pages wait in a
// temporary file until `finish` puts the file in place with the properties of the documents
// added, "Velmora" and its version as the creator and the time of writing as the creation date.
class PdfFileWriter {
public:
    PdfFileWriter();
    ~PdfFileWriter();
    PdfFileWriter(const PdfFileWriter&) = delete;
    PdfFileWriter& operator=(const PdfFileWriter&) = delete;

    // Paints the pages of `document` after the pages added before.
    void add(const Document& document);
    int pageCount() const;

    // Writes the file to `path` through the atomic write helper: a failed write leaves no
    // half-written file and keeps an earlier file of that name. False with the reason. Nothing
    // can be added afterwards. `rules` give the file the access of the database its pages were
    // made from.
    bool finish(const QString& path, QString* errorString = nullptr, const WriteRules& rules = {});

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Writes `documents` into the PDF file `path` with PdfFileWriter, by `rules`. False with the
// reason.
bool WritePdf(const std::vector<Document>& documents, const QString& path, QString* errorString = nullptr,
              const WriteRules& rules = {});

// The number of pages of `documents` together.
int PageCount(const std::vector<Document>& documents);

}  // namespace velmora::print
