/*
 * Builds the page of internal data and copies its values between the controls and EditorFields.
 * The constructor puts the notes memo and the receipt box into a left column and the grid of saved
 * demoted-semester grades into a right one, both held by a ReflowColumns. showFields fills every
 * control. collectFields writes back only the controls a person edits: the notes, the saved grades
 * and the two radio choices. The subject names and semester numbers are shown only. The propagate
 * and clear buttons are made by actionButton, each with an EditorAction.
 */
#include "ui/editor/InternalPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "commands/editor/EditorFields.h"
#include "ui/editor/FieldWidgets.h"
#include "ui/editor/ReflowColumns.h"

namespace velmora {

InternalPage::InternalPage(QWidget* parent) : EditorPage(parent)
{
    // Notes and receipt data on the left
    auto* notesGroup = new QGroupBox(QStringLiteral("Bemerkungen / Zusätze / Hinweise (intern):"), this);
    auto* notesLayout = new QVBoxLayout(notesGroup);
    // MemoField trims typing and pasting beyond kNotesMaxLength stored characters as it happens,
    // so the stored notes never outgrow that length.
    notes_ = new MemoField(kNotesMaxLength, QStringLiteral("interneNotizen"), notesGroup);
    notesLayout->addWidget(notes_);

    auto* receipt = new QGroupBox(QStringLiteral("Angaben für Empfangsbekenntnis: "), this);
    // RadioGroup stores the index of the checked item, so the list order is the stored value:
    // "ohne" 0, "Abschlusszeugnis" 1, "Abgangszeugnis" 2. Reordering the items changes what is
    // written to the record.
    zeugnisart_ = new RadioGroup(
        QStringLiteral("Zeugnisart: "),
        {QStringLiteral("ohne"), QStringLiteral("Abschlusszeugnis"), QStringLiteral("Abgangszeugnis")},
        Qt::Vertical, QStringLiteral("Zeugnisart"), receipt);
    ueberlassungsart_ =
        new RadioGroup(QStringLiteral("Überlassungsart: "),
                       {QStringLiteral("ohne"), QStringLiteral("übersendet"), QStringLiteral("übergeben")},
                       Qt::Vertical, QStringLiteral("Ueberlassungsart"), receipt);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(zeugnisart_);
    kinds->addWidget(ueberlassungsart_);
    auto* propagate = new QVBoxLayout;
    propagate->addWidget(new QLabel(QStringLiteral("für alle nachfolgenden Schüler übernehmen:"), receipt));
    // The three buttons share one action and differ only in the ReceiptData argument: Zeugnisart,
    // Ueberlassungsart, or both.
    propagate->addWidget(actionButton(
        QStringLiteral("Zeugnisart"),
        QStringLiteral("für ALLE nachfolgenden Schüler \"Zeugnisart\" für Empfangsbekenntnis übernehmen"),
        EditorAction::PropagateReceiptData, static_cast<int>(ReceiptData::Zeugnisart)));
    propagate->addWidget(actionButton(
        QStringLiteral("Überlassungsart"),
        QStringLiteral(
            "für ALLE nachfolgenden Schüler \"Überlassungsart\" für Empfangsbekenntnis übernehmen"),
        EditorAction::PropagateReceiptData, static_cast<int>(ReceiptData::Ueberlassungsart)));
    propagate->addWidget(actionButton(QStringLiteral("Zeugnis- u. Überlassungsart"),
                                      QStringLiteral("für ALLE nachfolgenden Schüler \"Zeugnis- u. "
                                                     "Überlassungsart\" für Empfangsbekenntnis übernehmen"),
                                      EditorAction::PropagateReceiptData,
                                      static_cast<int>(ReceiptData::Both)));
    propagate->addStretch();
    // The radio groups keep their minimum width (stretch 0) and the button column takes all extra
    // width; a narrow receipt box stacks the buttons below the groups.
    auto* receiptColumns = new ReflowColumns(receipt);
    receiptColumns->addColumn(kinds, 0);
    receiptColumns->addColumn(propagate, 1);
    auto* receiptLayout = new QVBoxLayout(receipt);
    receiptLayout->addWidget(receiptColumns);

    // Saved grades of demoted semesters on the right
    auto* demoted = new QGroupBox(QStringLiteral("Bewertungen zurückgestufter Semester"), this);
    auto* grid = new QGridLayout(demoted);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("Fächer"), demoted), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Semester"), demoted), 0, 1, 1, 2, Qt::AlignHCenter);
    for (int i = 0; i < 2; ++i) {
        // Shown only: collectFields never reads these back. The width fits four digits plus 10
        // pixels of frame.
        semesters_[i] = MakeShownLine(QStringLiteral("zurueckSemester") + QString::number(i + 1), demoted);
        semesters_[i]->setAlignment(Qt::AlignCenter);
        semesters_[i]->setMaximumWidth(
            semesters_[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 10);
        grid->addWidget(semesters_[i], 1, 1 + i);
    }
    // Grid row is index + 2, because row 0 holds the headings and row 1 the semester numbers;
    // subject index 0 lands in row 2.
    for (int index = 0; index < kEditorSubjectRows; ++index) {
        const QString n = QString::number(index + 1);
        SavedRow& row = saved_[index];
        row.fachname = MakeShownLine(QStringLiteral("zurueckFach") + n, demoted);
        // Sized to a long subject name, so typical names show in full in the read-only line.
        row.fachname->setMinimumWidth(row.fachname->fontMetrics().horizontalAdvance(
                                          QStringLiteral("Geschichte und Politische Bildung")) +
                                      12);
        grid->addWidget(row.fachname, index + 2, 0);
        for (int i = 0; i < 2; ++i) {
            // The object name joins the row and semester numbers; subject index 2, second semester
            // gives "zurueckBewertung3_2".
            row.bewertung[i] = new PointsField(
                QStringLiteral("zurueckBewertung") + n + QLatin1Char('_') + QString::number(i + 1), demoted);
            SetHint(row.bewertung[i], QStringLiteral("gesicherte Bewertung des zurückgestuften Semesters"));
            grid->addWidget(row.bewertung[i], index + 2, 1 + i, Qt::AlignHCenter);
        }
    }
    QPushButton* clear = actionButton(QStringLiteral("Bew. löschen"),
                                      QStringLiteral("Bewertungen zurückgestufter Semester löschen"),
                                      EditorAction::ClearDemotedGrades);
    // The clear button goes in the row below the last subject and spans all three columns. The
    // following row takes the spare height, so the grid stays at the top of its box.
    grid->addWidget(clear, kEditorSubjectRows + 2, 0, 1, 3, Qt::AlignRight);
    grid->setRowStretch(kEditorSubjectRows + 3, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(notesGroup, 1);
    left->addWidget(receipt);
    auto* columns = new ReflowColumns(this);
    // The left column takes all extra width. The grade grid keeps its minimum width.
    columns->addColumn(left, 1);
    columns->addColumn(demoted, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(columns, 1);
}

void InternalPage::showFields(const EditorFields& fields)
{
    notes_->setValue(fields.interneNotizen);
    for (int i = 0; i < 2; ++i)
        semesters_[i]->setText(fields.demotedSemesters[i]);
    for (int index = 0; index < kEditorSubjectRows; ++index) {
        saved_[index].fachname->setText(fields.subjects[index].fachname);
        // setText leaves the cursor at the end, which would scroll a long name to its tail. Moving
        // it to 0 shows the start of the name.
        saved_[index].fachname->setCursorPosition(0);
        for (int i = 0; i < 2; ++i)
            saved_[index].bewertung[i]->setText(fields.subjects[index].savedBewertung[i]);
    }
    zeugnisart_->setValue(fields.zeugnisart);
    ueberlassungsart_->setValue(fields.ueberlassungsart);
}

void InternalPage::collectFields(EditorFields& fields) const
{
    // fachname and semesters_ are not read, so those fields keep whatever values they already had.
    fields.interneNotizen = notes_->value();
    for (int index = 0; index < kEditorSubjectRows; ++index) {
        for (int i = 0; i < 2; ++i)
            fields.subjects[index].savedBewertung[i] = saved_[index].bewertung[i]->text();
    }
    fields.zeugnisart = zeugnisart_->value();
    fields.ueberlassungsart = ueberlassungsart_->value();
}

}  // namespace velmora
