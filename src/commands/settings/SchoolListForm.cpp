/*
 * Backs the dialogs that edit one school list: open fills the form's own entries from the file or
 * the session, add and removeAt change only those entries, and finish writes them to the program
 * folder and reads the file back into the session's list. ListTraits ties each kind to its file,
 * the width of the record field its entries are cut to, the line written for an empty list and the
 * SchoolLists member it belongs to. The session's list changes only in finish.
 */
#include "commands/settings/SchoolListForm.h"

#include <algorithm>

#include "commands/session/SupportFileMessages.h"
#include "data/StudentRecord.h"
#include "storage/QtText.h"
#include "storage/SchoolListFiles.h"

namespace velmora {

namespace {

struct ListTraits {
    QString fileName;
    std::size_t width;          // the record field the entries are offered for
    std::string emptyListLine;  // written for an empty list
    // A pointer to member, so one code path reaches classes, tutors or completedSubjects through
    // session.lists.*list.
    std::vector<std::string> SchoolLists::*list;
};

ListTraits traitsOf(SchoolListKind kind)
{
    switch (kind) {
    case SchoolListKind::Classes:
        return {kClassListFile, decltype(StudentRecord::Klasse)::capacity, kUnknownListEntry,
                &SchoolLists::classes};
    case SchoolListKind::Tutors:
        return {kTutorListFile, decltype(StudentRecord::Tutor)::capacity, kUnknownListEntry,
                &SchoolLists::tutors};
    case SchoolListKind::CompletedSubjects:
        // The full 40 characters of the record field: 20 would turn "Philosophieren mit
        // Kindern" into "Philosophieren mit K" after one "Beenden".
        return {kCompletedSubjectsFile, decltype(CompletedSubjectRow::Fachname)::capacity,
                std::string(kEmptyRow), &SchoolLists::completedSubjects};
    }
    // Only reached for a value outside the enumeration: an empty file name, width 0 and a null
    // list member.
    return {};
}

// Reads a list file into `list`; "???" when it is missing; unchanged (after the message) when
// it cannot be read.
void reloadList(std::vector<std::string>& list, const QString& path, Ui& ui)
{
    ListRead read = ReadListFile(path);
    if (read.status == ListReadStatus::Loaded)
        list = std::move(read.entries);
    else if (read.status == ListReadStatus::Missing)
        list = {kUnknownListEntry};
    else
        ReportListRead(ui, path, read);
}

// Takes the list by value and returns the cut copy; an entry of 45 bytes with width 40 keeps its
// first 40, shorter entries are untouched.
std::vector<std::string> cutEntries(std::vector<std::string> entries, std::size_t width)
{
    for (std::string& entry : entries) {
        if (entry.size() > width)
            entry.resize(width);
    }
    return entries;
}

}  // namespace

void SchoolListForm::open(Session& session, Ui& ui)
{
    const ListTraits traits = traitsOf(kind_);
    const QString path = session.programFile(traits.fileName);
    const std::vector<std::string>& inMemory = session.lists.*traits.list;

    // Unsaved changes to the class list in the session take precedence over its file, so the
    // dialog shows them instead of what is stored.
    if (kind_ == SchoolListKind::Classes && session.lists.classListChanged) {
        entries_ = cutEntries(inMemory, traits.width);
        return;
    }
    const ListRead read = ReadListFile(path);
    switch (read.status) {
    case ListReadStatus::Loaded:
        entries_ = cutEntries(read.entries, traits.width);
        return;
    case ListReadStatus::Missing:
        if (kind_ == SchoolListKind::Classes) {
            entries_ = {kUnknownListEntry};
            if (!WriteListFile(path, entries_))
                ui.message(MessageKind::Error, SaveFailedMessage(path));
        } else {
            entries_ = cutEntries(inMemory, traits.width);
        }
        return;
    // A damaged file is reported and not used; the form starts from the session's list instead.
    case ListReadStatus::Unreadable:
    case ListReadStatus::TooLarge:
        ReportListRead(ui, path, read);
        entries_ = cutEntries(inMemory, traits.width);
        return;
    }
}

QStringList SchoolListForm::entries() const
{
    QStringList shown;
    for (const std::string& entry : entries_)
        shown << toQString(entry);
    return shown;
}

int SchoolListForm::width() const
{
    return static_cast<int>(traitsOf(kind_).width);
}

void SchoolListForm::add(const QString& text)
{
    std::string entry = fromQString(text);
    // Empty input is ignored; the duplicate test runs after cutting, so two long texts that agree
    // in their first width bytes add only one entry.
    if (entry.empty())
        return;
    const std::size_t width = traitsOf(kind_).width;
    if (entry.size() > width)
        entry.resize(width);
    if (std::find(entries_.begin(), entries_.end(), entry) == entries_.end())
        entries_.push_back(entry);
}

void SchoolListForm::removeAt(int index)
{
    // An index outside the list, such as -1 for no selection, changes nothing.
    if (index >= 0 && index < static_cast<int>(entries_.size()))
        entries_.erase(entries_.begin() + index);
}

bool SchoolListForm::finish(Session& session, Ui& ui)
{
    const ListTraits traits = traitsOf(kind_);
    const QString path = session.programFile(traits.fileName);
    const std::vector<std::string> written = entries_.empty() ? std::vector<std::string>{traits.emptyListLine}
                                                              : cutEntries(entries_, traits.width);
    // On a failed write the session's list and the class-list flag stay as they were.
    if (!WriteListFile(path, written)) {
        ui.message(MessageKind::Error, SaveFailedMessage(path));
        return false;
    }
    // The session takes the list back from the file just written, not from entries_, so memory
    // holds what the next start will read.
    reloadList(session.lists.*traits.list, path, ui);
    // The class list in memory now matches its file, so the next open reads the file again.
    if (kind_ == SchoolListKind::Classes)
        session.lists.classListChanged = false;
    ui.refreshViews();
    return true;
}

}  // namespace velmora
