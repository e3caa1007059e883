#pragma once

// The three list dialogs of the school: "Klassenliste der Schule", "Tutorenliste der Schule"
// and "Liste abgeschlossener Fächer der Schule". An input line, the list, buttons to take the
// input into the list and to remove the selected entry; "Beenden" writes the list file.

#include <QDialog>

#include "commands/settings/SchoolListForm.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace velmora {

class SchoolListDialog : public QDialog {
    Q_OBJECT

public:
    // Shows the list of `kind` as its file holds it.
    SchoolListDialog(SchoolListKind kind, Session& session, Ui& ui, QWidget* parent = nullptr);

private:
    void showEntries(int selected);
    void add();
    void remove();
    void finish();

    SchoolListForm model_;
    Session& session_;
    Ui& ui_;
    QLineEdit* input_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* removeButton_ = nullptr;
};

}  // namespace velmora
