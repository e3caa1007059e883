#pragma once

// Writers of the XML format: the database form (root `SchulAbiturDaten`) and the single-record
// form (root `Schueler`). Bytes are Windows-1252 under an ISO-8859-1 prolog, lines end in CR LF.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <vector>

#include "data/StudentRecord.h"
#include "storage/FileIo.h"

namespace velmora {

enum class XmlLayout { Full, Short };  // Short when the setting XmlKurzform is on

// `fileName` is the written file's name without folder; it goes into the comment line.
// WriteXmlGesamt hands the database form to `device` one student at a time, so memory does not
// grow with the number of students; false as soon as the device refuses a write.
bool WriteXmlGesamt(QIODevice& device, const std::vector<StudentRecord>& records, XmlLayout layout,
                    const QString& fileName);
QByteArray XmlGesamtExportBytes(const std::vector<StudentRecord>& records, XmlLayout layout,
                                const QString& fileName);
QByteArray XmlSchuelerExportBytes(const StudentRecord& record, XmlLayout layout, const QString& fileName);

// Write the forms atomically to `path` (the database form as a stream); false (with the reason) when the file
// cannot be written.
bool XmlGesamtExport(const std::vector<StudentRecord>& records, XmlLayout layout, const QString& path,
                     QString* errorString = nullptr, const WriteRules& rules = {});
bool XmlSchuelerExport(const StudentRecord& record, XmlLayout layout, const QString& path,
                       QString* errorString = nullptr);

}  // namespace velmora
