#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace desktop {

/// Takes the engine's debug lines for as long as it lives, so that the terminal is left to real errors.
class LogFile {
public:
    /// A run's log stops growing here, far beyond what a run has to say but for a flood of lines.
    static constexpr std::size_t kLargestRun = std::size_t{4} << 20;

    LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    /// Starts the file anew with the lines so far, keeping the last run's beside it as ".old". It waits for
    /// this call because the folder may turn out to belong to another copy of the game.
    void open(const std::string& path);

private:
    /// Each line is written whole or counted as lost, so that a full disk costs the lines of its time and
    /// the log goes on once there is room. Past `kLargestRun` the lines are dropped, which is said once.
    void write(std::string_view line);

    std::string early_;
    int descriptor_ = -1;
    int lost_ = 0;
    bool cut_ = false;
    std::size_t written_ = 0;
    bool full_ = false;
};

}  // namespace desktop
