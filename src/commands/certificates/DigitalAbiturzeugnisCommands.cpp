/*
 * Turns the current student, or each active student of the group range, into a validated XSchule
 * Abitur document and writes it to a file. StartDigitalAbiturzeugnisse builds the frame first:
 * settings, school values and schema. MakeDigitalAbiturzeugnis then runs for each student,
 * refusing at the first stage that fails. The single export can apply suggested character fixes
 * and then make the document again. The group export reserves a file name per student with
 * GroupFileNames, writes through one FolderWriter checked before the run, and ends with the list
 * from DigitalZeugnisGroupList.
 */
#include "commands/certificates/DigitalAbiturzeugnisCommands.h"

#include <QDir>

#include "commands/certificates/AbiturzeugnisPreparation.h"
#include "commands/certificates/CertificateGate.h"
#include "commands/certificates/DigitalAbiturzeugnisContent.h"
#include "commands/database/GroupRange.h"
#include "commands/print/PrintJobs.h"
#include "commands/session/CommandScope.h"
#include "compute/CertificateTables.h"
#include "storage/FileIo.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// Filter of the save dialog of the single export; the group export asks only for a folder.
const QString kFilter = QStringLiteral("XSchule-Dokument (*.xml)");

// "Vorname Name", each part trimmed; used in headings, status line and the group lists.
QString nameLine(const StudentRecord& record)
{
    return toQString(record.Vorname.view()).trimmed() + QStringLiteral(" ") +
           toQString(record.Name.view()).trimmed();
}

// Message lines are separated by '\r', as in every message of this file; the path is shown with
// native separators.
QString writeFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("Die Datei\r%1\rkann nicht geschrieben werden!\r%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString refusedLine(const StudentRecord& record, const QString& reason)
{
    return nameLine(record) + QStringLiteral(": ") + reason;
}

// The question that offers the suggested replacements, with what each field becomes.
QString fixQuestion(const std::vector<CharacterFix>& fixes)
{
    QString text = QStringLiteral("\r\rSollen die vorgeschlagenen Ersetzungen in den Datensatz übernommen "
                                  "werden? Zeugnis und digitales Zeugnis zeigen dann dieselben Zeichen.\r");
    for (const CharacterFix& fix : fixes)
        text += QStringLiteral("\r%1: „%2“").arg(StudentTextCaption(fix.field), fix.corrected.trimmed());
    return text;
}

}  // namespace

// The settings are read first because MissingSchoolValues checks their Schulnummer. A damaged
// settings file only warns and the run goes on with what was read. A returned frame always holds a
// loaded schema, which MakeDigitalAbiturzeugnis dereferences without a check.
std::optional<DigitalZeugnisFrame> StartDigitalAbiturzeugnisse(Session& session, Ui& ui,
                                                               const QString& schemaFolder)
{
    DigitalZeugnisFrame frame;
    const DigitalesZeugnisRead read = ReadDigitalesZeugnis(session.programFile(kDigitalesZeugnisFile));
    if (!read.message.isEmpty())
        ui.message(MessageKind::Warning, read.message);
    frame.settings = read.settings;

    // A job for an empty record serves only to reach the school-wide values of the certificate.
    const print::PrintJob school = NewPrintJob(session, StudentRecord{}, print::kDruckmodusPreview);
    const QStringList missing = MissingSchoolValues(school, frame.settings);
    if (!missing.isEmpty()) {
        ui.message(MessageKind::Error,
                   QStringLiteral("Digitale Abitur-Zeugnisse können noch nicht erstellt werden.\r"
                                  "Es fehlt:\r") +
                       missing.join(QLatin1Char('\r')));
        return std::nullopt;
    }
    QString error;
    frame.schema = xschule::Schema::load(schemaFolder, &error);
    if (!frame.schema) {
        ui.message(MessageKind::Error, error);
        return std::nullopt;
    }
    return frame;
}

