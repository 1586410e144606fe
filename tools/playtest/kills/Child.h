#pragma once

// What both kills commands need of a forked game: the child itself, and SQLite's own look at what it saved.

#include <fcntl.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace kills {

using Clock = std::chrono::steady_clock;

/// Readies a freshly forked process to be a child: it dies with its parent, and its temporary folders go
/// to `tempFolder`.
void becomeChild(const std::string& tempFolder);

/// A child and the pipe from it. Whatever happens, the child is killed and reaped with this object.
class Child {
public:
    template <class Body>
    Child(const std::string& tempFolder, Body body) {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("no fork");
        if (pid_ == 0) {
            ::close(ends[0]);
            // Nothing may unwind into the parent's code.
            try {
                becomeChild(tempFolder);
                body(ends[1]);
            } catch (...) {
            }
            _exit(3);
        }
        ::close(ends[1]);
        pipe_ = ends[0];
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        kill();
        if (pipe_ >= 0) ::close(pipe_);
    }

    /// Waits until `deadline` for lines, and adds those that have come. False once the pipe has closed.
    bool read(Clock::time_point deadline, std::vector<std::string>& lines) {
        for (;;) {
            const auto left = std::max(deadline - Clock::now(), Clock::duration::zero());
            const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            const timespec wait{static_cast<time_t>(nanoseconds / 1'000'000'000),
                                static_cast<long>(nanoseconds % 1'000'000'000)};
            pollfd watched{pipe_, POLLIN, 0};
            const int ready = ppoll(&watched, 1, &wait, nullptr);
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) return true;
            std::array<char, 4096> bytes{};
            const ssize_t count = ::read(pipe_, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            pending_.append(bytes.data(), static_cast<std::size_t>(count));
            const std::size_t before = lines.size();
            for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;
                 pending_.erase(0, end + 1))
                lines.push_back(pending_.substr(0, end));
            if (lines.size() > before) return true;
        }
    }

    /// Kills and reaps it, and answers how it ended.
    int kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int pipe_ = -1;
    int status_ = 0;
    std::string pending_;
};

/// What SQLite's own check finds in the file: "ok" when it is whole.
inline std::string integrityOf(const std::string& path) {
    sqlite3* database = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &check, nullptr);
        answer = sqlite3_errmsg(database);
        if (check && sqlite3_step(check) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        sqlite3_finalize(check);
    }
    sqlite3_close(database);
    return answer;
}

}  // namespace kills
