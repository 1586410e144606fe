#pragma once

#include <fstream>
#include <string>

namespace desktop {

/// Takes the engine's debug lines for as long as it lives, so that the terminal is left to real errors.
class LogFile {
public:
    LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    /// Starts the file anew with the lines so far, keeping the last run's beside it as ".old". It waits for
    /// this call because the folder may turn out to belong to another copy of the game.
    void open(const std::string& path);

private:
    std::string early_;
    std::ofstream file_;
};

}  // namespace desktop
