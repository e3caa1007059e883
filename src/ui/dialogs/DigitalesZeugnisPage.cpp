/*
 * Builds the page of school data for the digital Abitur certificate and copies values between its
 * widgets and a DigitalesZeugnisFields record. The constructor fills the combo boxes from the
 * Land, Träger and Schulform tables; each item shows a caption and carries its key as item data.
 * It then loads the stored values from ShowDigitalesZeugnis. finish reads the widgets into a fresh
 * record, taking keys rather than captions from the combo boxes. It leaves checking and storing to
 * FinishDigitalesZeugnis and returns that call's result.
 */
#include "ui/dialogs/DigitalesZeugnisPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "exchange/XSchuleCodes.h"

namespace velmora {

namespace {

// Creates a named line edit, owned by parent, that accepts at most maxLength characters.
QLineEdit* line(const QString& objectName, int maxLength, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setMaxLength(maxLength);
    return edit;
}

}  // namespace

DigitalesZeugnisPage::DigitalesZeugnisPage(Session& session, Ui& ui, QWidget* parent)
    : QWidget(parent), session_(session), ui_(ui)
{
    setObjectName(QStringLiteral("DigitalesZeugnis"));
    constexpr int kTextLength = 80;
    constexpr int kPostcodeLength = 5;

    auto* school = new QGroupBox(QStringLiteral("Schule im digitalen Abitur-Zeugnis (XSchule)"), this);
    schulnummer_ = line(QStringLiteral("Schulnummer"), kTextLength, school);
    bundesland_ = new QComboBox(school);
    bundesland_->setObjectName(QStringLiteral("Bundesland"));
    // Each Land shows its key and name separated by two spaces, while only the key is stored as
    // item data for findData and currentData.
    for (const Land& land : Laender())
        bundesland_->addItem(
            QStringLiteral("%1  %2").arg(QLatin1String(land.key), QString::fromUtf8(land.name)),
            QString::fromLatin1(land.key));
    strasse_ = line(QStringLiteral("Strasse"), kTextLength, school);
    hausnummer_ = line(QStringLiteral("Hausnummer"), kTextLength, school);
    postleitzahl_ = line(QStringLiteral("Postleitzahl"), kPostcodeLength, school);
    traeger_ = new QComboBox(school);
    traeger_->setObjectName(QStringLiteral("Traeger"));
    // The first Träger item carries an empty key, so "no statement" is stored and read back as an
    // empty string.
    traeger_->addItem(QStringLiteral("(keine Angabe)"), QString());
    for (const xschule::TraegerKind& kind : xschule::TraegerKinds())
        traeger_->addItem(QString::fromUtf8(kind.caption), QString::fromLatin1(kind.key));
    // The Kreis field shares the five-character limit of the postcode field.
    kreis_ = line(QStringLiteral("Kreis"), kPostcodeLength, school);
    kreis_->setToolTip(
        QStringLiteral("Der amtliche Kreisschlüssel mit fünf Ziffern, z. B. 13003 für Rostock"));
    schulform_ = new QComboBox(school);
    schulform_->setObjectName(QStringLiteral("Schulform"));
    for (const xschule::Schulform& kind : xschule::Schulformen())
        schulform_->addItem(QString::fromUtf8(kind.caption), QString::fromLatin1(kind.key));

    auto* form = new QFormLayout(school);
    form->addRow(QStringLiteral("Schulnumm&er:"), schulnummer_);
    form->addRow(QStringLiteral("Bun&desland:"), bundesland_);
    form->addRow(QStringLiteral("S&traße:"), strasse_);
    form->addRow(QStringLiteral("&Hausnummer:"), hausnummer_);
    form->addRow(QStringLiteral("&Postleitzahl:"), postleitzahl_);
    form->addRow(QStringLiteral("&Art des Trägers:"), traeger_);
    form->addRow(QStringLiteral("Kre&is (Kreisschlüssel):"), kreis_);
    form->addRow(QStringLiteral("Schul&form:"), schulform_);

    auto* codes = new QGroupBox(QStringLiteral("Eigene Fachcodes (Fachname=Code, je Zeile ein Fach)"), this);
    fachcodes_ = new QPlainTextEdit(codes);
    fachcodes_->setObjectName(QStringLiteral("Fachcodes"));
    fachcodes_->setAccessibleName(QStringLiteral("Eigene Fachcodes"));
    // Without this, Tab would insert a tab character into the codes instead of moving focus on.
    fachcodes_->setTabChangesFocus(true);
    auto* codesLayout = new QVBoxLayout(codes);
    auto* hint = new QLabel(QStringLiteral("Nur Fächer, deren Code von der eingebauten Tabelle abweicht; "
                                           "ein Fach ohne eigenen Code erhält 0 (Sonstiges Fach)."),
                            codes);
    hint->setWordWrap(true);
    codesLayout->addWidget(hint);
    codesLayout->addWidget(fachcodes_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(school);
    layout->addWidget(codes, 1);

    const DigitalesZeugnisFields shown = ShowDigitalesZeugnis(session_, ui_);
    schulnummer_->setText(shown.Schulnummer);
    // findData returns -1 for a key that is not in the list, and std::max turns that into 0, so
    // the first item is shown instead of no selection; for Träger that first item is "(keine
    // Angabe)".
    bundesland_->setCurrentIndex(std::max(0, bundesland_->findData(shown.Bundesland)));
    strasse_->setText(shown.Strasse);
    hausnummer_->setText(shown.Hausnummer);
    postleitzahl_->setText(shown.Postleitzahl);
    traeger_->setCurrentIndex(std::max(0, traeger_->findData(shown.Traeger)));
    kreis_->setText(shown.Kreis);
    schulform_->setCurrentIndex(std::max(0, schulform_->findData(shown.Schulform)));
    fachcodes_->setPlainText(shown.Fachcodes);
}

bool DigitalesZeugnisPage::finish()
{
    DigitalesZeugnisFields fields;
    fields.Schulnummer = schulnummer_->text();
    // currentData yields the stored key, not the caption shown in the list.
    fields.Bundesland = bundesland_->currentData().toString();
    fields.Strasse = strasse_->text();
    fields.Hausnummer = hausnummer_->text();
    fields.Postleitzahl = postleitzahl_->text();
    fields.Traeger = traeger_->currentData().toString();
    fields.Kreis = kreis_->text();
    fields.Schulform = schulform_->currentData().toString();
    fields.Fachcodes = fachcodes_->toPlainText();
    // The page closes nothing itself; the caller decides what to do when the result is false.
    return FinishDigitalesZeugnis(session_, ui_, fields);
}

}  // namespace velmora
