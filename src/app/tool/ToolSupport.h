#pragma once

// Shared plumbing of velmora-tool: arguments, German messages on stderr, output on stdout.

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

#include "commands/port/HeadlessUi.h"
#include "commands/session/Session.h"
#include "storage/DatabaseFile.h"

namespace velmora::tool {

struct ToolArgs {
    QString home;                       // --home DIR, else VELMORA_HOME, else the tool's folder
    QStringList positional;             // arguments after the command name
    std::map<QString, QString> values;  // --name VALUE options
    QStringList flags;                  // --name options without value

    bool hasFlag(const QString& name) const { return flags.contains(name); }
    std::optional<QString> value(const QString& name) const;
};

// Messages go to stderr; questions are answered by --yes / --no (default: no).
class ConsoleUi : public HeadlessUi {
public:
    explicit ConsoleUi(bool answerYes) : HeadlessUi(answerYes) {}
    void message(MessageKind kind, const QString& text) override;
    bool ask(MessageKind kind, const QString& text) override;
};

// Writes a message to stderr ('\r' becomes a line break) and returns exit status 1.
int Fail(const QString& text);
// The exit status of a command line that does not fit the command.
inline constexpr int kUsageStatus = 2;
// "Aufruf: velmora-tool " and the command's usage on stderr; exit status kUsageStatus.
int FailUsage(const char* usage);
// Loads the support files of the program folder `home` into the session (the built-in settings
// where there are none), as the program does when it starts.
void LoadToolSession(Session& session, Ui& ui, const QString& home);
// How the commands that only look at a database start: the session of the program folder,
// then the records of the database file that is the one positional argument. False when the
// file cannot be read (the reason is on stderr).
bool LoadSessionAndDatabase(const ToolArgs& args, Session& session, std::vector<StudentRecord>& records);

// The records a command works on: every active record of the group from the first one
// (`all`), or the record at `index`.
struct RecordChoice {
    bool all = true;
    int index = 0;
};
// "--all" or "--index N" (N >= 0; neither: record 0); nullopt when the two come together or N is
// no such number.
std::optional<RecordChoice> RecordChoiceOf(const ToolArgs& args);
// The texts of the rule tests: as the support files left them, or the built-in ones as
// at the program's start, unless "Fehler.DAT" keeps them out.
enum class TestTexts { AsLoaded, BuiltIn };
// The database in memory named after the file `path` it was read from, so that the files made
// from it take that file's access.
void NameAfterFile(StudentDatabase& database, const QString& path);
// How the commands that work in a session start: LoadSessionAndDatabase, then the records
// become the session's database, named after its file. For the group the first record is current and the list
// counts as the program shows it; a chosen record is current and shown even when it is deleted. False (the
// reason on stderr) when the file cannot be read or holds no record `index`.
bool LoadSessionWithDatabase(const ToolArgs& args, Session& session, const RecordChoice& choice,
                             TestTexts texts = TestTexts::AsLoaded);
// One line of output on stdout, UTF-8.
void PrintLine(const QString& line);
// The exit status of a command that ended with `status`, once its output on stdout reached the
// reader: a failed or short write (a full disk, a closed stdout, a reader that went away) is
// reported with "Die Ausgabe konnte nicht geschrieben werden: …" and gives status 1.
// `outputClosed`: the program was started with stdout closed.
int FinishOutput(int status, bool outputClosed);
// Reads a database file; on failure the reason goes to stderr and false is returned.
bool ReadDatabaseOrReport(const QString& path, DatabaseReadResult& read);
// What ReadDatabaseOrReport tells of a read that was made otherwise.
bool ReportDatabaseRead(const QString& path, const DatabaseReadResult& read);
// Writes records as a version-3 database file; on failure the reason goes to stderr.
bool WriteDatabaseOrReport(const QString& path, const std::vector<StudentRecord>& records);

// "\r" line breaks of the program's texts as real line breaks.
QString DisplayText(const QString& text);

}  // namespace velmora::tool
