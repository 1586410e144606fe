#pragma once

#include <compare>
#include <string>
#include <string_view>

/// A local calendar day as the saved state keeps it: years since 1900, months from 0. The empty date is
/// earlier than every real one, and is what a text of the wrong length reads as.
struct StoredDate {
    int year = 0;
    int month = 0;
    int day = 0;

    static StoredDate today();
    /// "03,00,0125" is 3 January 2025.
    static StoredDate fromDayFirst(std::string_view text);
    /// "0125-00-03" is the same day.
    static StoredDate fromYearFirst(std::string_view text);

    std::string dayFirst() const;
    std::string yearFirst() const;

    auto operator<=>(const StoredDate&) const = default;
};
