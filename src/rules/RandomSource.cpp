/*
 * Draws blind-test outcomes from a Mersenne Twister; a bound of one or less always yields zero.
 */
#include "rules/RandomSource.h"

namespace velmora {

StandardRandomSource::StandardRandomSource() : engine_(std::random_device{}()) {}

int StandardRandomSource::next(int bound)
{
    if (bound <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

}  // namespace velmora
