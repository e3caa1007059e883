#pragma once

// "Digitales Abitur-Zeugnis (XSchule) ..." and "Digitale Abitur-Zeugnisse für GRUPPE ...": the
// Abitur certificate as an XSchule 1.2 document. A student gets a document only when the tests
// of the Abitur result find nothing and every text is one the standard allows; every document
// is checked against the shipped schema before it is written.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "commands/Session.h"
#include "commands/Ui.h"
#include "exchange/DigitalesZeugnisIni.h"
#include "exchange/XSchuleSchema.h"

namespace velmora {

// What every document of a run shares: the school's settings and the loaded schema.
struct DigitalZeugnisFrame {
    DigitalesZeugnisSettings settings;
    std::unique_ptr<xschule::Schema> schema;
};

// Reads "DigitalesZeugnis.INI" (a damaged file: a warning, then the defaults), loads the schema
// of `schemaFolder` and checks the values every document needs. Nothing, after an error
// message naming what is missing, when the documents cannot be made.
std::optional<DigitalZeugnisFrame> StartDigitalAbiturzeugnisse(Session& session, Ui& ui,
                                                               const QString& schemaFolder);

struct DigitalAbiturzeugnis {
    QByteArray xml;             // the validated document; empty when refused
    QString refusal;            // why there is none ('\r' line breaks); empty when made
    QString shortReason;        // the same in one line: the numbers of the failed tests, or the first problem
    QStringList tableMessages;  // the certificate tables' error messages (they do not refuse)
    bool made() const { return refusal.isEmpty(); }
};

// One student's document: the tests of the Abitur result and the certificate tables as for the
// printed certificate (the session keeps the test results), then content, characters and schema.
DigitalAbiturzeugnis MakeDigitalAbiturzeugnis(Session& session, const StudentRecord& record,
                                              const DigitalZeugnisFrame& frame);

// "<Name>_<Vorname>_Abiturzeugnis.xml", with characters a file name cannot hold replaced by "_".
QString DigitalAbiturzeugnisFileName(const StudentRecord& record);

// The file names of a group: a name given before in the run gets "_2", "_3", ... so that two
// students of the same name keep two files.
class GroupFileNames {
public:
    QString next(const StudentRecord& record);

private:
    QSet<QString> used_;  // lower case
};

// The window's commands. The current student: save dialog in the data folder; true when a file
// was written.
bool ExportDigitalAbiturzeugnis(Session& session, Ui& ui, const QString& schemaFolder);
// The group range as the group print takes it: folder dialog, one file per student, progress
// with cancel, the refused students listed at the end. Returns the number of files written.
int ExportDigitalAbiturzeugnisGroup(Session& session, Ui& ui, const QString& schemaFolder);

}  // namespace velmora
