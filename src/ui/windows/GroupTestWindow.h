#pragma once

// The group display "Gruppen-Test-Anzeige": caption `titel`, the alarm threshold, one grid row
// per student of the run, the totals, "Kopieren" (the grid as text on the clipboard) and
// "Beenden". It shows a GroupRunContent and changes nothing.

#include <QDialog>

#include "commands/runs/GroupRunContent.h"

class QTableView;

namespace velmora {

class GroupTestWindow : public QDialog {
    Q_OBJECT

public:
    explicit GroupTestWindow(const GroupRunContent& display, QWidget* parent = nullptr);

    QTableView* grid() const { return grid_; }

private:
    void copy();

    QString copyText_;
    QTableView* grid_ = nullptr;
};

}  // namespace velmora
