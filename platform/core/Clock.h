#pragma once

namespace kelto {

// "Now" as every stored date counts it: days since 1899-12-30 00:00 local time, the time of day
// as the fraction. Passed in wherever dates are stamped or levels decay, so tests can fix the day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

// The machine's local date and time.
class SystemClock final : public Clock {
public:
    double Now() const override;
};

// A clock that stands still at the moment it is given; tests and tools move it by hand.
class FixedClock final : public Clock {
public:
    explicit FixedClock(double now) : now_(now) {}
    double Now() const override { return now_; }
    void Set(double now) { now_ = now; }

private:
    double now_;
};

// Days since 1899-12-30 for a local calendar date and time of day.
double DateTimeToDays(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

} // namespace kelto
