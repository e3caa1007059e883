#pragma once

// Reading the single-record XML form (root `Schueler`) back into one record: the template for
// new students. The reader never shows anything; it returns the messages for the caller to show.

#include <QByteArray>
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

// Reads `fileBytes` into `record`. Every `Schueler` element starts from a blank template record
// made with `defaults`; the last one read wins. `record` is changed only when the file is
// accepted: its first element is `Schueler`, the parser found no fault before that element
// closed, and every number read is a number.
XmlImportResult XmlSchuelerImportBytes(const QByteArray& fileBytes, StudentRecord& record,
                                       const RecordDefaults& defaults);

// The same for the file at `path`; a file that cannot be read is refused with a message.
XmlImportResult XmlSchuelerImport(const QString& path, StudentRecord& record, const RecordDefaults& defaults);

}  // namespace velmora
