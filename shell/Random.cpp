#include "Random.h"

namespace {

// A permuted congruential generator: small, fast, and the same sequence on every compiler,
// which recorded games depend on.
struct Generator {
    uint64_t state = 0x853C49E6748FEA9BULL;
    static constexpr uint64_t increment = 0xDA3E39CB94B95BDBULL;

    uint32_t Next() {
        const uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

Generator generator;

} // namespace

void Randomize(uint64_t Seed) {
    generator.state = 0;
    generator.Next();
    generator.state += Seed;
    generator.Next();
}

int32_t Random(int32_t n) {
    if (n <= 0)
        return 0;
    return static_cast<int32_t>(
        (static_cast<uint64_t>(generator.Next()) * static_cast<uint32_t>(n)) >> 32);
}
