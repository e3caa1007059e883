#pragma once

// "Digitales Abitur-Zeugnis (XSchule) ..." and "Digitale Abitur-Zeugnisse für GRUPPE ...": the
// Abitur certificate as an XSchule 1.2 document. A student gets a document only when the tests
// of the Abitur result find nothing and every text is one the standard allows; every document
// is checked against the shipped schema before it is written.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "commands/certificates/AbiturzeugnisPreparation.h"
#include "commands/certificates/DigitalAbiturzeugnisContent.h"
#include "commands/database/GroupRange.h"
#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "exchange/DigitalesZeugnisIni.h"
#include "exchange/XSchuleSchema.h"
#include "storage/FileIo.h"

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

// Why a student gets no document.
enum class Refusal {
    None,
    Tests,    // the tests of the Abitur result found errors or warnings
    Tables,   // a certificate table reported an error
    Content,  // a value the document needs is missing, a placeholder or holds a character it cannot hold
    Schema,   // the document does not pass the schema
};

struct DigitalAbiturzeugnis {
    QByteArray xml;  // the validated document; empty when refused
    Refusal refusalKind = Refusal::None;
    QString refusal;      // why there is none ('\r' line breaks); empty when made
    QString shortReason;  // the same in one line: the numbers of the failed tests, or the first problem
    std::vector<CharacterFix> fixes;  // replacements that would cure the character problems
    bool made() const { return refusalKind == Refusal::None; }
};

// The certificate's subject and examination tables refuse the document when they report an
// error, as they refuse the printed certificate: the tables' messages; nothing when both are sound.
std::optional<QString> CertificateTableRefusal(const PreparedAbiturzeugnis& prepared);

// One student's document: the tests of the Abitur result and the certificate tables as for the
// printed certificate (the session keeps the test results), then content, characters and schema.
DigitalAbiturzeugnis MakeDigitalAbiturzeugnis(Session& session, const StudentRecord& record,
                                              const DigitalZeugnisFrame& frame);

// Writes the suggested replacements into the current record: one step of "Rückgängig".
void ApplyCharacterFixes(Session& session, Ui& ui, const std::vector<CharacterFix>& fixes);

// "<Name>_<Vorname>_Abiturzeugnis.xml", with characters a file name cannot hold replaced by "_".
QString DigitalAbiturzeugnisFileName(const StudentRecord& record);

// The file names of a group: a name given before in the run gets "_2", "_3", ... so that two
// students of the same name keep two files.
class GroupFileNames {
public:
    QString next(const StudentRecord& record);

private:
    QSet<QString> used_;                           // lower case
    std::unordered_map<QString, int> nextNumber_;  // lower-case name -> the number to try next
};

// The students of a group run: "Vorname Name: file" per written document, "Vorname Name:
// reason" per refused student (with a line naming a document of an earlier run still in the folder).
struct DigitalZeugnisGroup {
    QStringList written;
    QStringList refused;
    int refusedForTables = 0;  // refused because a certificate table reported an error
    bool cancelled = false;
};

// Makes and writes the documents of the active students of `range` into `folder`; `step` is
// told the records done and ends the run by returning false.
DigitalZeugnisGroup WriteDigitalAbiturzeugnisGroup(Session& session, const DigitalZeugnisFrame& frame,
                                                   FolderWriter& folder, const IndexRange& range,
                                                   const std::function<bool(int done)>& step);

// The closing list of a group run: the written students, then the refused ones with their reasons.
QString DigitalZeugnisGroupList(const DigitalZeugnisGroup& group, const QString& folder);

// The window's commands. The current student: save dialog in the data folder, the saved file
// confirmed in the status bar; true when a file was written. A student refused for characters
// the document cannot hold is offered the suggested replacements (one undoable step).
bool ExportDigitalAbiturzeugnis(Session& session, Ui& ui, const QString& schemaFolder);
// The group range as the group print takes it: folder dialog, the folder checked once, one file
// per student, progress with cancel, then the list of written and refused students (a refused
// student's document of an earlier run still in the folder is named). Returns the files written.
int ExportDigitalAbiturzeugnisGroup(Session& session, Ui& ui, const QString& schemaFolder);

}  // namespace velmora
