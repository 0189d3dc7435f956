/*
 * Turns a local calendar date and time into the stored day count, and reads the machine's local
 * time into that count.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace kelto {

double DateTimeToDays(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    // Day zero, so 1899-12-31 gives 1 and 1900-01-01 gives 2.
    const sys_days epoch{std::chrono::year{1899} / December / 30};
    const double wholeDays = static_cast<double>((date - epoch).count());
    // The time of day adds its share of 86400 seconds: 18:00 adds 64800 / 86400 = 0.75.
    return wholeDays + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

double SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, hence the +1900 and +1.
    return DateTimeToDays(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min, local.tm_sec);
}

} // namespace kelto
