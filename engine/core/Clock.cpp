#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <limits>

#include "engine/core/PerRun.h"

namespace engine::clock {
namespace {

constexpr std::int64_t kNotHeld = std::numeric_limits<std::int64_t>::min();
/// Read by any thread, and so kept outside the run's singletons; a `Hold` of the run gives it back.
std::atomic<std::int64_t> gHeldMs = kNotHeld;

/// Lives from the run's first `hold` to its end, so that a clock held in one run is never the next one's.
struct Hold {
    Hold() = default;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { gHeldMs = kNotHeld; }
};

constexpr std::int64_t kSecondsPerDay = 86400;
/// The Gregorian calendar repeats itself every 400 years.
constexpr std::int64_t kDaysPerEra = 146097;

/// Division that rounds towards minus infinity.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

/// Days since 1970 of a date, its month counted from 1, in the proleptic Gregorian calendar.
constexpr std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    year -= month <= 2;
    const std::int64_t era = floorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + dayOfEra - 719468;
}

/// How far the local zone is ahead of UTC at `seconds`. A `time_t` of 32 bits ends in 2038 and begins in
/// 1901; beyond those, the zone's rules are taken from the same moment 28 years nearer, a year that starts
/// on the same weekday with the same leap day but for the centuries that skip theirs.
std::int64_t zoneOffset(std::int64_t seconds) {
    constexpr std::int64_t kCycle = (28 * 365 + 7) * kSecondsPerDay;
    constexpr std::int64_t kLast = std::numeric_limits<std::time_t>::max();
    constexpr std::int64_t kFirst = std::numeric_limits<std::time_t>::min();
    if (seconds > kLast) seconds -= (floorDiv(seconds - kLast - 1, kCycle) + 1) * kCycle;
    if (seconds < kFirst) seconds += (floorDiv(kFirst - seconds - 1, kCycle) + 1) * kCycle;
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm fields{};
    return localtime_r(&moment, &fields) ? fields.tm_gmtoff : 0;
}

}  // namespace

std::int64_t nowMs() {
    if (const std::int64_t held = gHeldMs; held != kNotHeld) return held;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::int64_t nowSeconds() {
    return floorDiv(nowMs(), 1000);
}

std::tm utcFields(std::int64_t seconds) {
    const std::int64_t days = floorDiv(seconds, kSecondsPerDay);
    const std::int64_t ofDay = seconds - days * kSecondsPerDay;
    // Counted from 1 March, so that the leap day comes last.
    const std::int64_t shifted = days + 719468;
    const std::int64_t era = floorDiv(shifted, kDaysPerEra);
    const std::int64_t dayOfEra = shifted - era * kDaysPerEra;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2);

    std::tm fields{};
    fields.tm_sec = static_cast<int>(ofDay % 60);
    fields.tm_min = static_cast<int>(ofDay / 60 % 60);
    fields.tm_hour = static_cast<int>(ofDay / 3600);
    fields.tm_mday = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    fields.tm_mon = static_cast<int>(month - 1);
    fields.tm_year = static_cast<int>(year - 1900);
    fields.tm_wday = static_cast<int>(days - floorDiv(days + 4, 7) * 7 + 4);  // 1970 began on a Thursday
    fields.tm_yday = static_cast<int>(days - daysFromCivil(year, 1, 1));
    return fields;
}

std::int64_t utcSeconds(const std::tm& fields) {
    const std::int64_t month = fields.tm_mon;
    const std::int64_t year = std::int64_t{fields.tm_year} + 1900 + floorDiv(month, 12);
    const std::int64_t days =
        daysFromCivil(year, month - floorDiv(month, 12) * 12 + 1, 1) + fields.tm_mday - 1;
    return days * kSecondsPerDay + std::int64_t{fields.tm_hour} * 3600 + std::int64_t{fields.tm_min} * 60 +
           fields.tm_sec;
}

std::tm localFields(std::int64_t seconds) {
    const std::int64_t offset = zoneOffset(seconds);
    std::tm fields = utcFields(seconds + offset);
    fields.tm_gmtoff = static_cast<decltype(fields.tm_gmtoff)>(offset);
    return fields;
}

std::tm localTime() {
    const std::int64_t now = nowSeconds();
    return gHeldMs != kNotHeld ? utcFields(now) : localFields(now);
}

void hold(std::optional<std::int64_t> ms) {
    perRun<Hold>();
    gHeldMs = ms.value_or(kNotHeld);
}

}  // namespace engine::clock
