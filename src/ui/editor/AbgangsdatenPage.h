#pragma once

// "Abgangs-Daten": attendance of the upper stage, leaving date and the subjects completed
// before the final phase.

#include <array>

#include "ui/editor/EditorPage.h"

class QLabel;
class QToolButton;

namespace velmora {

class ChoiceBox;
class DateField;
class GradeField;

class AbgangsdatenPage : public EditorPage {
    Q_OBJECT

public:
    explicit AbgangsdatenPage(QWidget* parent = nullptr);

    void setLists(const Session& session) override;
    void showFields(const EditorFields& fields) override;
    void collectFields(EditorFields& fields) const override;

    // The ordinance selection has a single entry and is hidden at start-up.
    void setOrdinanceVisible(bool visible);

private:
    struct CompletedRow {
        ChoiceBox* fachname;
        ChoiceBox* vonJahrgang;
        ChoiceBox* bisJahrgang;
        GradeField* abschlussnote;
    };

    QLabel* ordinanceLabel_ = nullptr;
    ChoiceBox* ordinance_ = nullptr;
    QToolButton* ordinanceTemplate_ = nullptr;
    DateField* von_ = nullptr;
    DateField* bis_ = nullptr;
    ChoiceBox* abgangJahrgang_ = nullptr;
    ChoiceBox* abgangHalbjahr_ = nullptr;
    std::array<CompletedRow, kCompletedRows> completed_{};
};

}  // namespace velmora