// Each table message is separated from the next by an empty line.
std::optional<QString> CertificateTableRefusal(const PreparedAbiturzeugnis& prepared)
{
    const QStringList errors = CertificateTableErrors(prepared.job, CertificateKind::Abiturzeugnis);
    if (errors.isEmpty())
        return std::nullopt;
    return errors.join(QStringLiteral("\r\r"));
}

// The stages run in a fixed order (tests, tables, content, schema) and the first that fails
// decides the refusal kind. The schema check is reached only for content without problems.
DigitalAbiturzeugnis MakeDigitalAbiturzeugnis(Session& session, const StudentRecord& record,
                                              const DigitalZeugnisFrame& frame)
{
    DigitalAbiturzeugnis result;
    // The lambda returns a copy of `result`, so anything the refusal should carry, such as the
    // fixes, must be stored in `result` before it is called.
    const auto refuse = [&result](Refusal kind, const QString& text, const QString& shortText) {
        result.refusalKind = kind;
        result.refusal = text;
        result.shortReason = shortText;
        return result;
    };
    const PreparedAbiturzeugnis prepared = PrepareAbiturzeugnis(session, record, print::kDruckmodusPreview);
    // The short reason lists the failed test numbers, e.g. tests 3 and 7 give "Tests 3, 7". The
    // long text has its '\n' breaks turned into '\r' to match the message style.
    if (prepared.findings > 0) {
        QStringList numbers;
        for (int number : FailedTests(prepared.job.testResults))
            numbers << QString::number(number);
        return refuse(Refusal::Tests,
                      QStringLiteral("Die Tests des Abiturergebnisses fanden Fehler:\r") +
                          FailedTestsText(session.testCatalogue, prepared.job.testResults)
                              .replace(QLatin1Char('\n'), QLatin1Char('\r')),
                      QStringLiteral("Tests ") + numbers.join(QStringLiteral(", ")));
    }
    if (const std::optional<QString> tables = CertificateTableRefusal(prepared))
        return refuse(Refusal::Tables, *tables,
                      QStringLiteral("Zuordnungsfehler in den Tabellen des Zeugnisses"));
    const DigitalAbiturzeugnisContent content =
        GatherDigitalAbiturzeugnis(prepared.job, session.catalogue, frame.settings);
    if (!content.problems.isEmpty()) {
        // Stored before `refuse` copies the result, so the fixes reach the caller together with
        // the content refusal.
        result.fixes = content.fixes;
        return refuse(Refusal::Content, content.problems.join(QLatin1Char('\r')), content.problems.front());
    }
    const xschule::XmlTree document = xschule::AbiturzeugnisDocument(content.zeugnis);
    if (const std::optional<QString> error = frame.schema->firstError(document)) {
        const QString text = QStringLiteral("Das Dokument entspricht nicht dem XSchule-Schema: ") + *error;
        return refuse(Refusal::Schema, text, text);
    }
    // Only a made document carries bytes; every refused result keeps `xml` empty.
    result.xml = document.bytes();
    return result;
}

// Does nothing without a current record or without fixes. The scope is opened before the record is
// edited, so every store of the loop falls under the one named command.
void ApplyCharacterFixes(Session& session, Ui& ui, const std::vector<CharacterFix>& fixes)
{
    if (!session.database.hasCurrent() || fixes.empty())
        return;
    CommandScope scope(session, ui, QStringLiteral("Zeichen für das digitale Zeugnis ersetzen"));
    StudentRecord& record = session.database.editCurrent();
    for (const CharacterFix& fix : fixes)
        StoreStudentText(record, fix.field, fix.corrected);
}

