#include "platform/core/Random.h"

#include <chrono>

namespace kelto {

namespace {

// Nanoseconds of the clock, so that two seeds taken in the same second still differ.
std::mt19937::result_type ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::mt19937::result_type>(ticks);
}

} // namespace

ClockSeededRandom::ClockSeededRandom() : engine_(ClockSeed()) {}

int ClockSeededRandom::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

void ClockSeededRandom::Reseed() {
    engine_.seed(ClockSeed());
}

int FixedRandom::Between(int low, int high) {
    const long long number = next_ < numbers_.size() ? numbers_[next_++] : last_ + 1;
    last_ = number;
    const long long width = static_cast<long long>(high) - low + 1;
    const long long offset = ((number - low) % width + width) % width;
    return static_cast<int>(low + offset);
}

} // namespace kelto
