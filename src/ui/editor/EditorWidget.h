#pragma once

// The five-page student editor ("Daten des aktuellen Schülers (aktueller Datensatz)") with the
// buttons that accept or undo the edits.

#include <QGroupBox>

#include "commands/editor/EditorFields.h"
#include "commands/session/Session.h"
#include "rules/Findings.h"
#include "ui/editor/EditorRequest.h"

class QTabWidget;
class QLineEdit;

namespace velmora {

class AbiturPage;
class CoursesPage;
class EditorPage;
class InternalPage;
class AbgangsdatenPage;
class PersonPage;

class EditorWidget : public QGroupBox {
    Q_OBJECT

public:
    enum Page { kPersonPage, kCoursesPage, kAbiturPage, kAbgangsdatenPage, kInternalPage };

    explicit EditorWidget(QWidget* parent = nullptr);

    void setLists(const Session& session);
    void showFields(const EditorFields& fields);
    void collectFields(EditorFields& fields) const;

    // Partial refreshes that keep what is being typed elsewhere.
    void showHauptfach(int row, bool checked);
    void showHours(int hours, HoursColour colour);
    void showStatus(int status);
    void showRemarkLength(int length);
    void setOrdinanceVisible(bool visible);

    void showPage(Page page);
    // Brings the page of a finding's place forward, scrolls its control into view and gives it
    // the keyboard focus; false when the place names no control.
    bool showPlace(const FindingPlace& place);
    QLineEdit* nameField() const;
    QTabWidget* tabs() const { return tabs_; }
    const QList<EditorPage*>& pages() const { return pages_; }

signals:
    void requested(velmora::EditorRequest request);
    void subjectChanged(int row);
    void hauptfachClicked(int row);
    void pageChanged(int page);
    void acceptRequested();
    void undoRequested();

private:
    QTabWidget* tabs_;
    PersonPage* person_;
    CoursesPage* courses_;
    AbiturPage* abitur_;
    AbgangsdatenPage* leaving_;
    InternalPage* internal_;
    QList<EditorPage*> pages_;
};

}  // namespace velmora
