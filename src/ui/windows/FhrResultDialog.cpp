/*
 * Shows the FHR result as a form of read-only rows: the student's name, then the block, total and
 * grade fields. The examination row is hidden, and an OK button accepts the dialog. The layout is
 * held at its minimum size.
 */
#include "ui/windows/FhrResultDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/windows/ResultField.h"

namespace velmora {

FhrResultDialog::FhrResultDialog(const FhrResultContent& content, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FHRErgebnis"));
    setWindowTitle(content.caption);

    auto* student = new QLineEdit(content.student, this);
    student->setObjectName(QStringLiteral("Schueler"));
    student->setReadOnly(true);
    // The student field is at least 40 average characters wide.
    student->setMinimumWidth(student->fontMetrics().averageCharWidth() * 40);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    // Fields keep their size hint instead of stretching to the form's width.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(QStringLiteral("für Schüler(IN):"), student);
    form->addRow(QStringLiteral("Block I / einfach gewertete (Haupt-)Fächer"),
                 MakeResultField(QStringLiteral("PunkteEinfach"), content.single, this));
    form->addRow(QStringLiteral("Block II / zweifach gewertete Hauptfächer"),
                 MakeResultField(QStringLiteral("PunkteDoppelt"), content.doubled, this));
    // The FHR has no examination block: its field stays hidden.
    form->addRow(QStringLiteral("Block III / Prüfungsfächer (einf. / dreif.)"),
                 MakeResultField(QStringLiteral("PunktePruefungen"), content.examinations, this));
    // Row index 3 is the Block III row, counting the student row as 0, so a row added above it
    // would shift this index.
    form->setRowVisible(3, false);
    form->addRow(QStringLiteral("Gesamtpunktzahl:"),
                 MakeResultField(QStringLiteral("Gesamtpunktzahl"), content.total, this));
    form->addRow(QStringLiteral("Durchschnittsnote: "),
                 MakeResultField(QStringLiteral("Durchschnittsnote"), content.grade, this));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // The dialog cannot shrink below what the layout needs.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // Focus starts on OK, so Return accepts the dialog at once.
    ok->setFocus();
}

}  // namespace velmora
