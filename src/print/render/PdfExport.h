#pragma once

// Documents as one PDF file: the pages of every document in order, each page at its own
// paper size, nothing added around them. The file's properties say what it holds.

#include <QByteArray>
#include <QString>
#include <vector>

#include "print/Page.h"
#include "storage/FileIo.h"

namespace velmora::print {

// The properties of a PDF file.
struct PdfProperties {
    QString title;
    QString author;
};

// The properties of a file holding `documents`: the documents' names and the student
// ("Abitur-Zeugnis – Sophie Weiß"), or for several students the group ("Leistungsstand –
// Gruppe 12a, 38 Schüler"); the author is the school.
PdfProperties PdfPropertiesOf(const std::vector<Document>& documents);

// The PDF bytes of the pages of `documents` in order, with the given properties, "Velmora"
// and its version as the creator and the time of writing as the creation date.
QByteArray PdfBytes(const std::vector<Document>& documents, const PdfProperties& properties);

// Writes PdfBytes (with PdfPropertiesOf) to `path` through the atomic write helper: a failed
// write leaves no half-written file and keeps an earlier file of that name. False with the
// reason. `rules` give the file the access of the database its pages were made from.
bool WritePdf(const std::vector<Document>& documents, const QString& path, QString* errorString = nullptr,
              const WriteRules& rules = {});

// The number of pages of `documents` together.
int PageCount(const std::vector<Document>& documents);

}  // namespace velmora::print
