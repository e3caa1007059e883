#pragma once

// Readable block results in GoogleTest failure messages.

#include <ostream>

#include "compute/AbiturBlocks.h"

namespace velmora {

inline void PrintTo(const AbiturBlockResult& r, std::ostream* os)
{
    *os << "{gesamt " << r.gesamt << ", I " << r.block1 << ", II " << r.block2 << ", III " << r.block3 << "}";
}

}  // namespace velmora
