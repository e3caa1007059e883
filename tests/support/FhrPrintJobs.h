#pragma once

// The print job of the FHR printout and certificate tests: the FHR student's figures for the
// pair from semester n, a birth date and place and a certificate date.

#include "support/PageTexts.h"

namespace velmora::testing {

// The computed points of FhrStudent (einfach 107, doppelt 90, gesamt 197) and the average
// `grade`, printed in `druckmodus`.
inline print::PrintJob FhrPrintJob(const StudentRecord& record, int n, int druckmodus, const char* grade)
{
    print::PrintJob job = TestPrintJob(record);
    job.Druckdatensatz.Geburtsdatum.set("03.04.2006");
    job.Druckdatensatz.Geburtsort.set("Wismar");
    job.SemesterVon = n;
    job.SemesterBis = n + 1;
    job.Druckmodus = druckmodus;
    job.options.Zeugnisdatum.set("05.07.2024");
    job.texts.number(1).set("107");
    job.texts.number(2).set("90");
    job.texts.number(4).set("197");
    job.texts.number(5).set(grade);
    return job;
}

}  // namespace velmora::testing
