// "Überprüfung am Ende des 3. Semesters": the subject table with the examinations, the
// finding and the verdict on the choice of examination subjects, and with the BLL included
// the note that it replaces the 4th written examination.

#include "print/FormPieces.h"
#include "print/FormStyle.h"
#include "print/InternalFormParts.h"
#include "print/InternalPrintouts.h"

namespace velmora::print {

Document BuildUeberpruefung(const PrintJob& job)
{
    Document document = NewInternalDocument(InternalFormCaption(InternalForm::Ueberpruefung), job);
    double y = 0;
    Page& page = StartInternalPage(document, job, y);
    SubjectTableSpec partSpec;
    partSpec.columns = {SubjectColumn::Fach, SubjectColumn::Mark,    SubjectColumn::Main,
                        SubjectColumn::S1,   SubjectColumn::S2,      SubjectColumn::S3,
                        SubjectColumn::S4,   SubjectColumn::Written, SubjectColumn::Oral};
    const SubjectTableLayout table = AddSubjectTable(page, y, job, partSpec);

    y = AddCaptionedText(page, table.bottom + 4.0, QStringLiteral("Ergebnisfeststellung:"),
                         Printed(job.texts.testergebnis), 16.0, style::kSection, style::kBody);
    page.wrappedText({style::kLeft, y + 1.0, style::kWidth, 11.0}, Printed(job.texts.bedingungen),
                     style::kBody);
    y += 14.0;
    if (job.Druckdatensatz.einbringen == 1) {
        page.text({style::kLeft, y, style::kWidth, 5.0}, QStringLiteral("weitere Bedingungen:"),
                  style::kSection);
        page.wrappedText(
            {style::kLeft, y + 5.5, style::kWidth, 10.0},
            QStringLiteral("Anstelle der 4. schriftlichen Prüfung wird eine \"Besondere Lernleistung\" "
                           "eingebracht."),
            style::kBody);
    }

    SignatureSpec signatures;
    signatures.dateCaption = QStringLiteral("Ort, Datum");
    signatures.signers = {QStringLiteral("Tutor(in)"), QStringLiteral("Vors. d. Prüfungskommission"),
                          QStringLiteral("Schüler(in)")};
    AddSignatureBlock(page, kSignatureTop, job, signatures);
    AddFooter(page, job.school);
    return document;
}

}  // namespace velmora::print
