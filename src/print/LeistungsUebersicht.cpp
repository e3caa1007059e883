// "Leistungs-Übersicht": every column of the subject table, the sums, the BLL section, the
// findings and the signatures of tutor, examination board and student.

#include "print/FormPieces.h"
#include "print/FormStyle.h"
#include "print/InternalFormParts.h"
#include "print/InternalPrintouts.h"

namespace velmora::print {

Document BuildLeistungsUebersicht(const PrintJob& job)
{
    Document document = NewInternalDocument(InternalFormCaption(InternalForm::LeistungsUebersicht), job);
    double y = 0;
    Page& page = StartInternalPage(document, job, y);
    // All columns, and no heading on the Mark column, so it keeps 11.2 mm. Row 9's marked
    // semesters are emphasised, and the exams are filled from the record.
    const SubjectTableLayout table = AddSubjectTable(page, y, job, {AllSubjectColumns(), {}, true});
    y = AddBlockSums(page, table.bottom, table, job, {});
    y = AddBllSection(page, y, job, true);

    const Font captionFont = style::kSection;
    const QString findings = Printed(job.texts.testergebnis);
    const QString notes = Printed(job.texts.bedingungen);
    // An empty text gets no caption either; the notes follow 1 mm below the findings.
    y = AddCaptionedText(page, y + 1.0,
                         findings.isEmpty() ? QString() : QStringLiteral("Ergebnisfeststellung:"), findings,
                         12.0, captionFont, style::kTable);
    AddCaptionedText(page, y + 1.0, notes.isEmpty() ? QString() : QStringLiteral("Hinweise:"), notes, 12.0,
                     captionFont, style::kTable);

    SignatureSpec signatures;
    signatures.signers = {QStringLiteral("Tutor(in)"), QStringLiteral("Vors. d. Prüfungskommission"),
                          QStringLiteral("Schüler(in)")};
    // The signatures sit at kSignatureTop whatever height the texts above used.
    AddSignatureBlock(page, kSignatureTop, job, signatures);
    AddFooter(page, job.school);
    return document;
}

}  // namespace velmora::print
