// "Anmeldung zur Prüfung": the student applies for the examinations with the courses marked
// for Block I; the table shows the examinations and the Block II and III parts.

#include "print/FormPieces.h"
#include "print/FormStyle.h"
#include "print/InternalFormParts.h"
#include "print/InternalPrintouts.h"

namespace velmora::print {

// Builds a one-page internal form: the subject table with semesters, examinations and Blocks II
// and III, the block sums, the BLL section, the short notes, the application sentence and two
// signatures.
Document BuildAnmeldung(const PrintJob& job)
{
    Document document = NewInternalDocument(InternalFormCaption(InternalForm::Anmeldung), job);
    double y = 0;
    Page& page = StartInternalPage(document, job, y);
    SubjectTableSpec partSpec;
    partSpec.columns = {SubjectColumn::Fach,   SubjectColumn::Mark,    SubjectColumn::Main,
                        SubjectColumn::S1,     SubjectColumn::S2,      SubjectColumn::S3,
                        SubjectColumn::S4,     SubjectColumn::Written, SubjectColumn::Oral,
                        SubjectColumn::Block2, SubjectColumn::Block3};
    partSpec.boldMarkedRow9 = true;
    const SubjectTableLayout table = AddSubjectTable(page, y, job, partSpec);
    SumsSpec sums;
    sums.block1 = false;
    sums.totals = false;
    y = AddBlockSums(page, table.bottom, table, job, sums);
    y = AddBllSection(page, y, job, false);
    y = AddShortNotes(page, y + 1.0, job);
    page.wrappedText({style::kLeft, y + 2.0, style::kWidth, 5.0},
                     QStringLiteral("Mit den oben gekennzeichneten Kursen für Block I melde ich mich zu den "
                                    "Abiturprüfungen an."),
                     style::kBody);

    SignatureSpec signatures;
    signatures.signers = {QStringLiteral("Tutor(in)"), QStringLiteral("Schüler(in)")};
    // The signatures sit at the fixed kSignatureTop rather than below the text, and the footer
    // follows.
    AddSignatureBlock(page, kSignatureTop, job, signatures);
    AddFooter(page, job.school);
    return document;
}

}  // namespace velmora::print
