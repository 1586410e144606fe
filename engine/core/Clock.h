#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

/// The wall clock and the calendar, in 64-bit seconds whatever the width of the C library's `time_t`. Any
/// thread.
namespace engine::clock {

/// Milliseconds since 1970.
std::int64_t nowMs();
std::int64_t nowSeconds();

/// Today's local date and time, with the C library's fields (months from 0, years since 1900).
std::tm localTime();

/// The UTC calendar fields of `seconds` since 1970, and back. `utcSeconds` takes fields out of their range
/// as `timegm` does (the 32nd of January is the 1st of February).
std::tm utcFields(std::int64_t seconds);
std::int64_t utcSeconds(const std::tm& fields);
/// The local calendar fields of `seconds` since 1970, in the zone that the C library is set to.
std::tm localFields(std::int64_t seconds);

/// Holds the clock at the given moment until the next call or the end of the run, or gives it back to the
/// system. A held clock's calendar is UTC, so that a run does not depend on the machine's time zone. Game
/// thread only.
void hold(std::optional<std::int64_t> ms);

}  // namespace engine::clock
