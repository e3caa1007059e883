#pragma once

// Whether a certificate may be made for a student, printed or digital: the one gate every
// certificate command and group run passes. It needs the school's values and the date the
// certificate carries, the leaving data of a leaving certificate, no findings of the tests the
// caller ran and no errors of the subject and examination tables; the options "Zeugnis trotz
// Testfehler" (print options and program settings) let an Abitur certificate with findings or
// table errors through, named in the messages.

#include <QString>
#include <QStringList>

#include "commands/session/Session.h"
#include "print/PrintJob.h"

namespace velmora {

enum class CertificateKind { Abiturzeugnis, Abgangszeugnis, FhrBescheinigung };

struct CertificateGate {
    QStringList missing;         // what the certificate lacks, one phrase each ("der Schulort (...)")
    int findings = 0;            // warnings and errors of the tests
    QStringList tableErrors;     // the error messages of the subject and examination tables
    bool despiteErrors = false;  // the options let findings and table errors through

    bool refused() const
    {
        return !missing.isEmpty() || (!despiteErrors && (findings > 0 || !tableErrors.isEmpty()));
    }
    // Why no certificate is made, '\r' between lines; empty when it may be made.
    QString reason() const;
    // The same in one line, for the closing list of a group run.
    QString shortReason() const;
};

// The gate of a certificate of `kind` for the student of `job`: its school values, dates and
// (leaving certificate) leaving data, the `findings` of the tests the caller ran for it and
// the tables in the job. Used by the print commands, velmora-tool and the digital certificate.
CertificateGate CheckCertificate(const Session& session, const print::PrintJob& job, CertificateKind kind,
                                 int findings);

// The school values and dates a certificate of `kind` needs and `job` lacks (see
// CertificateGate::missing).
QStringList MissingCertificateValues(const print::PrintJob& job, CertificateKind kind);

// The error messages of the subject and examination tables a certificate of `kind` is made
// from (see CertificateGate::tableErrors).
QStringList CertificateTableErrors(const print::PrintJob& job, CertificateKind kind);

// The student left the upper school: the year group of leaving is set ("--" is none).
bool HasLeft(const StudentRecord& record);

}  // namespace velmora
