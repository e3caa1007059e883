#pragma once

// The leaving certificate ("Abgangszeugnis") of a student who leaves the upper stage without
// the Abitur: two A4 portrait pages, printed without margin shifts. Page 1 is the title page,
// page 2 the results of the qualification phase (the stored points, unchanged), the subjects
// completed before year group 11, the remarks and the signatures. The job carries the subject
// table, the table of completed subjects and the coat of arms.

#include <QString>

#include "print/Page.h"
#include "print/PrintJob.h"

namespace velmora::print {

inline constexpr int kAbgangszeugnisPages = 2;

// The leaving certificate's Druckmodus, the same for its preview and its print.
inline constexpr int kAbgangszeugnisDruckmodus = 1;

Page AbgangszeugnisSeite(const PrintJob& job, int page);
Page AbgangszeugnisTitelseite(const PrintJob& job);  // page 1
Page AbgangszeugnisLeistungen(const PrintJob& job);  // page 2

// "Abgangszeugnis S. 1" or "Abgangszeugnis S. 2": one page as its own print job.
Document BuildAbgangszeugnisSeite(const PrintJob& job, int page);
// "Abgangszeugnis S. 1+2": both pages as one job.
Document BuildAbgangszeugnis(const PrintJob& job);

}  // namespace velmora::print
