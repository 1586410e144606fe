/*
 * Converts seconds to calendar fields and back and compares both ends, first in UTC, then under a
 * zone set through TZ, then through a held clock. The zone and the held time belong to the whole
 * process, so the tests that change them put them back before they end.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "engine/core/Clock.h"

namespace {

/// Year, month from 1, day, hour, minute, second, weekday from Sunday, day of the year from 0.
using Fields = std::tuple<int, int, int, int, int, int, int, int>;

Fields fieldsOf(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday, t.tm_yday};
}

}  // namespace

// The edges of a 32-bit time_t, and of an unsigned one, come and go with no change to the calendar.
TEST(ClockTest, SecondsAndTheUtcCalendarMatchOnEitherSideOfEveryWidthsEnd) {
    const std::pair<std::int64_t, Fields> cases[] = {
        {0, {1970, 1, 1, 0, 0, 0, 4, 0}},
        {-1, {1969, 12, 31, 23, 59, 59, 3, 364}},
        {-2'147'483'649, {1901, 12, 13, 20, 45, 51, 5, 346}},
        {2'147'483'647, {2038, 1, 19, 3, 14, 7, 2, 18}},
        {2'147'483'648, {2038, 1, 19, 3, 14, 8, 2, 18}},
        {2'214'136'800, {2040, 2, 29, 14, 0, 0, 3, 59}},
        {4'294'967'296, {2106, 2, 7, 6, 28, 16, 0, 37}},
        {4'107'542'400, {2100, 3, 1, 0, 0, 0, 1, 59}},
        {951'782'400, {2000, 2, 29, 0, 0, 0, 2, 59}},
    };
    for (const auto& [seconds, fields] : cases) {
        SCOPED_TRACE(seconds);
        const std::tm utc = engine::clock::utcFields(seconds);
        EXPECT_EQ(fieldsOf(utc), fields);
        EXPECT_EQ(engine::clock::utcSeconds(utc), seconds);
    }

    // Out-of-range fields carry over: month 12 counted from 0 is January of the next year, 2040,
    // and its day 32 is 1 February, day 31 of the year.
    std::tm overflowing{.tm_mday = 32, .tm_mon = 12, .tm_year = 139};
    EXPECT_EQ(fieldsOf(engine::clock::utcFields(engine::clock::utcSeconds(overflowing))),
              Fields(2040, 2, 1, 0, 0, 0, 3, 31));
}

TEST(ClockTest, TheLocalCalendarKeepsTheZonesOffsetPastTheEndOf32BitTime) {
    const char* const before = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string saved = before ? before : "";
    // Three hours ahead of UTC all year round.
    setenv("TZ", "XYZ-3", 1);
    tzset();
    for (const std::int64_t seconds : {1'735'646'400LL, 2'214'136'800LL, 4'294'967'296LL}) {
        SCOPED_TRACE(seconds);
        const std::tm local = engine::clock::localFields(seconds);
        // The expected fields are the UTC ones of a moment 10,800 seconds later, so only the
        // offset is under test.
        EXPECT_EQ(fieldsOf(local), fieldsOf(engine::clock::utcFields(seconds + 3 * 3600)));
        EXPECT_EQ(local.tm_gmtoff, 3 * 3600);
    }
    before ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(ClockTest, AHeldClockReadsInUtcWhateverTheYear) {
    engine::clock::hold(4'294'967'296'500);
    EXPECT_EQ(engine::clock::nowSeconds(), 4'294'967'296);
    EXPECT_EQ(fieldsOf(engine::clock::localTime()), Fields(2106, 2, 7, 6, 28, 16, 0, 37));
    // Milliseconds round down, not towards zero: -500 lies within second -1.
    engine::clock::hold(-500);
    EXPECT_EQ(engine::clock::nowSeconds(), -1);
    engine::clock::hold(std::nullopt);
}
