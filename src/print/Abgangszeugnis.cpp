// The page sets of the leaving certificate: each page on its own, or both as one job.

#include "print/Abgangszeugnis.h"

#include "print/CertificateParts.h"
#include "print/FormPieces.h"

namespace velmora::print {

namespace {

const QString kKind = QStringLiteral("Abgangszeugnis");

QString jobName(const PrintJob& job)
{
    // The single-page and the two-page documents both carry this name: the student's name line
    // with the kind appended.
    return certificate::NameLine(job.Druckdatensatz) + QStringLiteral(" (Abgangszeugnis)");
}

}  // namespace

Page AbgangszeugnisSeite(const PrintJob& job, int page)
{
    // Any page other than 1 gives the results page, so page 2 and, for example, page 0 both print
    // it.
    return page == 1 ? AbgangszeugnisTitelseite(job) : AbgangszeugnisLeistungen(job);
}

Document BuildAbgangszeugnisSeite(const PrintJob& job, int page)
{
    return {QStringLiteral("Abgangszeugnis S. %1").arg(page),
            jobName(job),
            {AbgangszeugnisSeite(job, page)},
            false,
            DocumentInfoOf(job, kKind)};
}

Document BuildAbgangszeugnis(const PrintJob& job)
{
    // Both pages go into one job, title page first, with the same name and document info as the
    // single pages.
    return {QStringLiteral("Abgangszeugnis S. 1+2"),
            jobName(job),
            {AbgangszeugnisTitelseite(job), AbgangszeugnisLeistungen(job)},
            false,
            DocumentInfoOf(job, kKind)};
}

}  // namespace velmora::print
