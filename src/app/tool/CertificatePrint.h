#pragma once

// The certificate forms of velmora-tool print: "abiturzeugnis" (the four A4 pages) and
// "abiturzeugnis-a3" (the two A3 sheets). A certificate the test gate refuses is not printed:
// the failed tests go to stderr, and for one student no file is written and the exit status
// is 1; with --all the refused students are listed and the others printed.

#include <QString>
#include <optional>

#include "commands/Session.h"

namespace velmora::tool {

enum class CertificateForm { AbiturA4, AbiturA3 };

std::optional<CertificateForm> CertificateFormNamed(const QString& name);

// Prints the records of `range` (active ones only with `all`) into `output`.
int PrintCertificates(Session& session, CertificateForm form, bool all, int index, const QString& output);

}  // namespace velmora::tool
