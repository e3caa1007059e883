#pragma once

// The certificate of the school part of the Fachhochschulreife: page 1 "Bescheinigung" and
// page 2 "LEISTUNGEN", each a job of its own, and both as one duplex job.

#include "print/Page.h"
#include "print/PrintJob.h"

namespace velmora::print {

inline const QString kFhrCertificateJob = QStringLiteral("Bescheinigung schul. Teil d. Fachhochschulreife");
inline const QString kFhrCertificateBothPages =
    QStringLiteral("Bescheinigung schul. Teil d. Fachhochschulreife S. 1+2");

Document BuildFhrCertificatePage1(const PrintJob& job);
Document BuildFhrCertificatePage2(const PrintJob& job);
// Page 1, then page 2, set to duplex printing.
Document BuildFhrCertificate(const PrintJob& job);

// The school line of page 1: Zeugnisname when it is neither empty nor a lone blank, else
// Schulname when "FHRmitSchulname" is on, else nothing (and no line under it).
QString FhrCertificateSchoolLine(const PrintJob& job);

}  // namespace velmora::print
