#pragma once

// The leaving certificate of velmora-tool print: form "abgangszeugnis", both pages as the
// print command prints them, the page questions answered by --yes/--no (default yes). A
// certificate refused by a table error or by remarks longer than 92 characters is not
// printed: the reason goes to stderr, and for one student no file is written and the exit
// status is 1; with --all the refused students are listed and the others printed.

#include <QString>

#include "app/tool/AbiturzeugnisPrint.h"
#include "commands/session/Session.h"

namespace velmora::tool {

bool IsAbgangszeugnisForm(const QString& name);

// Prints the records of the run into `output` as the print command delivers them.
int PrintAbgangszeugnisse(Session& session, const CertificateRun& run, const QString& output);

}  // namespace velmora::tool
