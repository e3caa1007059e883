#pragma once

// Documents as one PDF file: the pages of every document in order, each page at its own
// paper size, nothing added around them.

#include <QByteArray>
#include <QString>
#include <vector>

#include "print/Page.h"

namespace velmora::print {

// The PDF bytes of the pages of `documents` in order; `title` is the PDF's title.
QByteArray PdfBytes(const std::vector<Document>& documents, const QString& title);

// Writes PdfBytes to `path` through the atomic write helper: a failed write leaves no
// half-written file and keeps an earlier file of that name. False with the reason.
bool WritePdf(const std::vector<Document>& documents, const QString& path, QString* errorString = nullptr);

// The number of pages of `documents` together.
int PageCount(const std::vector<Document>& documents);

}  // namespace velmora::print
