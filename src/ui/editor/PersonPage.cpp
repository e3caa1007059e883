/*
 * Builds the page of personal data and copies its values between its controls and EditorFields.
 * The constructor first creates the controls, in the order the tab key visits them. It then places
 * them in the Person, School, Sport and Keys groups, which a ReflowColumns holds as two columns.
 * setLists replaces the items of the class and tutor boxes from the session. showFields fills
 * every control. collectFields reads back all of them except the external and internal
 * identifiers, which are shown only. showStatus changes the status group on its own.
 */
#include "ui/editor/PersonPage.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "commands/editor/FieldChecks.h"
#include "ui/editor/FieldWidgets.h"
#include "ui/editor/ReflowColumns.h"

namespace velmora {

namespace {

// Puts a field and an optional button on one line with no margins, so the pair lines up with plain
// form rows. The field takes all extra width, and a null button leaves the field alone in the box.
QWidget* withButton(QWidget* field, QWidget* button, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    if (button)
        layout->addWidget(button);
    return box;
}

}  // namespace

PersonPage::PersonPage(QWidget* parent) : EditorPage(parent)
{
    name_ = MakeTextLine(FieldLength(&StudentRecord::Name), QStringLiteral("Name"), this);
    vorname_ = MakeTextLine(FieldLength(&StudentRecord::Vorname), QStringLiteral("Vorname"), this);
    // The check reads the current date on each call rather than once when the page is built, so
    // the warning follows the day the date is checked.
    geburtsdatum_ = new DateField(QStringLiteral("Geburtsdatum"), this, [](const QString& date) {
        return BirthDateProblem(date, QDate::currentDate());
    });
    geburtsdatum_->setFixedWidth(
        geburtsdatum_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
    geburtsort_ = MakeTextLine(FieldLength(&StudentRecord::Geburtsort), QStringLiteral("Geburtsort"), this);
    vollanschrift_ =
        MakeTextLine(FieldLength(&StudentRecord::Vollanschrift), QStringLiteral("Vollanschrift"), this);
    // The stored value is the index: 0 "ohne", 1 "Frau", 2 "Fräulein", 3 "Herr".
    geschlecht_ = new RadioGroup(
        QStringLiteral("Anrede"),
        {QStringLiteral("ohne"), QStringLiteral("Frau"), QStringLiteral("Fräulein"), QStringLiteral("Herr")},
        Qt::Horizontal, QStringLiteral("Geschlecht"), this);
    // Created in reading order, which is the tab order.
    klasse_ = new ChoiceBox(true, FieldLength(&StudentRecord::Klasse), QStringLiteral("Klasse"), this);
    tutor_ = new ChoiceBox(true, FieldLength(&StudentRecord::Tutor), QStringLiteral("Tutor"), this);
    // Both identifiers are shown only and are never written back by collectFields.
    externeKennung_ = MakeShownLine(QStringLiteral("Schuelernummer"), this);
    interneKennung_ = MakeShownLine(QStringLiteral("interneNummer"), this);
    eigeneKennung_ =
        MakeTextLine(FieldLength(&StudentRecord::NutzerSchluessel), QStringLiteral("NutzerSchluessel"), this);
    // The stored status is the index: 0 "inaktiv", 1 "aktiv", 2 "gelöscht".
    status_ = new RadioGroup(QStringLiteral("Status"),
                             {QStringLiteral("inaktiv"), QStringLiteral("aktiv"), QStringLiteral("gelöscht")},
                             Qt::Horizontal, QStringLiteral("aktiv"), this);
    unbedenklichkeit_ = new QCheckBox(this);
    unbedenklichkeit_->setObjectName(QStringLiteral("Unbedenklichkeit"));
    attest_ = new QCheckBox(this);
    attest_->setObjectName(QStringLiteral("Attest"));

    // Person
    auto* person = new QGroupBox(QStringLiteral("Person"), this);
    auto* personForm = new QFormLayout(person);
    personForm->addRow(caption(QStringLiteral("&Name:"), name_), name_);
    personForm->addRow(caption(QStringLiteral("&Vorname:"), vorname_), vorname_);
    // The date field sits in a row of its own with a trailing stretch, so its fixed width stays at
    // the left edge instead of being stretched across the form.
    auto* birth = new QWidget(person);
    auto* birthLayout = new QHBoxLayout(birth);
    birthLayout->setContentsMargins(0, 0, 0, 0);
    birthLayout->addWidget(geburtsdatum_);
    birthLayout->addStretch();
    personForm->addRow(caption(QStringLiteral("&Geburtsdatum:"), geburtsdatum_), birth);
    // Fields that can be taken into the template get their template button beside them, through
    // withButton.
    personForm->addRow(
        caption(QStringLiteral("Geburts&ort:"), geburtsort_),
        withButton(geburtsort_,
                   templateButton({}, TemplateField::Geburtsort, 0, QStringLiteral("VorlageGeburtsort")),
                   person));
    personForm->addRow(caption(QStringLiteral("Wohn&anschrift:"), vollanschrift_), vollanschrift_);
    auto* anrede = withButton(
        geschlecht_, templateButton({}, TemplateField::Geschlecht, 0, QStringLiteral("VorlageGeschlecht")),
        person);
    // QFormLayout spans a single widget across both columns; the radio group carries its own title
    // instead of a caption.
    personForm->addRow(anrede);

    // School
    auto* school = new QGroupBox(QStringLiteral("Schule"), this);
    auto* schoolForm = new QFormLayout(school);
    schoolForm->addRow(
        caption(QStringLiteral("&Klasse / Kurs:"), klasse_),
        withButton(klasse_, templateButton({}, TemplateField::Klasse, 0, QStringLiteral("VorlageKlasse")),
                   school));
    schoolForm->addRow(caption(QStringLiteral("Kl.-leiter / T&utor:"), tutor_),
                       withButton(tutor_,
                                  templateButton({}, TemplateField::Tutor, 0, QStringLiteral("VorlageTutor")),
                                  school));

    // Sport
    auto* sport = new QGroupBox(QStringLiteral("Sport"), this);
    auto* sportForm = new QFormLayout(sport);
    auto* clearance = new QWidget(sport);
    auto* clearanceLayout = new QHBoxLayout(clearance);
    clearanceLayout->setContentsMargins(0, 0, 0, 0);
    clearanceLayout->addWidget(unbedenklichkeit_);
    // Only the clearance box has a template button; the attest box stands alone in its row.
    clearanceLayout->addWidget(
        templateButton({}, TemplateField::Unbedenklichkeit, 0, QStringLiteral("VorlageUnbedenklichkeit")));
    clearanceLayout->addStretch();
    sportForm->addRow(caption(QStringLiteral("ärztl. Unbedenklichkeit für Sport als HF:"), unbedenklichkeit_),
                      clearance);
    sportForm->addRow(caption(QStringLiteral("amtsärztliches Attest (Sportbefreiung):"), attest_), attest_);

    // Keys and status
    auto* keys = new QGroupBox(QStringLiteral("Kennungen"), this);
    auto* keysForm = new QFormLayout(keys);
    keysForm->addRow(caption(QStringLiteral("externe Kennung:"), externeKennung_), externeKennung_);
    keysForm->addRow(caption(QStringLiteral("interne Kennung:"), interneKennung_), interneKennung_);
    keysForm->addRow(caption(QStringLiteral("eigene Kennung:"), eigeneKennung_), eigeneKennung_);

    auto* right = new QVBoxLayout;
    right->addWidget(keys);
    right->addWidget(status_);
    right->addWidget(sport);
    right->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(person);
    left->addWidget(school);
    left->addStretch();

    // Extra width is split 3 to 2 between the person/school column and the keys/status/sport
    // column. The trailing stretch keeps the columns at the top of a tall page.
    auto* columns = new ReflowColumns(this);
    columns->addColumn(left, 3);
    columns->addColumn(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(columns);
    layout->addStretch();
}

void PersonPage::setLists(const Session& session)
{
    // Both boxes are editable, so a stored class or tutor outside these lists can still be shown
    // and typed.
    klasse_->setItems(ToQStringList(session.lists.classes));
    tutor_->setItems(ToQStringList(session.lists.tutors));
}

void PersonPage::showFields(const EditorFields& fields)
{
    name_->setText(fields.name);
    vorname_->setText(fields.vorname);
    geburtsdatum_->setValue(fields.geburtsdatum);
    geburtsort_->setText(fields.geburtsort);
    vollanschrift_->setText(fields.vollanschrift);
    geschlecht_->setValue(fields.geschlecht);
    externeKennung_->setText(fields.externeKennung);
    interneKennung_->setText(fields.interneKennung);
    eigeneKennung_->setText(fields.eigeneKennung);
    status_->setValue(fields.status);
    klasse_->setValue(fields.klasse);
    tutor_->setValue(fields.tutor);
    unbedenklichkeit_->setChecked(fields.unbedenklichkeit);
    attest_->setChecked(fields.attest);
}

void PersonPage::collectFields(EditorFields& fields) const
{
    // eigeneKennung is the only identifier read back; the other two stay as they were in fields.
    fields.name = name_->text();
    fields.vorname = vorname_->text();
    fields.geburtsdatum = geburtsdatum_->value();
    fields.geburtsort = geburtsort_->text();
    fields.vollanschrift = vollanschrift_->text();
    fields.geschlecht = geschlecht_->value();
    fields.eigeneKennung = eigeneKennung_->text();
    fields.status = status_->value();
    fields.klasse = klasse_->value();
    fields.tutor = tutor_->value();
    fields.unbedenklichkeit = unbedenklichkeit_->isChecked();
    fields.attest = attest_->isChecked();
}

// Changes only the status group and leaves every other control, and any unsaved edits in them, as
// it is.
void PersonPage::showStatus(int status)
{
    status_->setValue(status);
}

}  // namespace velmora
