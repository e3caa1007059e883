#pragma once

// Where the blind test draws its random outcomes from. The program uses a real generator;
// tests and reproducible runs hand in a fixed or seeded one.

#include <cstdint>
#include <random>

namespace velmora {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly distributed value 0..bound-1 (bound > 0).
    virtual int next(int bound) = 0;
};

class StandardRandomSource final : public RandomSource {
public:
    // Seeded from the system's entropy source.
    StandardRandomSource();
    explicit StandardRandomSource(std::uint32_t seed) : engine_(seed) {}

    int next(int bound) override;

private:
    std::mt19937 engine_;
};

}  // namespace velmora
