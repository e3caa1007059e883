#pragma once

// "Schüler-Auswahl": the student list, the six navigation buttons and the record buttons.

#include <QGroupBox>

#include "commands/database/StudentList.h"

class QFontMetrics;
class QListView;
class QToolButton;
class QPushButton;

namespace velmora {

class StudentListModel;

// The height of a line of the student list in this font: room for the dots of capital umlauts.
int StudentListLineHeight(const QFontMetrics& metrics);

enum class RecordButton { Insert, Delete, Restore };

class StudentListPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit StudentListPanel(QWidget* parent = nullptr);

    // The rows to show: "Name, Vorname" of the visible records.
    void setModel(StudentListModel* model);
    // The rows follow what changed in the database; line `current` is selected.
    void follow(int current);
    void select(int index);
    void setGroupsEnabled(bool upper, bool lower);
    void setRestoreEnabled(bool enabled);
    QListView* list() const { return list_; }

signals:
    void lineClicked(int index);
    void moveRequested(velmora::NavigationMove move);
    void recordRequested(velmora::RecordButton button);

private:
    QToolButton* moveButton(NavigationMove move, const QString& hint, const QString& objectName);

    QListView* list_;
    StudentListModel* model_ = nullptr;
    QList<QToolButton*> upper_;
    QList<QToolButton*> lower_;
    QPushButton* restore_ = nullptr;
    int changedByPress_ = -1;
    bool selecting_ = false;  // the program moves the current row: no click to report
};

}  // namespace velmora
