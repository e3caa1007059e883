#pragma once

// "beste Kurse für Block I ergänzen": fills Block I with the best remaining results of the
// rows that hold a subject and are neither examination, BLL nor doubled subjects.

#include "compute/CreditContext.h"

namespace velmora {

// The number of Block I results that come from such rows: BlockIAnzahl less semesters 1..3
// of the examination subjects that are not counted double (22 - 3 x 3 = 13 by default).
int BlockIPlainTarget(const AbiturDefinitions& definitions);

// Credits results from 15 points down until the target is reached. At equal points sport
// comes first (within its limits: SportOhneMarkierung results freely, up to SportMaximal once
// a marked result is among them), then the other rows; lower rows and earlier semesters
// first. Results below 1 point are never added.
void CompleteBlockI(StudentRecord& record, const CreditContext& context);

}  // namespace velmora
