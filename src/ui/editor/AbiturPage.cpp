/*
 * Builds the page for certificate remarks, the "besondere Lernleistung" and a grid of foreign
 * languages, and moves values between those widgets and EditorFields. The constructor creates
 * every widget once through the three make* helpers, which fill the pointer members. After that,
 * setLists fills the language choices from the session, showFields copies a record's values into
 * the widgets and collectFields copies them back. The remark counter below the memo is refreshed
 * on every edit and again whenever showFields runs.
 */
#include "ui/editor/AbiturPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "commands/editor/EditorFields.h"
#include "ui/editor/EditorItems.h"
#include "ui/editor/FieldWidgets.h"
#include "ui/editor/ReflowColumns.h"

namespace velmora {

// The remarks and BLL groups sit side by side in a ReflowColumns with equal weight. The upper part
// takes all extra height (stretch 1), while the language grid below keeps its natural height.
AbiturPage::AbiturPage(QWidget* parent) : EditorPage(parent)
{
    auto* upper = new ReflowColumns(this);
    upper->addColumn(makeRemarks(), 1);
    upper->addColumn(makeBll(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(upper, 1);
    layout->addWidget(makeLanguages());
}

QGroupBox* AbiturPage::makeRemarks()
{
    auto* group = new QGroupBox(QStringLiteral("Bemerkungen (Zeugnis):"), this);
    auto* layout = new QVBoxLayout(group);
    bemerkungen_ = new MemoField(kRemarkMaxLength, QStringLiteral("Bemerkungen"), group);
    // The memo keeps at least four text lines of height, measured from its own font, so it does
    // not collapse when the window is short.
    bemerkungen_->setMinimumHeight(bemerkungen_->fontMetrics().lineSpacing() * 4);
    remarkCount_ = new QLabel(group);
    remarkCount_->setObjectName(QStringLiteral("BemerkungenZeichen"));
    // Each edit recounts the whole plain text through RemarkLength, so the label follows typing
    // without waiting for showFields.
    connect(bemerkungen_, &QPlainTextEdit::textChanged, this,
            [this] { showRemarkLength(RemarkLength(bemerkungen_->toPlainText())); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(remarkCount_);
    bottom->addStretch();
    // The empty second argument gives the button no hint text. The page only passes
    // EditorAction::StrikeRemarks along and does not change the memo itself here.
    QPushButton* strike = actionButton(QStringLiteral("Text löschen (und durch Streichung ersetzen)"), {},
                                       EditorAction::StrikeRemarks);
    strike->setObjectName(QStringLiteral("Streichung"));
    bottom->addWidget(strike);
    layout->addWidget(bemerkungen_, 1);
    layout->addLayout(bottom);
    return group;
}

QGroupBox* AbiturPage::makeBll()
{
    auto* group = new QGroupBox(QStringLiteral("besondere Lernleistung: "), this);
    auto* form = new QFormLayout(group);
    einbringen_ = new QCheckBox(QStringLiteral("ins Abiturverfahren einbeziehen"), group);
    einbringen_->setObjectName(QStringLiteral("einbringen"));
    thema_ = MakeTextLine(FieldLength(&StudentRecord::Thema), QStringLiteral("Thema"), group);
    mentor_ = MakeTextLine(FieldLength(&StudentRecord::Mentor), QStringLiteral("Mentor"), group);
    doku_ = new PointsField(QStringLiteral("Bewertung_Doku"), group);
    kollo_ = new PointsField(QStringLiteral("Bewertung_Kollo"), group);
    gesamt_ = new PointsField(QStringLiteral("Gesamtbewertung"), group);

    // The total field and its compute button share one margin-free row widget. This lets them
    // occupy the single field cell of the "Bewertung:" form row.
    auto* total = new QWidget(group);
    auto* totalLayout = new QHBoxLayout(total);
    totalLayout->setContentsMargins(0, 0, 0, 0);
    totalLayout->addWidget(gesamt_);
    totalLayout->addWidget(
        actionButton(QStringLiteral("Gesamtpunktzahl berechnen"), {}, EditorAction::ComputeBllTotal));
    totalLayout->addStretch();

    // Wraps a narrow points field with a trailing stretch so it keeps its own width instead of
    // being widened to the form's field column.
    auto pointsRow = [group](QWidget* field) {
        auto* box = new QWidget(group);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->addWidget(field);
        boxLayout->addStretch();
        return box;
    };
    // Added as a row of its own without a caption, so the check box spans the whole width of the
    // form.
    form->addRow(einbringen_);
    form->addRow(caption(QStringLiteral("Thema:"), thema_), thema_);
    form->addRow(caption(QStringLiteral("Betreuer:"), mentor_), mentor_);
    form->addRow(caption(QStringLiteral("schr. Dokument.:"), doku_), pointsRow(doku_));
    form->addRow(caption(QStringLiteral("mdl. Kolloquium:"), kollo_), pointsRow(kollo_));
    form->addRow(caption(QStringLiteral("Bewertung:"), gesamt_), total);
    return group;
}

// Grid columns: 0 row caption, 1 language, 2 from, 3 to, 4 late start, 5 certificate, 6 grade, 7
// and 8 template buttons. Row 0 holds the headers, language k sits in row k + 1, and the "all
// languages" line follows the last language.
QGroupBox* AbiturPage::makeLanguages()
{
    auto* group = new QGroupBox(QStringLiteral("Fremdsprachen"), this);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("von Kl.:"), group), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("bis Kl.:"), group), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("spätbeg."), group), 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("bes. Abschl./ Status"), group), 0, 5);
    // The caption reaches over the template buttons, so it does not widen the narrow grade.
    grid->addWidget(new QLabel(QStringLiteral("Abs.-Note"), group), 0, 6, 1, 3, Qt::AlignLeft);

