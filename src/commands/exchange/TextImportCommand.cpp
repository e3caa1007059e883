/*
 * Imports students from a text file according to a column configuration. importFile reads the
 * configuration, then the text, and checks that every line can get a free key below the
 * 65535-record limit. It then builds a template record, converts the lines, gives them keys, adds
 * new classes and appends the records. Any refusal shows an error and leaves the data unchanged.
 * Both entry points run importFile inside a CommandScope and show the closing message only after
 * that scope has ended.
 */
#include "commands/exchange/TextImportCommand.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <limits>

#include "commands/database/RecordOperations.h"
#include "commands/database/StudentList.h"
#include "commands/session/CommandScope.h"
#include "data/NewRecord.h"
#include "exchange/ImportConfig.h"
#include "exchange/ImportText.h"
#include "storage/Cp1252Transliteration.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// Appended to every refusal message.
const QString kNothingImported =
    QStringLiteral("\r\rEs wurde kein Schüler eingelesen, die Daten sind unverändert.");

QString fileProblem(const QString& path, const QString& problem)
{
    return QStringLiteral("Die Datei\r") + QDir::toNativeSeparators(path) + QLatin1Char('\r') + problem +
           kNothingImported;
}

QString textRefusal(ImportTextStatus status, const QString& path)
{
    // Loaded yields an empty text; importFile calls this only for the other states.
    switch (status) {
    case ImportTextStatus::Loaded:
        break;
    case ImportTextStatus::Unreadable:
        return fileProblem(path, QStringLiteral("kann nicht gelesen werden!"));
    case ImportTextStatus::TooLarge:
        return fileProblem(path, QStringLiteral("ist zu groß für eine Schülerliste (mehr als %1 MB)!")
                                     .arg(kImportFileMaxSize >> 20));
    case ImportTextStatus::NotText:
        return fileProblem(path, QStringLiteral("ist keine Textdatei!"));
    }
    return {};
}

QString noRoomMessage(std::size_t lines, std::size_t room)
{
    return NoFreeKeyMessage() +
           QStringLiteral("\r\rDie Datei enthält %1 Zeilen, Platz ist noch für %2 Schüler.")
               .arg(lines)
               .arg(room) +
           kNothingImported;
}

TextImportResult refuse(Ui& ui, const QString& reason)
{
    ui.message(MessageKind::Error, reason);
    TextImportResult refused;
    refused.refused = true;
    return refused;
}

// Classes are the same when they differ in letter case only.
QString classKey(const std::string& klasse)
{
    // Case folding makes "5a" and "5A" one key.
    return toQString(klasse).toCaseFolded();
}

// Adds every class of `records` the list lacks (letter case aside), empty ones too, in their
// order of first appearance. True when the list grew. One pass with a set of what is listed, so
// a file of many classes costs no more than one of a single class.
bool addClasses(std::vector<std::string>& classes, const std::vector<StudentRecord>& records)
{
    const std::size_t before = classes.size();
    QSet<QString> listed;
    listed.reserve(static_cast<qsizetype>(classes.size()));
    for (const std::string& entry : classes)
        listed.insert(classKey(entry));
    for (const StudentRecord& record : records) {
        // The class is pushed as stored, so the list keeps the letter case of its first
        // appearance.
        std::string klasse = record.Klasse.get();
        QString key = classKey(klasse);
        if (!listed.contains(key)) {
            listed.insert(std::move(key));
            classes.push_back(std::move(klasse));
        }
    }
    return classes.size() > before;
}

// Appends the records and brings the order and the counters up to date: deleted records stay
// behind all others.
void appendRecords(Session& session, const std::vector<StudentRecord>& imported)
{
    StudentDatabase& database = session.database;
    database.append(imported);
    RefreshVisibleCount(session);
    database.setDirty(true);
}

