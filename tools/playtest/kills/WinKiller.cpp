// Wins a level battle over and over from the same save, and kills the game at each frame from the last blow
// to a second after the result popup has opened. Every save it leaves must hold the win whole, and hold it
// once, both as the kill left it and after the next start.

#include <algorithm>
#include <cinttypes>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "../Playtest.h"
#include "Child.h"
#include "Dialog/GameResultDialog.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "support/BattleBot.h"
#include "support/TempFolder.h"

using engine::Store;
using namespace kills;

namespace {

constexpr int kLongestRoundSeconds = 120;
/// The window goes on this long after the popup has opened, while it comes in and its buttons wake.
constexpr int kFramesWithPopup = 60;
/// The reference save is the one left this long after the window, when nothing is on its way any more.
constexpr int kFramesAfterWindow = 60;
constexpr int kFramesAfterRestart = 60;

/// Where a round's child is killed, counted in frames from the end of the frame of the last blow.
/// `kBeforeMove` kills it when the board is first the player's, before the winning move, and `kAfterWindow`
/// `kFramesAfterWindow` frames after the window.
constexpr int kBeforeMove = -1;
constexpr int kAfterWindow = std::numeric_limits<int>::max();

using Values = Store::Values;

/// A round's child: enters the level and wins it with one move, then lives `killAfter` frames past the
/// frame of the last blow and kills itself. It says how many frames the move took to strike, and once the
/// popup has opened, how many frames the window lasts.
[[noreturn]] void winAndDie(const std::string& dataFolder, std::uint64_t seed, int level, int killAfter,
                            int pipe) {
    const auto say = [pipe](const std::string& line) {
        const std::string whole = line + '\n';
        if (::write(pipe, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size())) _exit(5);
    };
    try {
        GameDriver game;
        game.setup.seed = seed;
        game.setup.dataFolder = dataFolder;
        game.start();
        BattleBot bot(game);
        bot.enter(level);
        if (!bot.awaitTurn()) throw DriverError("the battle ended before the first move");
        if (killAfter == kBeforeMove) raise(SIGKILL);
        game.app().rival().hp = 1;
        bot.drag(bestSwap(bot.battle().grid()));
        int strike = 0;
        for (; !bot.battle().isOver(); ++strike) {
            if (strike > 60 * 30) throw DriverError("the move never struck");
            game.step();
        }
        if (bot.battle().state() != BattleState::Won) throw DriverError("the battle was lost");
        say(engine::format("blow %d", strike));
        for (int frame = 0, opened = -1;; ++frame) {
            if (frame == killAfter) raise(SIGKILL);
            if (opened < 0 && std::ranges::any_of(game.app().dialogs(), [](const auto& popup) {
                    return dynamic_cast<const GameResultDialog*>(popup.get());
                })) {
                opened = frame;
                say(engine::format("window %d", opened + kFramesWithPopup));
                if (killAfter == kAfterWindow) killAfter = opened + kFramesWithPopup + kFramesAfterWindow;
            }
            if (frame > 60 * 30) throw DriverError("no result popup came");
            game.step();
        }
    } catch (const std::exception& error) {
        say(std::string("fault ") + error.what());
    }
    _exit(3);
}

/// Starts the game on the save, lets it run a while and saves as it quits.
[[noreturn]] void restartAndQuit(const std::string& dataFolder, std::uint64_t seed, int pipe) {
    try {
        GameDriver game;
        game.setup.seed = seed;
        game.setup.dataFolder = dataFolder;
        game.start();
        game.step(kFramesAfterRestart);
        game.stop();
        _exit(0);
    } catch (const std::exception& error) {
        const std::string line = std::string("fault ") + error.what() + '\n';
        if (::write(pipe, line.data(), line.size()) < 0) _exit(5);
    }
    _exit(3);
}

std::string textOf(const Store::Value& value) {
    return std::visit(
        [](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                return '"' + held + '"';
            } else {
                return std::to_string(held);
            }
        },
        value);
}

