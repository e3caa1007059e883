#pragma once

// The certificate forms of velmora-tool print: "abiturzeugnis" (the four A4 pages) and
// "abiturzeugnis-a3" (the two A3 sheets). The page questions are answered by --yes (the
// default) or --no. A certificate the test gate refuses is not printed: the failed tests go to
// stderr, and for one student no file is written and the exit status is 1; with --all the
// refused students are listed and the others printed. A certificate printed although a subject
// table reported an error is named on stderr and gives the exit status 3 (with --all the
// students are listed at the end).

#include <QString>
#include <optional>

#include "commands/session/Session.h"

namespace velmora::tool {

enum class CertificateForm { AbiturA4, AbiturA3 };

// The exit status of a run that printed a certificate with a table error.
inline constexpr int kPrintedWithTableErrors = 3;

std::optional<CertificateForm> CertificateFormNamed(const QString& name);

// Which records are printed and how the page questions are answered.
struct CertificateRun {
    bool all = false;  // every active record of the group from the current one; else `index`
    int index = 0;
    bool answerYes = true;  // the answer to every page question ("--no": false)
};

// Prints the records of the run into `output` as the print command delivers them: the A4 pages
// page by page, the A3 sheets by the print options' "Papierzufuehrung" (sheet by sheet, or
// both as one job with 1 or 3), each page after its question unless it is the first and
// "nur notwendige Dialoge" is on.
int PrintCertificates(Session& session, CertificateForm form, const CertificateRun& run,
                      const QString& output);

}  // namespace velmora::tool