    for (int k = 0; k < kLanguageRows; ++k) {
        // The 1-based row number is appended to every object name. For example, k = 0 gives
        // "Fremdsprache1" and "Abschlussnote1".
        const QString n = QString::number(k + 1);
        LanguageRow& row = languages_[k];
        row.fremdsprache = new ChoiceBox(true, FieldLength(&ForeignLanguageRow::Fremdsprache),
                                         QStringLiteral("Fremdsprache") + n, group);
        row.fremdsprache->setMinimumContentsLength(7);
        row.vonJahrgang = new ChoiceBox(false, FieldLength(&ForeignLanguageRow::vonJahrgang),
                                        QStringLiteral("vonJahrgang") + n, group);
        row.vonJahrgang->setItems(YearGroupItems(1));
        row.bisJahrgang = new ChoiceBox(false, FieldLength(&ForeignLanguageRow::bisJahrgang),
                                        QStringLiteral("bisJahrgang") + n, group);
        row.bisJahrgang->setItems(YearGroupItems(7));
        row.spaetbeginnend = new QCheckBox(group);
        row.spaetbeginnend->setObjectName(QStringLiteral("spaetbeginnend") + n);
        row.abschlussart = new ChoiceBox(false, FieldLength(&ForeignLanguageRow::Abschlussart),
                                         QStringLiteral("Abschlussart") + n, group);
        row.abschlussart->setItems(LanguageCertificateItems());
        // Narrow windows shorten the shown certificate; the list shows it whole.
        row.abschlussart->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        row.abschlussart->setMinimumContentsLength(10);
        row.abschlussnote = new GradeField(QStringLiteral("Abschlussnote") + n, group);
        const QString language = n + QStringLiteral(". Fremdsprache");
        // The column headers are plain labels not tied to the cells, so each control gets a full
        // accessible name. For k = 1 the "to" box is named "2. Fremdsprache: bis Klasse".
        const std::pair<QWidget*, QString> named[] = {
            {row.fremdsprache, language},
            {row.vonJahrgang, language + QStringLiteral(": von Klasse")},
            {row.bisJahrgang, language + QStringLiteral(": bis Klasse")},
            {row.spaetbeginnend, language + QStringLiteral(": spät beginnend")},
            {row.abschlussart, language + QStringLiteral(": besonderer Abschluss / Status")},
            {row.abschlussnote, language + QStringLiteral(": Abschlussnote")},
        };
        for (const auto& [control, name] : named)
            control->setAccessibleName(name);

        // The row caption such as "1." is created for the language box, like the form captions
        // elsewhere on this page.
        grid->addWidget(caption(n + QLatin1Char('.'), row.fremdsprache), k + 1, 0);
        grid->addWidget(row.fremdsprache, k + 1, 1);
        grid->addWidget(row.vonJahrgang, k + 1, 2);
        grid->addWidget(row.bisJahrgang, k + 1, 3);
        grid->addWidget(row.spaetbeginnend, k + 1, 4, Qt::AlignCenter);
        grid->addWidget(row.abschlussart, k + 1, 5);
        grid->addWidget(row.abschlussnote, k + 1, 6, Qt::AlignLeft);
        // Row template buttons receive the 1-based row number k + 1. The button for all languages
        // below passes 0 instead.
        grid->addWidget(templateButton(QStringLiteral("(nur Fach)"), TemplateField::LanguageName, k + 1,
                                       QStringLiteral("VorlageFremdsprache") + n),
                        k + 1, 7);
        grid->addWidget(templateButton(QStringLiteral("(Fach, Zeitraum und Merkmal)"),
                                       TemplateField::LanguageRow, k + 1,
                                       QStringLiteral("VorlageFremdspracheGanz") + n),
                        k + 1, 8);
    }
    auto* all = new QHBoxLayout;
    all->addStretch();
    all->addWidget(new QLabel(QStringLiteral("alle Fremdsprachen:"), group));
    all->addWidget(templateButton(QStringLiteral("(alle Fremdsprachen (Name, von, bis, spätbeg.))"),
                                  TemplateField::AllLanguages, 0,
                                  QStringLiteral("VorlageAlleFremdsprachen")));
    // Placed in row kLanguageRows + 1, directly after the last language, spanning columns 1 to 8.
    grid->addLayout(all, kLanguageRows + 1, 1, 1, 8);
    // Of the extra width, the language name column gets three parts and the certificate column
    // one. The other columns keep their own size.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(5, 1);
    return group;
}

