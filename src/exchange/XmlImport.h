#pragma once

// Reading the single-record XML form (root `Schueler`) back into one record: the template for
// new students. The reader never shows anything; it returns the messages for the caller to show.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <vector>

#include "data/NewRecord.h"
#include "data/StudentRecord.h"

namespace velmora {

enum class XmlImportMessageKind { Error, Information };

struct XmlImportMessage {
    XmlImportMessageKind kind;
    QString text;  // '\r' marks a line break
};

struct XmlImportResult {
    bool accepted = false;
    std::vector<XmlImportMessage> messages;  // in the order they arose
};

// One record's XML is about 35 KB; a larger file is no template and is refused unread.
inline constexpr qint64 kXmlTemplateMaxSize = qint64(1) << 20;

// Reads `fileBytes` into `record`. Every `Schueler` element starts from a blank template record
// made with `defaults`; the last one read wins. `record` is changed only when the file is
// accepted: its first element is `Schueler`, the parser found no fault before that element
// closed, and every number read is a number.
XmlImportResult XmlSchuelerImportBytes(const QByteArray& fileBytes, StudentRecord& record,
                                       const RecordDefaults& defaults);

// The same for the contents of `device` (open for reading), which are refused with a message
// naming `path` when they are above kXmlTemplateMaxSize or cannot be read. A document type that
// declares entities of its own is refused too. Every message names the file ("Die XML-Datei\rPATH:\r\r"
// before the reader's text).
XmlImportResult XmlSchuelerImport(QIODevice& device, const QString& path, StudentRecord& record,
                                  const RecordDefaults& defaults);

// The same for the file at `path`; a folder, a file that is not a regular file or one that
// cannot be read is refused with a message.
XmlImportResult XmlSchuelerImport(const QString& path, StudentRecord& record, const RecordDefaults& defaults);

}  // namespace velmora
