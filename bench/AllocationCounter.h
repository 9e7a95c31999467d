#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made by the whole program so far (global operator new replaced in this
// executable).
std::uint64_t allocationCount();

}  // namespace bench