// Every language row receives the same list, taken from session.subjectLists.languages.
void AbiturPage::setLists(const Session& session)
{
    const QStringList languages = ToQStringList(session.subjectLists.languages);
    for (LanguageRow& row : languages_)
        row.fremdsprache->setItems(languages);
}

void AbiturPage::showFields(const EditorFields& fields)
{
    bemerkungen_->setValue(fields.bemerkungen);
    // This is called after setValue, so the label ends with fields.remarkLength. That holds even
    // if setting the text already updated it through the textChanged connection.
    showRemarkLength(fields.remarkLength);
    einbringen_->setChecked(fields.bllEinbringen);
    thema_->setText(fields.thema);
    mentor_->setText(fields.mentor);
    doku_->setText(fields.bewertungDoku);
    kollo_->setText(fields.bewertungKollo);
    gesamt_->setText(fields.gesamtbewertung);
    for (int k = 0; k < kLanguageRows; ++k) {
        const LanguageRowFields& shown = fields.languages[k];
        LanguageRow& row = languages_[k];
        row.fremdsprache->setValue(shown.fremdsprache);
        row.vonJahrgang->setValue(shown.vonJahrgang);
        row.bisJahrgang->setValue(shown.bisJahrgang);
        row.spaetbeginnend->setChecked(shown.spaetbeginnend);
        row.abschlussart->setValue(shown.abschlussart);
        row.abschlussnote->setText(shown.abschlussnote);
    }
}

// Mirrors showFields field by field. The remark length is only displayed and is not written back.
void AbiturPage::collectFields(EditorFields& fields) const
{
    fields.bemerkungen = bemerkungen_->value();
    fields.bllEinbringen = einbringen_->isChecked();
    fields.thema = thema_->text();
    fields.mentor = mentor_->text();
    fields.bewertungDoku = doku_->text();
    fields.bewertungKollo = kollo_->text();
    fields.gesamtbewertung = gesamt_->text();
    for (int k = 0; k < kLanguageRows; ++k) {
        LanguageRowFields& shown = fields.languages[k];
        const LanguageRow& row = languages_[k];
        shown.fremdsprache = row.fremdsprache->value();
        shown.vonJahrgang = row.vonJahrgang->value();
        shown.bisJahrgang = row.bisJahrgang->value();
        shown.spaetbeginnend = row.spaetbeginnend->isChecked();
        shown.abschlussart = row.abschlussart->value();
        shown.abschlussnote = row.abschlussnote->text();
    }
}

void AbiturPage::showRemarkLength(int length)
{
    // For a length of 120 the label reads "120 Zeichen (von: " followed by kRemarkMaxLength and
    // ")".
    remarkCount_->setText(QString::number(length) + QStringLiteral(" Zeichen ") + QStringLiteral("(von: ") +
                          QString::number(kRemarkMaxLength) + QStringLiteral(")"));
}

}  // namespace velmora