/// The keys whose values differ between two saves, or are in one only.
std::set<std::string> keysThatDiffer(const Values& one, const Values& other) {
    std::set<std::string> keys;
    for (const auto& [key, value] : one) {
        const auto there = other.find(key);
        if (there == other.end() || there->second != value) keys.insert(key);
    }
    for (const auto& [key, value] : other) {
        if (!one.contains(key)) keys.insert(key);
    }
    return keys;
}

class WinKiller {
public:
    explicit WinKiller(const BatchOptions& options) : options_(options) {
        engine::setLogSink([this](std::string_view, std::string_view line) { logged_.append(line) += '\n'; });
    }
    ~WinKiller() { engine::setLogSink({}); }

    int run() {
        const auto began = Clock::now();
        std::string fault;
        for (int battle = 0; fault.empty() && battle < options_.count; ++battle) {
            seed_ = options_.seed + static_cast<std::uint64_t>(battle);
            level_ = static_cast<int>(seed_ * 7 % kLevelCount);
            fault = killThroughWindow();
        }
        const std::chrono::duration<double> seconds = Clock::now() - began;
        if (!fault.empty()) std::printf("seed %" PRIu64 ", level %d: %s\n", seed_, level_ + 1, fault.c_str());
        std::printf(
            "{\"battles\": %d, \"kills\": %d, \"window_frames\": %d, \"lost\": %d, \"twice\": %d, "
            "\"seconds\": %.0f}\n",
            options_.count, kills_, window_, lost_, twice_, seconds.count());
        return fault.empty() ? 0 : 1;
    }

private:
    std::string killThroughWindow() {
        namespace fs = std::filesystem;
        TempFolder work;
        std::filesystem::create_directories(work / "tmp");
        const std::string start = work / "start";
        if (std::string error = layOutStart(start); !error.empty()) return error;

        Round before = playRound(work, start, kBeforeMove);
        if (!before.fault.empty()) return before.fault;
        // The round that finds the window's length, and leaves the save that all others must match.
        const Round won = playRound(work, start, kAfterWindow);
        if (!won.fault.empty()) return won.fault;
        if (!won.window) return "no result popup came";
        window_ = *won.window;
        const Round late = playRound(work, start, window_);
        if (!late.fault.empty()) return late.fault;

        // What changes while the popup only sits there is the clock's, not the win's.
        std::set<std::string> winKeys = keysThatDiffer(before.saved, won.saved);
        for (const std::string& key : keysThatDiffer(late.saved, won.saved)) winKeys.erase(key);
        if (!winKeys.contains(keys::levelStars(level_))) return "the win stored no stars";

        for (int frame = 0; frame <= window_; ++frame) {
            Round round = playRound(work, start, frame);
            if (!round.fault.empty()) return round.fault;
            if (round.strike != won.strike) return "the move struck at another frame than in the first round";
            if (std::string why = compare(round.saved, won.saved, winKeys); !why.empty())
                return engine::format("a kill %d frames after the last blow left %s", frame, why.c_str());
            if (std::string error = restart(round.folder, round.saved); !error.empty()) return error;
            if (std::string why = compare(round.saved, won.saved, winKeys); !why.empty())
                return engine::format("a kill %d frames after the last blow, and a start, left %s", frame,
                                      why.c_str());
        }
        return {};
    }

    struct Round {
        std::string fault;
        std::string folder;
        int strike = -1;
        std::optional<int> window;
        Values saved;
    };

    /// The save every round starts from: every level open, and mana to spare.
    std::string layOutStart(const std::string& folder) {
        std::filesystem::create_directories(folder);
        std::string error;
        std::unique_ptr<Store> store = Store::open(folder, error);
        if (!store) return error;
        store->setInt(keys::kUnlockedLevel, level_);
        store->setInt(keys::kMana, 1000);
        return store->commit() ? "" : "cannot lay out the first save";
    }

