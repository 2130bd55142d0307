#pragma once
// The generator of the high-quality render's walks. Every chunk of points gets
// its own stream derived from one master seed, so a picture does not depend on
// how the chunks are shared out among threads. The program's shared LCG is far
// too short and too correlated for billions of points, hence xoshiro256**
// seeded through SplitMix64.
#include <cstdint>

namespace tramelo {

// SplitMix64: a good mixer to turn (seed, chunk) into well spread states.
inline std::uint64_t SplitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class TChunkRandom {
public:
    TChunkRandom(std::uint64_t masterSeed, std::uint64_t chunk)
    {
        std::uint64_t mix = masterSeed;
        std::uint64_t stream = SplitMix64(mix) ^ (chunk * 0xD1B54A32D192ED03ull);
        for (std::uint64_t& word : s_) word = SplitMix64(stream);
    }

    std::uint64_t Next()
    {
        const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};

}  // namespace tramelo