// The import itself; a refused file shows why and changes nothing.
TextImportResult importFile(Session& session, Ui& ui, const QString& textPath, const QString& configPath)
{
    const ImportConfigRead config = ReadImportConfig(configPath);
    // The configuration is checked before the text file is read.
    if (config.status == ImportConfigStatus::Unreadable)
        return refuse(ui, QStringLiteral("Die Import-Einstellungen\r") +
                              QDir::toNativeSeparators(configPath) +
                              QStringLiteral("\rkönnen nicht gelesen werden!") + kNothingImported);
    if (config.status == ImportConfigStatus::Damaged)
        return refuse(ui, QStringLiteral("Die Import-Einstellungen\r") +
                              QDir::toNativeSeparators(configPath) +
                              QStringLiteral("\rsind leer oder beschädigt: keine Spalte ist einem Feld "
                                             "zugeordnet!") +
                              kNothingImported);
    const ImportTextRead text = ReadImportText(textPath);
    if (text.status != ImportTextStatus::Loaded)
        return refuse(ui, textRefusal(text.status, textPath));

    // Every line needs a key of its own, and the file format holds at most 65535 records.
    StudentDatabase& database = session.database;
    const std::size_t lines = text.lines.size();
    const std::vector<Word> keys = FreeKeys(database.records(), lines);
    const std::size_t room =
        std::min(keys.size(), std::numeric_limits<Word>::max() - database.records().size());
    if (room < lines)
        return refuse(ui, noRoomMessage(lines, room));

    StudentRecord newRecord;
    InitStudentRecord(newRecord, false, 0, session.recordDefaults(), session.templateRecord);
    // Marked active whatever the initialised template carried.
    newRecord.aktiv = kActive;  // a template read from a file may carry another status
    std::vector<StudentRecord> imported = ImportRecords(text.lines, config.config, newRecord);
    // Keys are assigned one per line, in line order.
    for (std::size_t i = 0; i < lines; ++i)
        imported[i].interneNummer = keys[i];

    TextImportResult result;
    result.imported = static_cast<int>(lines);
    result.readAsUtf8 = text.readAsUtf8;
    result.replaced = text.replaced;
    // A file without lines appends nothing and adds no classes, but it still reports 0 imported.
    if (!imported.empty()) {
        result.classesAdded = addClasses(session.lists.classes, imported);
        // An earlier pending change of the class list stays marked.
        session.lists.classListChanged = session.lists.classListChanged || result.classesAdded;
        appendRecords(session, imported);
    }
    return result;
}

// The closing message follows once the views show the imported students.
TextImportResult closeImport(Ui& ui, const TextImportResult& result)
{
    if (!result.refused)
        ui.message(MessageKind::Information,
                   TextImportClosingMessage(result.imported, result.readAsUtf8, result.replaced));
    return result;
}

}  // namespace

const QString kTextImportStep = QStringLiteral("Daten-Import von TXT-Daten");

QString TextImportClosingMessage(int imported, bool readAsUtf8, const QString& replaced)
{
    QString message = QStringLiteral("insgesamt:= %1 Datensätze (Schüler) eingelesen").arg(imported);
    if (readAsUtf8)
        message += QStringLiteral(" (als UTF-8 gelesen)");
    if (!replaced.isEmpty())
        message += QStringLiteral("\r\r") +
                   cp1252::ReplacedCharactersNotice(QStringLiteral("Einige Zeichen der Datei"), replaced);
    return message;
}

TextImportResult ImportTextFile(Session& session, Ui& ui)
{
    TextImportResult result;
    {
        CommandScope scope(session, ui, kTextImportStep);
        FileDialogRequest request;
        request.title = kTextImportTitle;
        request.initialFolder = session.database.dataFolder;
        request.filter = kTextImportFilter;
        request.defaultExtension = kTextImportExtension;
        // A cancelled dialog skips the import and keeps the default result.
        if (const std::optional<QString> chosen = ui.chooseFileToOpen(request))
            result = importFile(session, ui, *chosen, session.programFile(kImportConfigFile));
    }
    return closeImport(ui, result);
}

TextImportResult ImportTextFrom(Session& session, Ui& ui, const QString& textPath, const QString& configPath)
{
    TextImportResult result;
    {
        CommandScope scope(session, ui, kTextImportStep);
        // Takes both paths as given, without a dialog.
        result = importFile(session, ui, textPath, configPath);
    }
    return closeImport(ui, result);
}

}  // namespace velmora
