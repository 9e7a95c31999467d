#pragma once

#include <cstdint>
#include <string_view>

namespace explore {

// A 64-bit hash of bytes, the same on every machine and run (FNV-1a, then mixed): what the
// search keeps of a state's key instead of the key. Chained: the hash so far is the seed.
constexpr std::uint64_t kFingerprintStart = 0xcbf29ce484222325ull;
inline std::uint64_t fingerprintOf(std::string_view bytes, std::uint64_t hash = kFingerprintStart) {
    for (unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ull;
    hash ^= hash >> 29;
    hash *= 0xbf58476d1ce4e5b9ull;
    return hash ^ (hash >> 32);
}

}  // namespace explore
