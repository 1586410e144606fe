/*
 * Gathers the engine's log lines in memory until open names a file, then writes each line straight
 * to its descriptor. The gathered lines go ahead of the first line written and are kept until a
 * write succeeds. Failed lines are counted, and the next text that gets through reports them.
 */
#include "desktop/LogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/core/Log.h"

namespace desktop {

LogFile::LogFile() {
    engine::setLogSink([this](std::string_view, std::string_view line) { early_.append(line) += '\n'; });
}

LogFile::~LogFile() {
    // The sink holds `this`, so it goes first; no line may reach a closed descriptor.
    engine::setLogSink(nullptr);
    if (descriptor_ >= 0) ::close(descriptor_);
}

void LogFile::open(const std::string& path) {
    std::rename(path.c_str(), (path + ".old").c_str());
    descriptor_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    engine::setLogSink([this](std::string_view, std::string_view line) { write(line); });
    engine::log("Corvatide " CORVATIDE_VERSION);
}

void LogFile::write(std::string_view line) {
    if (full_) return;
    // A line cut short is ended before the next begins.
    std::string text = cut_ ? "\n" : "";
    if (lost_ > 0) text += engine::format("log: %d lines were lost, the disk being full\n", lost_);
    text.append(early_).append(line) += '\n';
    const std::string_view dropping =
        "log: the log has reached its bound, the run's later lines are dropped\n";
    // Room for the notice is reserved with every line, so it still fits within the bound when a
    // line no longer does.
    const bool closing = written_ + text.size() + dropping.size() > kLargestRun;
    if (closing) text = std::string(cut_ ? "\n" : "").append(dropping);
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = ::write(descriptor_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(written));
        written_ += static_cast<std::size_t>(written);
    }
    if (!rest.empty()) {
        // Stays set when a retry writes nothing, as the broken line still ends the file.
        cut_ = cut_ || rest.size() < text.size();
        ++lost_;
        return;
    }
    early_.clear();
    lost_ = 0;
    cut_ = false;
    full_ = closing;
}

}  // namespace desktop
