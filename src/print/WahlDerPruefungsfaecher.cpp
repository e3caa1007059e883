// "Wahl der Prüfungsfächer": the student marks the examination subjects by hand in the empty
// examination columns and registers them, with the short notes on the rules of the choice.

#include "print/FormPieces.h"
#include "print/FormStyle.h"
#include "print/InternalFormParts.h"
#include "print/InternalPrintouts.h"

namespace velmora::print {

Document BuildWahlDerPruefungsfaecher(const PrintJob& job)
{
    Document document = NewInternalDocument(InternalFormCaption(InternalForm::WahlDerPruefungsfaecher), job);
    double y = 0;
    Page& page = StartInternalPage(document, job, y);
    SubjectTableSpec partSpec;
    partSpec.columns = {SubjectColumn::Fach, SubjectColumn::Mark,    SubjectColumn::Main,
                        SubjectColumn::S1,   SubjectColumn::S2,      SubjectColumn::S3,
                        SubjectColumn::S4,   SubjectColumn::Written, SubjectColumn::Oral};
    partSpec.markHeading = QStringLiteral("doppelt");
    partSpec.examsByHand = true;
    const SubjectTableLayout table = AddSubjectTable(page, y, job, partSpec);

    // Three lines per note: the notes of the choice are long, and the page has the room.
    y = AddShortNotes(page, table.bottom + 4.0, job, 12.0);
    page.wrappedText(
        {style::kLeft, y + 3.0, style::kWidth, 5.0},
        QStringLiteral("Hiermit melde ich mich mit den in der Tabelle gekennzeichneten Prüfungen zum "
                       "4. Semester an."),
        style::kBody);
    page.wrappedText({style::kLeft, y + 10.0, style::kWidth, 5.0},
                     QStringLiteral("Anstelle der 4. schriftlichen Prüfung bringe ich eine \"Besondere "
                                    "Lernleistung\" (Thema / im Fach / ...):"),
                     style::kBody);
    const double dotted = y + 22.0;
    page.line(style::kLeft, dotted, style::kRight - 9.0, dotted, style::kInnerRule, LineStyle::Dotted);
    page.text({style::kRight - 8.0, dotted - 5.0, 8.0, 5.0}, QStringLiteral("ein."), style::kBody,
              HAlign::Right, VAlign::Bottom);

    SignatureSpec signatures;
    signatures.signers = {QStringLiteral("Tutor(in)"), QStringLiteral("Schüler(in)")};
    AddSignatureBlock(page, kSignatureTop, job, signatures);
    AddFooter(page, job.school);
    return document;
}

}  // namespace velmora::print
