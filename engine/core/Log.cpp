/*
 * Turns printf patterns into strings and passes tagged lines to one replaceable sink, which is
 * both called and swapped under the same mutex.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr std::string_view kDefaultTag = "game";

std::mutex gSinkMutex;
LogSink gSink;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments) {
    va_list measuring;
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // real pass.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measuring);
    va_end(measuring);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The extra byte is for the terminator, which lands on the string's own. A failed measurement
    // counts as length 0.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    logTagged(kDefaultTag, formatList(pattern, arguments));
    va_end(arguments);
}

void logTagged(std::string_view tag, std::string_view line) {
    const std::lock_guard lock(gSinkMutex);
    // The lock is held during the call and is not recursive, so a sink must not log or replace the
    // sink itself.
    if (gSink) gSink(tag, line);
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(gSinkMutex);
    gSink = std::move(sink);
}

}  // namespace engine
