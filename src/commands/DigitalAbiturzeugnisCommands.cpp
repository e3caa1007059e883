/*
 * Builds XSchule Abitur certificates as XML documents and writes them to disk, either for the
 * current student or for each student of a group. Every run first calls
 * StartDigitalAbiturzeugnisse once. That reads the settings, checks the school values and loads
 * the schema into a DigitalZeugnisFrame. The frame is then passed to MakeDigitalAbiturzeugnis for
 * each student, which refuses on failed tests, then on content problems, then on schema errors, in
 * that order. The single command asks for a file, while the group command asks for a folder and
 * draws unique file names from one GroupFileNames per run. Messages use '\r' as the line break.
 */
#include "commands/DigitalAbiturzeugnisCommands.h"

#include <QDir>

#include "commands/AbiturzeugnisPreparation.h"
#include "commands/CommandScope.h"
#include "commands/DigitalAbiturzeugnisContent.h"
#include "commands/GroupRange.h"
#include "commands/PrintJobs.h"
#include "storage/FileIo.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

const QString kFilter = QStringLiteral("XSchule-Dokument (*.xml)");

// First name, then surname, each trimmed and joined by one space, e.g. "Anna Meyer". Every message
// and refusal line names the student this way.
QString nameLine(const StudentRecord& record)
{
    return toQString(record.Vorname.view()).trimmed() + QStringLiteral(" ") +
           toQString(record.Name.view()).trimmed();
}

