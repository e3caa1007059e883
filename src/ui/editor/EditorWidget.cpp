/*
 * Puts the five editor pages into tabs, each inside its own scroll area, and places the Übernehmen
 * and Rückgängig buttons below them. Loading lists, showing fields and collecting fields go to
 * every page in pages_ order. The partial refreshes go straight to the one page that owns the
 * control. Page requests and the courses page's row signals are passed on unchanged as this
 * widget's own signals. showPlace turns a finding's place into a control's object name, then finds
 * that control among the children, switches to its tab, scrolls it into view and gives it the
 * focus.
 */
#include "ui/editor/EditorWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/editor/AbgangsdatenPage.h"
#include "ui/editor/AbiturPage.h"
#include "ui/editor/CoursesPage.h"
#include "ui/editor/FieldWidgets.h"
#include "ui/editor/InternalPage.h"
#include "ui/editor/PersonPage.h"

namespace velmora {

EditorWidget::EditorWidget(QWidget* parent)
    : QGroupBox(QStringLiteral("Daten des aktuellen Schülers (aktueller Datensatz)"), parent),
      tabs_(new QTabWidget(this)), person_(new PersonPage), courses_(new CoursesPage),
      abitur_(new AbiturPage), leaving_(new AbgangsdatenPage), internal_(new InternalPage)
{
    setObjectName(QStringLiteral("Editor"));
    tabs_->setObjectName(QStringLiteral("EditorSeiten"));
    // This order must match the titles below and the Page enum, because showPage and pageChanged
    // use tab indices as Page values.
    pages_ = {person_, courses_, abitur_, leaving_, internal_};
    const QString titles[] = {QStringLiteral("Personen-Daten"), QStringLiteral("Kurse / Bewert. / Prüf."),
                              QStringLiteral("zusätzl. Abiturangaben"), QStringLiteral("Abgangs-Daten"),
                              QStringLiteral("interne Daten")};
    for (int index = 0; index < pages_.size(); ++index) {
        // In a small window a page scrolls instead of squeezing its controls.
        auto* scroll = new QScrollArea(tabs_);
        // The page is stretched to fill the scroll area, and scroll bars appear only when the area
        // is smaller than the page needs.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(pages_[index]);
        // Screen readers announce the wrapping scroll area by the page's tab title.
        scroll->setAccessibleName(titles[index]);
        tabs_->addTab(scroll, titles[index]);
        tabs_->setTabToolTip(index, titles[index]);
    }
    // In a narrow window every page stays in view with a shortened caption.
    tabs_->setElideMode(Qt::ElideRight);
    // Requests from all pages leave through one signal, so the main window needs only one
    // connection to this widget.
    for (EditorPage* page : pages_)
        connect(page, &EditorPage::requested, this, &EditorWidget::requested);
    connect(courses_, &CoursesPage::subjectChanged, this, &EditorWidget::subjectChanged);
    connect(courses_, &CoursesPage::hauptfachClicked, this, &EditorWidget::hauptfachClicked);
    // The index passed by pageChanged is a tab index, which equals a Page value.
    connect(tabs_, &QTabWidget::currentChanged, this, &EditorWidget::pageChanged);

    auto* accept = new QPushButton(QStringLiteral("Übernehmen"), this);
    accept->setObjectName(QStringLiteral("Uebernehmen"));
    SetHint(accept, QStringLiteral("die Eingaben von diesem Formular übernehmen / bestätigen"));
    // As above, Enter cannot press this button as a dialog's default.
    accept->setAutoDefault(false);
    auto* undo = new QPushButton(QStringLiteral("Rückgängig"), this);
    undo->setObjectName(QStringLiteral("Rueckgaengig"));
    SetHint(undo, QStringLiteral("Eingaben auf diesem Formular zurücknehmen / rückgängig machen"));
    undo->setAutoDefault(false);
    connect(accept, &QPushButton::clicked, this, &EditorWidget::acceptRequested);
    connect(undo, &QPushButton::clicked, this, &EditorWidget::undoRequested);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addWidget(undo);

    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the tabs all the spare height, and the button row keeps its natural
    // height.
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
}

void EditorWidget::setLists(const Session& session)
{
    for (EditorPage* page : pages_)
        page->setLists(session);
}

void EditorWidget::showFields(const EditorFields& fields)
{
    // Every page receives the whole structure and shows only its own part.
    for (EditorPage* page : pages_)
        page->showFields(fields);
}

void EditorWidget::collectFields(EditorFields& fields) const
{
    // Pages write into the caller's object one after another in pages_ order, so members that no
    // page writes keep the values the caller put there.
    for (EditorPage* page : pages_)
        page->collectFields(fields);
}

void EditorWidget::showHauptfach(int row, bool checked)
{
    courses_->showHauptfach(row, checked);
}

void EditorWidget::showHours(int hours, HoursColour colour)
{
    courses_->showHours(hours, colour);
}

void EditorWidget::showStatus(int status)
{
    person_->showStatus(status);
}

void EditorWidget::showRemarkLength(int length)
{
    abitur_->showRemarkLength(length);
}

void EditorWidget::setOrdinanceVisible(bool visible)
{
    leaving_->setOrdinanceVisible(visible);
}

void EditorWidget::showPage(Page page)
{
    // The enum value is used directly as the tab index, which works because the pages were added
    // in Page order.
    tabs_->setCurrentIndex(page);
}

namespace {

// The object name of the editor control at a finding's place ("Bewertung4_3", "Attest").
QString placeControlName(const FindingPlace& place)
{
    // The row number is formatted once for the per-row names. Bewertung also needs the semester,
    // and the last four cases name single controls that ignore the row.
    const QString row = QString::number(place.row);
    switch (place.field) {
    // None leaves the switch and yields the empty name, which showPlace treats as no control.
    case FindingField::None:
        break;
    case FindingField::Fachname:
        return QStringLiteral("Fachname") + row;
    case FindingField::Hauptfach:
        return QStringLiteral("Hauptfach") + row;
    case FindingField::Semesterzahl:
        return QStringLiteral("Semesterzahl") + row;
    case FindingField::Bewertung:
        return QStringLiteral("Bewertung%1_%2").arg(place.row).arg(place.semester);
    case FindingField::PruefungSchr:
        return QStringLiteral("Pruefung_schr") + row;
    case FindingField::PruefungMdl:
        return QStringLiteral("Pruefung_mdl") + row;
    case FindingField::BewertungSchr:
        return QStringLiteral("Bewertung_schr") + row;
    case FindingField::BewertungMdl:
        return QStringLiteral("Bewertung_mdl") + row;
    case FindingField::DoppeltWerten:
        return QStringLiteral("doppeltWerten") + row;
    case FindingField::BllFach:
        return QStringLiteral("BLLFach") + row;
    case FindingField::Fremdsprache:
        return QStringLiteral("Fremdsprache") + row;
    case FindingField::Einbringen:
        return QStringLiteral("einbringen");
    case FindingField::Gesamtbewertung:
        return QStringLiteral("Gesamtbewertung");
    case FindingField::Attest:
        return QStringLiteral("Attest");
    case FindingField::Unbedenklichkeit:
        return QStringLiteral("Unbedenklichkeit");
    }
    return {};
}

}  // namespace

bool EditorWidget::showPlace(const FindingPlace& place)
{
    const QString name = placeControlName(place);
    // findChild with an empty name would match any child widget, so an empty name is turned into
    // no control without a search.
    QWidget* control = name.isEmpty() ? nullptr : findChild<QWidget*>(name);
    if (control == nullptr)
        return false;
    // A tab's widget is the scroll area that wraps its page, so ancestry finds the tab that holds
    // the control.
    for (int index = 0; index < tabs_->count(); ++index) {
        if (tabs_->widget(index)->isAncestorOf(control))
            tabs_->setCurrentIndex(index);
    }
    // Every scroll area on the way (the page's own, the courses grid's sideways one) shows it.
    for (QWidget* parent = control->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(parent))
            scroll->ensureWidgetVisible(control);
    }
    // The window is raised and activated first, so the focus given next lands in a window the user
    // can see.
    window()->raise();
    window()->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

QLineEdit* EditorWidget::nameField() const
{
    return person_->nameField();
}

}  // namespace velmora
