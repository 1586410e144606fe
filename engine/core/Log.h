#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// printf into a string. The pattern must be a literal, never text from a file or a peer.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// Writes one debug line. Any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

/// The same under a tag of the caller's choice.
void logTagged(std::string_view tag, std::string_view line);

using LogSink = std::function<void(std::string_view tag, std::string_view line)>;

/// Where the lines go; without a sink they are dropped. The sink is called by one thread at a time.
void setLogSink(LogSink sink);

}  // namespace engine