// Example: Name "Müller", Vorname "Anna Lena" gives "Müller_Anna_Lena_Abiturzeugnis.xml". Spaces,
// control characters below 0x20 and the listed path characters all become "_".
QString DigitalAbiturzeugnisFileName(const StudentRecord& record)
{
    QString name = toQString(record.Name.view()).trimmed() + QLatin1Char('_') +
                   toQString(record.Vorname.view()).trimmed() + QStringLiteral("_Abiturzeugnis.xml");
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name) {
        if (unsafe.contains(c) || c.isSpace() || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    return name;
}

// Names are compared in lower case, so names differing only in case still get separate files.
// Three students who all give "A_Abiturzeugnis.xml" get "A_Abiturzeugnis.xml",
// "A_Abiturzeugnis_2.xml" and "A_Abiturzeugnis_3.xml".
QString GroupFileNames::next(const StudentRecord& record)
{
    const QString name = DigitalAbiturzeugnisFileName(record);
    QString candidate = name;
    // Numbers go on where the name's last one ended: a cohort of many equal names stays linear.
    int& number = nextNumber_.try_emplace(name.toLower(), 2).first->second;
    // The loop also skips a numbered name taken by some other student, e.g. one whose own base
    // name already ends in "_2.xml". chopped(4) removes ".xml" before the number is added.
    while (used_.contains(candidate.toLower()))
        candidate = name.chopped(4) + QStringLiteral("_%1.xml").arg(number++);
    used_.insert(candidate.toLower());
    return candidate;
}

bool ExportDigitalAbiturzeugnis(Session& session, Ui& ui, const QString& schemaFolder)
{
    CommandScope scope(ui);
    if (!session.database.hasCurrent())
        return false;
    std::optional<DigitalZeugnisFrame> frame = StartDigitalAbiturzeugnisse(session, ui, schemaFolder);
    if (!frame)
        return false;
    DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, session.database.current(), *frame);
    const QString refusedHeading = QStringLiteral("Für %1 wurde kein digitales Abitur-Zeugnis erstellt:\r\r")
                                       .arg(nameLine(session.database.current()));
    // When fixes are offered, the question itself shows the refusal. Declining returns at once
    // with no further message. Accepting stores the fixes and makes the document again, which can
    // still be refused for another reason.
    if (!zeugnis.fixes.empty() &&
        ui.ask(MessageKind::Warning, refusedHeading + zeugnis.refusal + fixQuestion(zeugnis.fixes))) {
        ApplyCharacterFixes(session, ui, zeugnis.fixes);
        zeugnis = MakeDigitalAbiturzeugnis(session, session.database.current(), *frame);
    } else if (!zeugnis.fixes.empty()) {
        return false;
    }
    // Read after the possible fixes, so the proposed file name and the status line use the
    // corrected texts.
    const StudentRecord record = session.database.current();
    if (!zeugnis.made()) {
        ui.message(MessageKind::Error, refusedHeading + zeugnis.refusal);
        return false;
    }
    FileDialogRequest request;
    request.title = QStringLiteral("Digitales Abitur-Zeugnis speichern");
    request.initialFolder = session.database.dataFolder;
    request.filter = kFilter;
    request.defaultExtension = QStringLiteral("xml");
    request.proposedPath = QDir(session.database.dataFolder).filePath(DigitalAbiturzeugnisFileName(record));
    const std::optional<QString> path = ui.chooseFileToSave(request);
    if (!path)
        return false;
    QString reason;
    // The copy rules of the database are handed to the atomic write; a failure names the path and
    // the reason.
    if (!WriteFileAtomically(*path, zeugnis.xml, &reason, session.database.rulesForCopies())) {
        ui.message(MessageKind::Error, writeFailure(*path, reason));
        return false;
    }
    ui.showStatus(QStringLiteral("Digitales Abitur-Zeugnis von %1 gespeichert: %2")
                      .arg(nameLine(record), QDir::toNativeSeparators(*path)));
    return true;
}

