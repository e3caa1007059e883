/*
 * Loads the three school lists, classes, tutors and completed subjects, from their files in the
 * program folder, and shows the message for a list file that failed. Each list is set to its
 * fallback first and replaced only by a file that loaded.
 */
#include "commands/settings/SchoolListCommands.h"

#include <QDir>

#include "commands/session/SupportFileMessages.h"
#include "data/StudentRecord.h"
#include "storage/QtText.h"
#include "storage/SchoolListFiles.h"

namespace velmora {

void ReportListRead(Ui& ui, const QString& path, const ListRead& read)
{
    if (read.status == ListReadStatus::Unreadable) {
        ui.message(MessageKind::Error, ReadFailedMessage(path));
    } else if (read.status == ListReadStatus::TooLarge) {
        ui.message(MessageKind::Error,
                   QStringLiteral("Die Listen-Datei\r") + QDir::toNativeSeparators(path) +
                       QStringLiteral("\rist beschädigt (zu groß) und wird nicht verwendet!"));
    }
}

void LoadSchoolLists(Session& session, Ui& ui)
{
    SchoolLists& lists = session.lists;
    // Each row binds a file name to the list it fills and the fallback it gets; the list member is
    // a reference, so assigning through the const row still changes the session.
    const struct {
        const QString& fileName;
        std::vector<std::string>& list;
        std::vector<std::string> missing;
    } files[] = {
        {kClassListFile, lists.classes, {kUnknownListEntry}},
        {kTutorListFile, lists.tutors, {kUnknownListEntry}},
        {kCompletedSubjectsFile, lists.completedSubjects, DefaultCompletedSubjects()},
    };
    for (const auto& file : files) {
        // The fallback goes in first, so a missing, unreadable or too large file all leave it;
        // only the latter two are reported, since ReportListRead is silent for the other statuses.
        file.list = file.missing;
        const QString path = session.programFile(file.fileName);
        ListRead read = ReadListFile(path);
        if (read.status == ListReadStatus::Loaded)
            file.list = std::move(read.entries);
        else
            ReportListRead(ui, path, read);
    }
    // After a fresh load the class list matches its file, so SchoolListForm::open reads the file
    // rather than the list in memory.
    lists.classListChanged = false;
}

}  // namespace velmora
