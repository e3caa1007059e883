#pragma once

// What an action of the menu bar or the tool bar works with: the session, the Ui of commands and
// the few services of the main window that no command provides.

#include <QUrl>

#include "commands/database/StudentList.h"
#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "commands/settings/SchoolListCommands.h"

namespace velmora {

class MenuContext {
public:
    virtual Session& session() = 0;
    virtual Ui& ui() = 0;

    // After "Neu" and "Einfügen": the person page with the focus on "Name:".
    virtual void showNewRecord() = 0;
    // New entries reached the selection lists (classes from an import): the editor's boxes get
    // them and the record is shown again.
    virtual void refreshEditorLists() = 0;
    // "nächster Schüler", "voriger Schüler": the move of the list's buttons.
    virtual void navigate(NavigationMove move) = 0;
    virtual void quit() = 0;

    // The settings and list dialogs; each brings the window up to date afterwards.
    virtual void showProgramSettings() = 0;
    virtual void showSchoolSettings() = 0;
    virtual void showSubjectSettings() = 0;
    virtual void showAbiturSettings() = 0;
    virtual void showSchoolList(SchoolListKind kind) = 0;
    virtual void showPrintOptions() = 0;

    virtual void showProgramInformation() = 0;
    // The manual, and web pages, in the desktop's viewer.
    virtual void openHelp() = 0;
    virtual void openUrl(const QUrl& url) = 0;

protected:
    ~MenuContext() = default;
};

}  // namespace velmora
