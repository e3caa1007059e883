#pragma once

// The model of the three list dialogs ("Klassenliste der Schule", "Tutorenliste der Schule",
// "Liste abgeschlossener Fächer der Schule").

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "commands/settings/SchoolListCommands.h"

namespace velmora {

// One list dialog. Entries are Windows-1252 bytes, cut to the width of the record field
// they are offered for (class 5, tutor 20, completed subject 20).
class SchoolListForm {
public:
    explicit SchoolListForm(SchoolListKind kind) : kind_(kind) {}

    // On showing: the lines of the list file, each cut to the width. Without a file the class
    // dialog creates it with "???"; the other two show the list in memory. Classes added by
    // the text import and not yet written are shown from memory, so they are not lost.
    void open(Session& session, Ui& ui);

    QStringList entries() const;
    // The most characters an entry keeps.
    int width() const;
    // "… übernehmen": adds the text (cut to the width) when it is not empty and not yet listed.
    void add(const QString& text);
    // "… löschen": removes entry `index`; nothing when no entry is selected.
    void removeAt(int index);

    // "Beenden": writes the entries (an empty list as its single placeholder line) and reads
    // the file back into the session's list. False when the file could not be written: the
    // dialog stays open and the list in memory keeps its entries.
    bool finish(Session& session, Ui& ui);

private:
    SchoolListKind kind_;
    std::vector<std::string> entries_;
};

}  // namespace velmora
