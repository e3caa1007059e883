#pragma once

// A Ui for the benchmarks: shows nothing, answers every question the same way and chooses no
// file.

#include "commands/port/HeadlessUi.h"

namespace velmora::bench {

using QuietUi = HeadlessUi;

}  // namespace velmora::bench
