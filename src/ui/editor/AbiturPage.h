/*
 * Declares the page for remarks, BLL and foreign languages: the constructor builds its widgets,
 * and the EditorPage overrides fill lists and show or collect EditorFields.
 */
#pragma once

// "zusätzl. Abiturangaben": certificate remarks, the "besondere Lernleistung" and the
// foreign languages.

#include <array>

#include "ui/editor/EditorPage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace velmora {

class ChoiceBox;
class GradeField;
class MemoField;
class PointsField;

class AbiturPage : public EditorPage {
    Q_OBJECT

public:
    explicit AbiturPage(QWidget* parent = nullptr);

    void setLists(const Session& session) override;
    void showFields(const EditorFields& fields) override;
    void collectFields(EditorFields& fields) const override;

    // Public so the counter can also be set from outside the page's own text-change connection.
    void showRemarkLength(int length);

private:
    // Widgets of one language line, one entry per grid row.
    struct LanguageRow {
        ChoiceBox* fremdsprache;
        ChoiceBox* vonJahrgang;
        ChoiceBox* bisJahrgang;
        QCheckBox* spaetbeginnend;
        ChoiceBox* abschlussart;
        GradeField* abschlussnote;
    };

    QGroupBox* makeRemarks();
    QGroupBox* makeBll();
    QGroupBox* makeLanguages();

    // All widget pointers stay null until the constructor's make* helpers create them.
    MemoField* bemerkungen_ = nullptr;
    QLabel* remarkCount_ = nullptr;
    QCheckBox* einbringen_ = nullptr;
    QLineEdit* thema_ = nullptr;
    QLineEdit* mentor_ = nullptr;
    PointsField* doku_ = nullptr;
    PointsField* kollo_ = nullptr;
    PointsField* gesamt_ = nullptr;
    std::array<LanguageRow, kLanguageRows> languages_{};
};

}  // namespace velmora
