#pragma once

// "Kurse / Bewert. / Prüf.": the grid of subject rows 1..15 with semesters, examinations and
// the weekly hours below.

#include <array>
#include <functional>

#include "ui/editor/EditorPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace velmora {

class ChoiceBox;
class PointsField;

class CoursesPage : public EditorPage {
    Q_OBJECT

public:
    explicit CoursesPage(QWidget* parent = nullptr);

    void setLists(const Session& session) override;
    void showFields(const EditorFields& fields) override;
    void collectFields(EditorFields& fields) const override;

    void showHauptfach(int row, bool checked);
    void showHours(int hours, HoursColour colour);

signals:
    void subjectChanged(int row);
    void hauptfachClicked(int row);

private:
    struct Row {
        QLabel* number;
        ChoiceBox* fachname;
        QCheckBox* hauptfach;
        QCheckBox* semesterzahl;
        ChoiceBox* kursname;
        std::array<PointsField*, 4> bewertung;
        std::array<QCheckBox*, 4> anrechnung;
        QCheckBox* pruefungSchr;
        QCheckBox* pruefungMdl;
        PointsField* bewertungSchr;
        PointsField* bewertungMdl;
        PointsField* bewertungPrkt;
        QCheckBox* doppeltWerten;
        QCheckBox* bllFach;
    };

    // Puts a widget into the grid: row, column, spans, alignment.
    using Placer = std::function<void(QWidget*, int, int, int, int, Qt::Alignment)>;

    QWidget* makeGrid();
    // Names the controls of a row for screen readers after its subject ("Deutsch: Punkte
    // 2. Semester"), or after its number while it has none.
    void nameRow(int index);
    void placeTestButtons(const Placer& place, int gridRow);
    QWidget* makeCommands();

    std::array<Row, kEditorSubjectRows> rows_{};
    QLineEdit* hours_ = nullptr;
};

}  // namespace velmora
