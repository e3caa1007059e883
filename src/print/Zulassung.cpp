// "Zulassung zur Prüfung": the admission decisions, the Abitur result and the course-choice
// proposal. Every column and sum, the full BLL section, the finding and the notes; the
// signature block only when the job asks for signatures (the proposal does not).

#include "print/FormPieces.h"
#include "print/FormStyle.h"
#include "print/InternalFormParts.h"
#include "print/InternalPrintouts.h"

namespace velmora::print {

Document BuildZulassung(const PrintJob& job)
{
    Document document = NewInternalDocument(InternalFormCaption(InternalForm::Zulassung), job);
    double y = 0;
    Page& page = StartInternalPage(document, job, y);
    const SubjectTableLayout table = AddSubjectTable(page, y, job, {AllSubjectColumns(), {}, true});
    SumsSpec sums;
    sums.parenthesised = true;
    y = AddBlockSums(page, table.bottom, table, job, sums);
    y = AddBllSection(page, y, job, true);
    y = AddCaptionedText(page, y + 1.0, QStringLiteral("Ergebnisfeststellung"),
                         Printed(job.texts.testergebnis), 12.0, style::kSection, style::kTable);
    AddCaptionedText(page, y + 1.0, QStringLiteral("Hinweise:"), Printed(job.texts.bedingungen), 12.0,
                     style::kSection, style::kTable);

    SignatureSpec signatures;
    signatures.signers = {QStringLiteral("Tutor(in)"), QStringLiteral("Vors. d. Prüfungskommission"),
                          QStringLiteral("Schüler(in)")};
    signatures.visible = job.mitUnterschriften;
    AddSignatureBlock(page, kSignatureTop, job, signatures);
    AddFooter(page, job.school);
    return document;
}

}  // namespace velmora::print
