#pragma once

// "Schulischer Teil der Fachhochschulreife": the internal one-page printout of the school
// part of the Fachhochschulreife for the pair of semesters `SemesterVon` and the one after,
// from the credits of `Druckdatensatz` and the FHR number texts of the job.

#include "print/Page.h"
#include "print/PrintJob.h"

namespace velmora::print {

inline const QString kFhrInternalTitle = QStringLiteral("Schulischer Teil der Fachhochschulreife");
// The caption of its window ("Vorschau", "Drucken", "Beenden") and of the certificate's window.
inline const QString kFhrWindowCaption = QStringLiteral("schulischer Teil der Fachhochschulreife");

Document BuildFhrInternalPrintout(const PrintJob& job);

}  // namespace velmora::print
