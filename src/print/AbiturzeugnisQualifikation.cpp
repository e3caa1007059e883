// Page 2 of the Abitur certificate: the results of the qualification phase on the 25 rows of
// the certificate, credited results between dashes, the others in parentheses.

#include "print/Abiturzeugnis.h"
#include "print/CertificateParts.h"
#include "print/FormPieces.h"

namespace velmora::print {

using namespace certificate;

namespace {

QString creditedCell(const SubjectSlot& slot, int semester)
{
    const SemesterEntry& entry = slot.Semesterdaten[semester - 1];
    const QString points = Printed(entry.Bewertung);
    return entry.Anrechnung == 1 ? QStringLiteral("-") + points + QStringLiteral("-")
                                 : QStringLiteral("(") + points + QStringLiteral(")");
}

}  // namespace

Page AbiturzeugnisQualifikation(const PrintJob& job)
{
    Page page;
    double y = AddNameBlock(page, job, 16.0);
    y = AddSection(page, y + 5.0, QStringLiteral("I.  Leistungen in der Qualifikationsphase"));
    y = AddCertificateSubjectTable(page, y, job, {&creditedCell, QStringLiteral("----")});
    y = AddSubjectTableNotes(page, y + 1.5, true);
    AddGradeScale(page, y + 3.0);
    return page;
}

}  // namespace velmora::print