QString writeFailure(const QString& path, const QString& reason)
{
    // The path is shown with the platform's separators, and `reason` follows it on its own line
    // after the fixed text.
    return QStringLiteral("Die Datei\r%1\rkann nicht geschrieben werden!\r%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// One line of the group summary, e.g. "Anna Meyer: Tests 3, 7". The group loop passes the short
// reason or the writer's reason here, never the full refusal.
QString refusedLine(const StudentRecord& record, const QString& reason)
{
    return nameLine(record) + QStringLiteral(": ") + reason;
}

// A message of one student's document in a group: whose it is, then the text.
QString aboutStudent(const StudentRecord& record, const QString& text)
{
    return QStringLiteral("Digitales Abitur-Zeugnis: ") + nameLine(record) + QStringLiteral("\r\r") + text;
}

}  // namespace

std::optional<DigitalZeugnisFrame> StartDigitalAbiturzeugnisse(Session& session, Ui& ui,
                                                               const QString& schemaFolder)
{
    DigitalZeugnisFrame frame;
    // A damaged settings file only produces a warning. The read still supplies settings, and the
    // run goes on with them.
    const DigitalesZeugnisRead read = ReadDigitalesZeugnis(session.programFile(kDigitalesZeugnisFile));
    if (!read.message.isEmpty())
        ui.message(MessageKind::Warning, read.message);
    frame.settings = read.settings;

    // A print job for an empty record in preview mode serves only to read the school's values for
    // the check below.
    const print::PrintJob school = NewPrintJob(session, StudentRecord{}, print::kDruckmodusPreview);
    const QStringList missing = MissingSchoolValues(school, frame.settings);
    // Every missing value is listed, one per line, and the run ends before any dialog is shown.
    if (!missing.isEmpty()) {
        ui.message(MessageKind::Error,
                   QStringLiteral("Digitale Abitur-Zeugnisse können noch nicht erstellt werden.\r"
                                  "Es fehlt:\r") +
                       missing.join(QLatin1Char('\r')));
        return std::nullopt;
    }
    QString error;
    // The schema is loaded after the cheaper checks. On failure the loader's text is the whole
    // message.
    frame.schema = xschule::Schema::load(schemaFolder, &error);
    if (!frame.schema) {
        ui.message(MessageKind::Error, error);
        return std::nullopt;
    }
    return frame;
}

DigitalAbiturzeugnis MakeDigitalAbiturzeugnis(Session& session, const StudentRecord& record,
                                              const DigitalZeugnisFrame& frame)
{
    DigitalAbiturzeugnis result;
    // The tests run first, as for the printed certificate. Their findings and the prepared job
    // feed every later step.
    const PreparedAbiturzeugnis prepared = PrepareAbiturzeugnis(session, record, print::kDruckmodusPreview);
    // This is copied before any refusal, so callers can show the table errors even for a student
    // who gets no document.
    result.tableMessages = prepared.tableMessages;
    // Any finding refuses the document. For example, failed tests 3 and 7 give the short reason
    // "Tests 3, 7", and the full refusal is the tests' text with '\n' turned into '\r'.
    if (prepared.findings > 0) {
        QStringList numbers;
        for (int number : FailedTests(session))
            numbers << QString::number(number);
        result.refusal = QStringLiteral("Die Tests des Abiturergebnisses fanden Fehler:\r") +
                         FailedTestsText(session).replace(QLatin1Char('\n'), QLatin1Char('\r'));
        result.shortReason = QStringLiteral("Tests ") + numbers.join(QStringLiteral(", "));
        return result;
    }
    const DigitalAbiturzeugnisContent content =
        GatherDigitalAbiturzeugnis(prepared.job, session.catalogue, frame.settings);
    // All content problems were collected before this check. The refusal lists every one, while
    // the short reason keeps only the first.
    if (!content.problems.isEmpty()) {
        result.refusal = content.problems.join(QLatin1Char('\r'));
        result.shortReason = content.problems.front();
        return result;
    }
    QByteArray xml = xschule::AbiturzeugnisXml(content.zeugnis);
    // For a frame from StartDigitalAbiturzeugnisse `schema` is set, since that function returns
    // nothing without a loaded schema. A schema error becomes both the refusal and the short
    // reason.
    if (const std::optional<QString> error = frame.schema->firstError(xml)) {
        result.refusal = QStringLiteral("Das Dokument entspricht nicht dem XSchule-Schema: ") + *error;
        result.shortReason = result.refusal;
        return result;
    }
    // An empty `refusal` with filled `xml` is what made() reports as success.
    result.xml = std::move(xml);
    return result;
}

QString DigitalAbiturzeugnisFileName(const StudentRecord& record)
{
    // The surname comes first. For example, "von Berg" and "Anna" give
    // "von_Berg_Anna_Abiturzeugnis.xml" once the loop below replaces the space.
    QString name = toQString(record.Name.view()).trimmed() + QLatin1Char('_') +
                   toQString(record.Vorname.view()).trimmed() + QStringLiteral("_Abiturzeugnis.xml");
    // Path separators, wildcard and quoting characters, any whitespace and control characters
    // below U+0020 each become "_". Other letters, umlauts included, stay.
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name) {
        if (unsafe.contains(c) || c.isSpace() || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    return name;
}

QString GroupFileNames::next(const StudentRecord& record)
{
    const QString name = DigitalAbiturzeugnisFileName(record);
    QString candidate = name;
    // Names are compared in lower case, so "Meyer" and "meyer" collide. `chopped(4)` drops ".xml",
    // so a second "Meyer_Anna_Abiturzeugnis.xml" becomes "Meyer_Anna_Abiturzeugnis_2.xml" and a
    // third gets "_3".
    for (int n = 2; used_.contains(candidate.toLower()); ++n)
        candidate = name.chopped(4) + QStringLiteral("_%1.xml").arg(n);
    // The chosen name stays reserved for the rest of the run.
    used_.insert(candidate.toLower());
    return candidate;
}

bool ExportDigitalAbiturzeugnis(Session& session, Ui& ui, const QString& schemaFolder)
{
    CommandScope scope(ui);
    if (!session.database.hasCurrent())
        return false;
    const StudentRecord record = session.database.current();
    std::optional<DigitalZeugnisFrame> frame = StartDigitalAbiturzeugnisse(session, ui, schemaFolder);
    if (!frame)
        return false;
    const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, record, *frame);
    // Table errors are shown one by one but never stop the export.
    for (const QString& message : zeugnis.tableMessages)
        ui.message(MessageKind::Error, message);
    if (!zeugnis.made()) {
        ui.message(
            MessageKind::Error,
            QStringLiteral("Für %1 wurde kein digitales Abitur-Zeugnis erstellt:\r\r").arg(nameLine(record)) +
                zeugnis.refusal);
        return false;
    }
    FileDialogRequest request;
    request.title = QStringLiteral("Digitales Abitur-Zeugnis speichern");
    request.initialFolder = session.database.dataFolder;
    request.filter = kFilter;
    request.defaultExtension = QStringLiteral("xml");
    // The proposed name is the sanitized one in the data folder; the dialog decides the final
    // path.
    request.proposedPath = QDir(session.database.dataFolder).filePath(DigitalAbiturzeugnisFileName(record));
    const std::optional<QString> path = ui.chooseFileToSave(request);
    if (!path)
        return false;
    QString reason;
    // Only a made document reaches this point, so `zeugnis.xml` holds the validated bytes.
    if (!WriteFileAtomically(*path, zeugnis.xml, &reason)) {
        ui.message(MessageKind::Error, writeFailure(*path, reason));
        return false;
    }
    ui.message(MessageKind::Information,
               QStringLiteral("Das digitale Abitur-Zeugnis für %1 wurde gespeichert:\r%2")
                   .arg(nameLine(record), QDir::toNativeSeparators(*path)));
    return true;
}

int ExportDigitalAbiturzeugnisGroup(Session& session, Ui& ui, const QString& schemaFolder)
{
    CommandScope scope(ui);
    // This is the same range the group print uses. An empty range ends the command before any
    // settings are read.
    const IndexRange range = GroupRange(session.database);
    if (range.empty())
        return 0;
    std::optional<DigitalZeugnisFrame> frame = StartDigitalAbiturzeugnisse(session, ui, schemaFolder);
    if (!frame)
        return 0;
    FileDialogRequest request;
    request.title = QStringLiteral("Ordner für die digitalen Abitur-Zeugnisse");
    request.initialFolder = session.database.dataFolder;
    // Cancelling the folder dialog ends the run with zero files, after the frame was already
    // built.
    const std::optional<QString> folder = ui.chooseFolder(request);
    if (!folder)
        return 0;

    QStringList refused;
    GroupFileNames names;
    int written = 0;
    const std::unique_ptr<RunProgress> progress =
        ui.startProgress(QStringLiteral("Digitale Abitur-Zeugnisse"), range.size());
    // Inactive records are skipped but still advance the progress, so the steps line up with
    // `range.size()`.
    for (int index = range.begin; index < range.end; ++index) {
        const StudentRecord record = session.database.record(static_cast<std::size_t>(index));
        if (record.aktiv == kActive) {
            const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, record, *frame);
            QString reason;
            // The file name is drawn before the document is known to be made. A refused student
            // therefore still reserves a name and shifts the numbering of later namesakes.
            const QString path = QDir(*folder).filePath(names.next(record));
            for (const QString& message : zeugnis.tableMessages)
                ui.message(MessageKind::Error, aboutStudent(record, message));
            if (!zeugnis.made())
                refused << refusedLine(record, zeugnis.shortReason);
            else if (!WriteFileAtomically(path, zeugnis.xml, &reason))
                refused << refusedLine(record, reason);
            else
                ++written;
        }
        // Cancelling stops the loop. Files already written stay, and the summary below counts
        // them.
        if (!progress->step(index - range.begin + 1))
            break;
    }
    QString summary = QStringLiteral("%1 digitale Abitur-Zeugnisse wurden in den Ordner\r%2\rgeschrieben.")
                          .arg(written)
                          .arg(QDir::toNativeSeparators(*folder));
    if (!refused.isEmpty())
        summary +=
            QStringLiteral("\r\rFür folgende Schüler wurde kein digitales Abitur-Zeugnis erstellt:\r\r") +
            refused.join(QLatin1Char('\r')) +
            QStringLiteral(
                "\r\r\"Testen\" - \"Abitur-Ergebnis\" zeigt die Fehler eines Schülers im Einzelnen.");
    // Any refused student turns the summary into a warning. The count covers only files actually
    // written.
    ui.message(refused.isEmpty() ? MessageKind::Information : MessageKind::Warning, summary);
    return written;
}

}  // namespace velmora
