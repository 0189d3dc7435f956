#pragma once

#include <cstddef>
#include <random>
#include <utility>
#include <vector>

namespace kelto {

// The random generator the exercises draw from. The program passes one seeded from the clock;
// tests pass a fixed one, so that every draw is known in advance.
class Random {
public:
    virtual ~Random() = default;
    // A uniformly random integer in low..high, both included; low <= high.
    virtual int Between(int low, int high) = 0;
    // Starts a new sequence from the clock, as every exercise does when its window is shown and
    // multiple choice before every question. A fixed generator ignores it.
    virtual void Reseed() = 0;
};

// Seeded from the clock when made and on every Reseed.
class ClockSeededRandom final : public Random {
public:
    ClockSeededRandom();
    int Between(int low, int high) override;
    void Reseed() override;

private:
    std::mt19937 engine_;
};

// Gives the numbers it was made with, in turn, then counts on from the last one (from 0 when
// made without numbers), one more each time. Each number is brought into the range asked for:
// low + (number - low) mod the range's width. Counting on reaches every number of a range, so a
// rule that draws until it finds a free word or place always comes to an end.
class FixedRandom final : public Random {
public:
    explicit FixedRandom(std::vector<int> numbers = {}) : numbers_(std::move(numbers)) {}
    int Between(int low, int high) override;
    void Reseed() override {}

private:
    std::vector<int> numbers_;
    std::size_t next_ = 0;
    long long last_ = -1;
};

} // namespace kelto
