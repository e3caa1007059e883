#pragma once

// "interne Daten": internal notes, the saved grades of demoted semesters and the data of the
// receipt form.

#include <array>

#include "ui/editor/EditorPage.h"

class QLineEdit;

namespace velmora {

class MemoField;
class PointsField;
class RadioGroup;

class InternalPage : public EditorPage {
    Q_OBJECT

public:
    explicit InternalPage(QWidget* parent = nullptr);

    void showFields(const EditorFields& fields) override;
    void collectFields(EditorFields& fields) const override;

private:
    struct SavedRow {
        QLineEdit* fachname;
        std::array<PointsField*, 2> bewertung;
    };

    MemoField* notes_ = nullptr;
    std::array<QLineEdit*, 2> semesters_{};
    std::array<SavedRow, kEditorSubjectRows> saved_{};
    RadioGroup* zeugnisart_ = nullptr;
    RadioGroup* ueberlassungsart_ = nullptr;
};

}  // namespace velmora
