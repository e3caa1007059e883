// Placeholder: writes only the root element of each form until the full XML writer is in.

#include "exchange/XmlExport.h"

#include "data/FileIo.h"

namespace velmora {

namespace {

QByteArray document(const char* root)
{
    QByteArray bytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<");
    bytes += root;
    bytes += ">\r\n</";
    bytes += root;
    bytes += ">\r\n";
    return bytes;
}

} // namespace

QByteArray XmlGesamtExportBytes(const std::vector<StudentRecord>&, XmlLayout, const QString&)
{
    return document("SchulAbiturDaten");
}

QByteArray XmlSchuelerExportBytes(const StudentRecord&, XmlLayout, const QString&)
{
    return document("Schueler");
}

bool XmlGesamtExport(const std::vector<StudentRecord>& records, XmlLayout layout, const QString& path,
                     QString* errorString)
{
    return WriteFileAtomically(path, XmlGesamtExportBytes(records, layout, QString()), errorString);
}

bool XmlSchuelerExport(const StudentRecord& record, XmlLayout layout, const QString& path,
                       QString* errorString)
{
    return WriteFileAtomically(path, XmlSchuelerExportBytes(record, layout, QString()), errorString);
}

} // namespace velmora