    Round playRound(const TempFolder& work, const std::string& start, int killAfter) {
        namespace fs = std::filesystem;
        Round round;
        round.folder = work / engine::format("round%d", rounds_++);
        fs::remove_all(round.folder);
        fs::copy(start, round.folder, fs::copy_options::recursive);
        std::vector<std::string> lines;
        {
            Child child(work / "tmp",
                        [&](int pipe) { winAndDie(round.folder, seed_, level_, killAfter, pipe); });
            const auto deadline = Clock::now() + std::chrono::seconds(kLongestRoundSeconds);
            while (Clock::now() < deadline && child.read(deadline, lines)) {
            }
            const int status = child.kill();
            if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
                round.fault = "a round did not end in its kill";
        }
        ++kills_;
        for (const std::string& line : lines) {
            if (line.starts_with("fault")) round.fault = line;
            if (line.starts_with("blow ")) round.strike = std::stoi(line.substr(5));
            if (line.starts_with("window ")) round.window = std::stoi(line.substr(7));
        }
        if (!round.fault.empty()) return round;
        round.fault = open(round.folder, round.saved);
        return round;
    }

    std::string restart(const std::string& folder, Values& saved) {
        std::vector<std::string> lines;
        Child child(std::filesystem::path(folder).parent_path() / "tmp",
                    [&](int pipe) { restartAndQuit(folder, seed_, pipe); });
        const auto deadline = Clock::now() + std::chrono::seconds(kLongestRoundSeconds);
        while (Clock::now() < deadline && child.read(deadline, lines)) {
        }
        const int status = child.kill();
        if (!lines.empty()) return lines.front();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the game did not start again on the save";
        return open(folder, saved);
    }

    /// Opens the save in the game's own way, on a copy so that the next round finds it as it was left.
    std::string open(const std::string& folder, Values& saved) {
        namespace fs = std::filesystem;
        const std::string copy = folder + ".opened";
        fs::remove_all(copy);
        fs::create_directories(copy);
        for (const char* name : {"save.db", "save.db-wal"}) {
            if (fs::exists(fs::path(folder) / name))
                fs::copy_file(fs::path(folder) / name, fs::path(copy) / name);
        }
        if (const std::string answer = integrityOf(copy + "/save.db"); answer != "ok")
            return "SQLite finds the save damaged: " + answer;
        logged_.clear();
        std::string error;
        std::unique_ptr<Store> store = Store::open(copy, error);
        if (!store) return error;
        if (!logged_.empty()) return "the save opened with a complaint: " + logged_;
        saved = store->values();
        return {};
    }

    /// How the win's keys in a save differ from the won game's; empty when they all match.
    std::string compare(const Values& saved, const Values& won, const std::set<std::string>& winKeys) {
        std::string differences;
        bool lost = false;
        bool twice = false;
        for (const std::string& key : winKeys) {
            const auto there = saved.find(key);
            const auto wanted = won.find(key);
            if (there != saved.end() && wanted != won.end() && there->second == wanted->second) continue;
            const std::string had = there == saved.end() ? "nothing" : textOf(there->second);
            const std::string want = wanted == won.end() ? "nothing" : textOf(wanted->second);
            differences += engine::format(" %s at %s, not %s;", key.c_str(), had.c_str(), want.c_str());
            const bool numbers = there != saved.end() && wanted != won.end() &&
                                 std::holds_alternative<std::int64_t>(there->second) &&
                                 std::holds_alternative<std::int64_t>(wanted->second);
            (numbers && std::get<std::int64_t>(there->second) > std::get<std::int64_t>(wanted->second)
                 ? twice
                 : lost) = true;
        }
        lost_ += lost ? 1 : 0;
        twice_ += twice ? 1 : 0;
        return differences;
    }

    const BatchOptions& options_;
    std::string logged_;
    std::uint64_t seed_ = 0;
    int level_ = 0;
    int rounds_ = 0;
    int kills_ = 0;
    int window_ = 0;
    int lost_ = 0;
    int twice_ = 0;
};

}  // namespace

int killAroundWins(const BatchOptions& options) {
    return WinKiller(options).run();
}
