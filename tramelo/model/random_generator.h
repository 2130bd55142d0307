#pragma once
#include <cstdint>

namespace tramelo {

// The linear congruential generator every drawing shares:
// seed := seed * 134775813 + 1 (mod 2^32), value = seed / 2^32.
class TRandom {
public:
    long double Next()
    {
        Seed = Seed * 134775813u + 1u;
        return static_cast<long double>(Seed) / 4294967296.0L;
    }
    std::uint32_t Seed = 0;
};

// The one generator of the program: seeded with 0 at start, never reseeded.
TRandom& SharedRandom();

}  // namespace tramelo
