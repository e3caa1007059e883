#pragma once

// "Schüler-Auswahl": the student list, the six navigation buttons and the record buttons.

#include <QGroupBox>
#include <QStringList>

#include "commands/StudentList.h"

class QFontMetrics;
class QListWidget;
class QToolButton;
class QPushButton;

namespace velmora {

// The height of a line of the student list in this font: room for the dots of capital umlauts.
int StudentListLineHeight(const QFontMetrics& metrics);

enum class RecordButton { Insert, Delete, Restore };

class StudentListPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit StudentListPanel(QWidget* parent = nullptr);

    // Lines "Name, Vorname" of the visible records; `current` is selected.
    void setLines(const QStringList& lines, int current);
    void setLine(int index, const QString& line);
    void select(int index);
    void setGroupsEnabled(bool upper, bool lower);
    void setRestoreEnabled(bool enabled);
    QListWidget* list() const { return list_; }

signals:
    void lineClicked(int index);
    void moveRequested(velmora::NavigationMove move);
    void recordRequested(velmora::RecordButton button);

private:
    QToolButton* moveButton(NavigationMove move, const QString& hint, const QString& objectName);

    QListWidget* list_;
    QList<QToolButton*> upper_;
    QList<QToolButton*> lower_;
    QPushButton* restore_ = nullptr;
    int changedByPress_ = -1;
};

}  // namespace velmora