// Inactive records produce no file and no list entry but still count toward `step`. The file name
// is reserved before the document is made, so a refused student keeps the name their file would
// have had. That name is then checked for a file of an earlier run.
DigitalZeugnisGroup WriteDigitalAbiturzeugnisGroup(Session& session, const DigitalZeugnisFrame& frame,
                                                   FolderWriter& folder, const IndexRange& range,
                                                   const std::function<bool(int done)>& step)
{
    DigitalZeugnisGroup group;
    GroupFileNames names;
    for (int index = range.begin; index < range.end; ++index) {
        const StudentRecord record = session.database.record(static_cast<std::size_t>(index));
        if (record.aktiv == kActive) {
            const QString fileName = names.next(record);
            const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, record, frame);
            QString reason;
            if (zeugnis.made() && folder.write(fileName, zeugnis.xml, &reason)) {
                group.written << nameLine(record) + QStringLiteral(": ") + fileName;
            } else {
                // A made but unwritten document reports the writer's reason; a refused one reports
                // its one-line short reason.
                QString line = refusedLine(record, zeugnis.made() ? reason : zeugnis.shortReason);
                if (folder.existedBefore(fileName))
                    line += QStringLiteral("\r    Im Ordner liegt noch „%1“ aus einem früheren Lauf.")
                                .arg(fileName);
                group.refused << line;
                if (zeugnis.refusalKind == Refusal::Tables)
                    ++group.refusedForTables;
            }
        }
        // Called after every record, so a cancel takes effect only once the current record is
        // finished; the group keeps what was done until then.
        if (!step(index - range.begin + 1)) {
            group.cancelled = true;
            break;
        }
    }
    return group;
}

// Example: two written files give "2 digitale Abitur-Zeugnisse wurden in den Ordner …
// geschrieben:", followed by both lines. With none written, the sentence ends with a period
// instead.
QString DigitalZeugnisGroupList(const DigitalZeugnisGroup& group, const QString& folder)
{
    QString list = QStringLiteral("%1 digitale Abitur-Zeugnisse wurden in den Ordner\r%2\rgeschrieben")
                       .arg(group.written.size())
                       .arg(QDir::toNativeSeparators(folder));
    list += group.written.isEmpty() ? QStringLiteral(".")
                                    : QStringLiteral(":\r\r") + group.written.join(QLatin1Char('\r'));
    if (group.cancelled)
        list += QStringLiteral("\r\rDer Lauf wurde abgebrochen.");
    if (!group.refused.isEmpty())
        list += QStringLiteral("\r\rFür folgende Schüler wurde kein digitales Abitur-Zeugnis erstellt:\r\r") +
                group.refused.join(QLatin1Char('\r')) +
                QStringLiteral(
                    "\r\r\"Testen\" - \"Abitur-Ergebnis\" zeigt die Fehler eines Schülers im Einzelnen.");
    return list;
}

// Returns 0 without writing when the range is empty, the frame cannot be made, the folder dialog
// is cancelled or the writer reports a problem. The folder is checked once, before any document is
// made.
int ExportDigitalAbiturzeugnisGroup(Session& session, Ui& ui, const QString& schemaFolder)
{
    CommandScope scope(ui);
    const IndexRange range = GroupRange(session.database);
    if (range.empty())
        return 0;
    std::optional<DigitalZeugnisFrame> frame = StartDigitalAbiturzeugnisse(session, ui, schemaFolder);
    if (!frame)
        return 0;
    FileDialogRequest request;
    request.title = QStringLiteral("Ordner für die digitalen Abitur-Zeugnisse");
    request.initialFolder = session.database.dataFolder;
    const std::optional<QString> folder = ui.chooseFolder(request);
    if (!folder)
        return 0;
    FolderWriter writer(*folder, session.database.rulesForCopies());
    if (const std::optional<QString> problem = writer.problem()) {
        ui.message(MessageKind::Error, QStringLiteral("In den Ordner\r%1\rkann nicht geschrieben werden!\r%2")
                                           .arg(QDir::toNativeSeparators(*folder), *problem));
        return 0;
    }
    const std::unique_ptr<RunProgress> progress =
        ui.startProgress(QStringLiteral("Digitale Abitur-Zeugnisse"), range.size());
    const DigitalZeugnisGroup group = WriteDigitalAbiturzeugnisGroup(
        session, *frame, writer, range, [&progress](int done) { return progress->step(done); });
    // The closing list is a warning when any student was refused, otherwise information.
    ui.message(group.refused.isEmpty() ? MessageKind::Information : MessageKind::Warning,
               DigitalZeugnisGroupList(group, *folder));
    return static_cast<int>(group.written.size());
}

}  // namespace velmora
