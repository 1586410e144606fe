/*
 * Reads dates by fixed column and prints them in the same columns, so each layout survives a round
 * trip.
 */
#include "Model/StoredDate.h"

#include "Base/StringUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace {

constexpr std::size_t kDateLength = 10;

// The length test comes first, so substr cannot start past the end. A text of nine characters
// gives 0 for all three parts.
int field(std::string_view text, std::size_t start, std::size_t length) {
    return text.size() == kDateLength ? StringUtil::toInt(text.substr(start, length)) : 0;
}

}  // namespace

StoredDate StoredDate::today() {
    const std::tm now = engine::clock::localTime();
    return {now.tm_year, now.tm_mon, now.tm_mday};
}

StoredDate StoredDate::fromDayFirst(std::string_view text) {
    return {field(text, 6, 4), field(text, 3, 2), field(text, 0, 2)};
}

StoredDate StoredDate::fromYearFirst(std::string_view text) {
    return {field(text, 0, 4), field(text, 5, 2), field(text, 8, 2)};
}

std::string StoredDate::dayFirst() const {
    // Padding keeps the text at the ten characters that field() demands.
    return engine::format("%02d,%02d,%04d", day, month, year);
}

std::string StoredDate::yearFirst() const {
    return engine::format("%04d-%02d-%02d", year, month, day);
}
