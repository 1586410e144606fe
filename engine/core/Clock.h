#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

/// The wall clock and the calendar. Any thread.
namespace engine::clock {

/// Milliseconds since 1970.
std::int64_t nowMs();
std::int64_t nowSeconds();

/// Today's local date and time, with the C library's fields (months from 0, years since 1900).
std::tm localTime();

/// Holds the clock at the given moment until the next call, or gives it back to the system.
/// A held clock's calendar is UTC, so that a run does not depend on the machine's time zone.
void hold(std::optional<std::int64_t> ms);

}  // namespace engine::clock
