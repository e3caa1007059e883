/*
 * Builds the editor page for leaving data: the ordinance choice, the period of attendance in the
 * gymnasiale Oberstufe, the year group and half-year of leaving, and kCompletedRows rows of
 * completed subjects, each with template buttons. The widgets hold the values; showFields copies
 * an EditorFields into them and collectFields copies them back, field for field, so the two
 * methods must be changed together. setLists fills the subject choices of every completed row from
 * the session, and setOrdinanceVisible shows or hides the three ordinance widgets together.
 */
#include "ui/editor/AbgangsdatenPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "ui/editor/EditorItems.h"
#include "ui/editor/FieldWidgets.h"
#include "ui/editor/ReflowColumns.h"

namespace velmora {

AbgangsdatenPage::AbgangsdatenPage(QWidget* parent) : EditorPage(parent)
{
    // Ordinance
    ordinanceLabel_ = new QLabel(QStringLiteral("Auswertung/ ... nach Verordnung/Regelung/ ...:"), this);
    ordinance_ = new ChoiceBox(false, 40, QStringLiteral("VerordnungsVersion"), this);
    // The ordinance is shown and collected by index, so the order of VerordnungItems is what
    // verordnungsVersion counts.
    ordinance_->setItems(VerordnungItems());
    ordinanceLabel_->setBuddy(ordinance_);
    ordinanceTemplate_ =
        templateButton({}, TemplateField::VerordnungsVersion, 0, QStringLiteral("VorlageVerordnung"));

    // Attendance and leaving
    auto* attendance = new QGroupBox(QStringLiteral("Schulbesuch und Abgang"), this);
    // The object names match the EditorFields values oberstufeVon and oberstufeBis that these
    // fields show.
    von_ = new DateField(QStringLiteral("GymnOberstufeVon"), attendance);
    bis_ = new DateField(QStringLiteral("GymnOberstufeBis"), attendance);
    // Both date fields share one fixed width, that of thirteen zero digits in their font.
    const int dateWidth = von_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000"));
    von_->setFixedWidth(dateWidth);
    bis_->setFixedWidth(dateWidth);
    // The box's length is FieldLength of the matching StudentRecord member.
    abgangJahrgang_ = new ChoiceBox(false, FieldLength(&StudentRecord::AbgangJahrgang),
                                    QStringLiteral("AbgangJahrgang"), attendance);
    abgangJahrgang_->setItems(AbgangYearItems());
    abgangHalbjahr_ = new ChoiceBox(false, FieldLength(&StudentRecord::AbgangHalbjahr),
                                    QStringLiteral("AbgangHalbjahr"), attendance);
    abgangHalbjahr_->setItems(AbgangHalfYearItems());

    // The period of attendance on one line, or on two in a narrow window.
    auto* from = new QHBoxLayout;
    from->addWidget(caption(QStringLiteral("Besuch der gymnasialen Oberstufe vom: "), von_));
    from->addWidget(von_);
    from->addWidget(
        templateButton({}, TemplateField::GymnOberstufeVon, 0, QStringLiteral("VorlageOberstufeVon")));
    from->addStretch();
    auto* until = new QHBoxLayout;
    until->addWidget(caption(QStringLiteral("bis: "), bis_));
    until->addWidget(bis_);
    // The "bis" field has two template buttons: one for that date alone and one for the whole
    // period of attendance.
    until->addWidget(templateButton(QStringLiteral("(nur \"Besuch bis:\")"), TemplateField::GymnOberstufeBis,
                                    0, QStringLiteral("VorlageOberstufeBis")));
    until->addWidget(templateButton(QStringLiteral("gesamten Besuchszeitraum"),
                                    TemplateField::AttendancePeriod, 0, QStringLiteral("VorlageBesuch")));
    until->addStretch();
    auto* period = new ReflowColumns(attendance);
    period->addColumn(from, 0);
    period->addColumn(until, 1);

    auto* leaving = new QHBoxLayout;
    // A plain heading without buddy, as it names no single control.
    leaving->addWidget(new QLabel(QStringLiteral("Abgang:"), attendance));
    leaving->addSpacing(12);
    leaving->addWidget(caption(QStringLiteral("Jahrgangstufe:"), abgangJahrgang_));
    leaving->addWidget(abgangJahrgang_);
    leaving->addSpacing(12);
    leaving->addWidget(caption(QStringLiteral("Schulhalbjahr: "), abgangHalbjahr_));
    leaving->addWidget(abgangHalbjahr_);
    leaving->addStretch();
    auto* attendanceLayout = new QVBoxLayout(attendance);
    attendanceLayout->addWidget(period);
    attendanceLayout->addLayout(leaving);

    // Completed subjects
    auto* leavers = new QGroupBox(QStringLiteral("für Abgänger: "), this);
    auto* grid = new QGridLayout(leavers);
    // Tight rows keep the table of completed subjects compact.
    grid->setVerticalSpacing(2);
    auto* subjectsCaption = new QLabel(QStringLiteral("abgeschlossene Fächer: (außer Fremsp.!!)"), leavers);
    subjectsCaption->setWordWrap(true);  // on two lines in a narrow window
    // Column 0 holds the row numbers, so the headings start at column 1; "AbschlussNote" spans
    // columns 4 to 6, over the grade and both template buttons.
    grid->addWidget(subjectsCaption, 0, 1, Qt::AlignBottom);
    grid->addWidget(new QLabel(QStringLiteral("von Kl."), leavers), 0, 2, Qt::AlignBottom);
    grid->addWidget(new QLabel(QStringLiteral("bis Kl."), leavers), 0, 3, Qt::AlignBottom);
    grid->addWidget(new QLabel(QStringLiteral("AbschlussNote"), leavers), 0, 4, 1, 3,
                    Qt::AlignLeft | Qt::AlignBottom);
    // Row k is shown as number k + 1, and its object names take the same suffix: row 0 creates
    // abgeschlossenesFach1 and VorlageAbgeschlossen1.
    for (int k = 0; k < kCompletedRows; ++k) {
        const QString n = QString::number(k + 1);
        CompletedRow& row = completed_[k];
        row.fachname = new ChoiceBox(true, FieldLength(&CompletedSubjectRow::Fachname),
                                     QStringLiteral("abgeschlossenesFach") + n, leavers);
        row.fachname->setMinimumContentsLength(10);
        row.vonJahrgang = new ChoiceBox(false, FieldLength(&CompletedSubjectRow::vonJahrgang),
                                        QStringLiteral("abgeschlossenVon") + n, leavers);
        row.vonJahrgang->setItems(YearGroupItems(1));
        row.bisJahrgang = new ChoiceBox(false, FieldLength(&CompletedSubjectRow::bisJahrgang),
                                        QStringLiteral("abgeschlossenBis") + n, leavers);
        row.bisJahrgang->setItems(YearGroupItems(1));
        // The grade is read and written as text, unlike the boxes of the row.
        row.abschlussnote = new GradeField(QStringLiteral("abgeschlossenNote") + n, leavers);
        const QString subject = n + QStringLiteral(". abgeschlossenes Fach");
        // Each control gets an accessible name from its row and column, e.g. "2. abgeschlossenes
        // Fach: bis Klasse", since the column headings are labels of their own.
        const std::pair<QWidget*, QString> named[] = {
            {row.fachname, subject},
            {row.vonJahrgang, subject + QStringLiteral(": von Klasse")},
            {row.bisJahrgang, subject + QStringLiteral(": bis Klasse")},
            {row.abschlussnote, subject + QStringLiteral(": Abschlussnote")},
        };
        for (const auto& [control, name] : named)
            control->setAccessibleName(name);
        grid->addWidget(caption(n + QLatin1Char('.'), row.fachname), k + 1, 0);
        grid->addWidget(row.fachname, k + 1, 1);
        grid->addWidget(row.vonJahrgang, k + 1, 2);
        grid->addWidget(row.bisJahrgang, k + 1, 3);
        grid->addWidget(row.abschlussnote, k + 1, 4, Qt::AlignLeft);
        // Template buttons in the table pass their row number k + 1; those outside it pass 0.
        grid->addWidget(templateButton(QStringLiteral("(nur Fach)"), TemplateField::CompletedName, k + 1,
                                       QStringLiteral("VorlageAbgeschlossen") + n),
                        k + 1, 5);
        grid->addWidget(templateButton(QStringLiteral("(Fach und Zeitraum)"), TemplateField::CompletedRow,
                                       k + 1, QStringLiteral("VorlageAbgeschlossenGanz") + n),
                        k + 1, 6);
    }
    auto* all = new QHBoxLayout;
    all->addStretch();
    all->addWidget(new QLabel(QStringLiteral("alle abgeschlossenen Fächer:"), leavers));
    all->addWidget(templateButton(QStringLiteral("(alle abgeschlossenen Fächer (Name, von, bis))"),
                                  TemplateField::AllCompleted, 0,
                                  QStringLiteral("VorlageAlleAbgeschlossenen")));
    // The row for all subjects sits below the last subject row and spans columns 1 to 6.
    grid->addLayout(all, kCompletedRows + 1, 1, 1, 6);
    // Extra width goes to the subject column.
    grid->setColumnStretch(1, 1);

    // The ordinance row is built last but added to the page first, so it stays at the top.
    auto* ordinanceRow = new QHBoxLayout;
    ordinanceRow->addWidget(ordinanceLabel_);
    ordinanceRow->addWidget(ordinance_, 1);
    ordinanceRow->addWidget(ordinanceTemplate_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ordinanceRow);
    layout->addWidget(attendance);
    layout->addWidget(leavers);
    layout->addStretch();
}

// Label, box and template button change together, so no caption is left without its box.
void AbgangsdatenPage::setOrdinanceVisible(bool visible)
{
    ordinanceLabel_->setVisible(visible);
    ordinance_->setVisible(visible);
    ordinanceTemplate_->setVisible(visible);
}

// Converts the session's completedSubjects once and gives every row's subject box the same items.
void AbgangsdatenPage::setLists(const Session& session)
{
    const QStringList subjects = ToQStringList(session.lists.completedSubjects);
    for (CompletedRow& row : completed_)
        row.fachname->setItems(subjects);
}

void AbgangsdatenPage::showFields(const EditorFields& fields)
{
    // verordnungsVersion is taken as an index into the items from VerordnungItems.
    ordinance_->setCurrentIndex(fields.verordnungsVersion);
    von_->setValue(fields.oberstufeVon);
    bis_->setValue(fields.oberstufeBis);
    abgangJahrgang_->setValue(fields.abgangJahrgang);
    abgangHalbjahr_->setValue(fields.abgangHalbjahr);
    // Rows map one to one: fields.completed[k] goes to completed_[k] for k from 0 to
    // kCompletedRows - 1.
    for (int k = 0; k < kCompletedRows; ++k) {
        const CompletedRowFields& shown = fields.completed[k];
        CompletedRow& row = completed_[k];
        row.fachname->setValue(shown.fachname);
        row.vonJahrgang->setValue(shown.vonJahrgang);
        row.bisJahrgang->setValue(shown.bisJahrgang);
        row.abschlussnote->setText(shown.abschlussnote);
    }
}

void AbgangsdatenPage::collectFields(EditorFields& fields) const
{
    // Writes back in the same shape showFields read, the ordinance again as its index.
    fields.verordnungsVersion = ordinance_->currentIndex();
    fields.oberstufeVon = von_->value();
    fields.oberstufeBis = bis_->value();
    fields.abgangJahrgang = abgangJahrgang_->value();
    fields.abgangHalbjahr = abgangHalbjahr_->value();
    // Each row's values go back into fields.completed[k], overwriting what the row held before.
    for (int k = 0; k < kCompletedRows; ++k) {
        CompletedRowFields& shown = fields.completed[k];
        const CompletedRow& row = completed_[k];
        shown.fachname = row.fachname->value();
        shown.vonJahrgang = row.vonJahrgang->value();
        shown.bisJahrgang = row.bisJahrgang->value();
        shown.abschlussnote = row.abschlussnote->text();
    }
}

}  // namespace velmora
