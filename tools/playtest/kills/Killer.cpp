// Kills the game with SIGKILL at random moments while it trades, over and over on one data folder, and
// checks after each kill that the save opens and holds only whole trades.

#include <cinttypes>
#include <filesystem>
#include <optional>
#include <sstream>
#include <utility>

#include "../Playtest.h"
#include "Child.h"
#include "Trader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Store.h"
#include "support/TempFolder.h"

using engine::Random;
using engine::Store;
using namespace kills;

namespace {

/// A run that goes on this long without starting, or without being killed, has hung.
constexpr int kLongestStartSeconds = 120;
/// The kill lands this long at most after the game has started, or for one in eight while it starts.
constexpr double kLongestLifeSeconds = 1.5;

class Killer {
public:
    explicit Killer(const BatchOptions& options)
        : options_(options), dice_(options.seed), round_(options.seed) {
        engine::setLogSink([this](std::string_view, std::string_view line) { logged_.append(line) += '\n'; });
        std::filesystem::create_directories(temp());
        std::filesystem::create_directories(data());
    }
    ~Killer() { engine::setLogSink({}); }

    int run() {
        const auto began = Clock::now();
        std::string fault = begin();
        for (; fault.empty() && kills_ < options_.count; ++kills_) {
            round_ = options_.seed + static_cast<std::uint64_t>(kills_);
            fault = killOnce();
            if (fault.empty()) fault = checkSave();
            std::filesystem::remove_all(temp());
            std::filesystem::create_directories(temp());
        }
        const std::chrono::duration<double> seconds = Clock::now() - began;
        if (!fault.empty()) std::printf("seed %" PRIu64 ": %s\n", round_, fault.c_str());
        std::printf(
            "{\"kills\": %d, \"opened\": %d, \"half_done\": %d, \"lost\": %d, \"trades\": %d, "
            "\"in_startup\": %d, \"one_more_saved\": %d, \"litter\": %d, \"seconds\": %.0f}\n",
            kills_, opened_, halfDone_, lost_, trades_, inStartup_, oneMoreSaved_, litter_, seconds.count());
        return fault.empty() ? 0 : 1;
    }

private:
    std::string temp() const { return work_ / "tmp"; }
    std::string data() const { return work_ / "data"; }
    std::string scratch() const { return work_ / "scratch"; }

    /// Learns the prices and lays out the starting holdings.
    std::string begin() {
        Child child(temp(), [](int pipe) { tellPrices(pipe); });
        std::vector<std::string> lines;
        const auto deadline = Clock::now() + std::chrono::seconds(kLongestStartSeconds);
        // Until it has ended by itself.
        while (Clock::now() < deadline && child.read(deadline, lines)) {
        }
        const int status = child.kill();
        if (lines.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return "the prices could not be read";
        const std::optional<Prices> prices = parsePrices(lines.front());
        if (!prices) return "the prices could not be read";
        prices_ = *prices;

        std::string error;
        std::unique_ptr<Store> store = Store::open(data(), error);
        if (!store) return error;
        Holdings::atStart().saveTo(*store);
        store->setInt(keys::kUnlockedLevel, kLevelCount - 1);
        last_ = Holdings::of(*store);
        return store->commit() ? "" : "cannot lay out the first save";
    }

    /// Starts the game, lets it trade for a random while, and kills it.
    std::string killOnce() {
        const bool inStartup = dice_.chance(0.125F);
        const double seconds = dice_.real(0, inStartup ? startupSeconds_ : kLongestLifeSeconds);
        const auto life = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));

        Child child(temp(), [&](int pipe) { tradeUntilKilled(data(), round_, pipe, prices_); });
        const auto forked = Clock::now();
        auto deadline = inStartup ? forked + life : forked + std::chrono::seconds(kLongestStartSeconds);
        std::vector<std::string> lines;
        bool started = false;
        bool open = true;
        while (open && Clock::now() < deadline) {
            open = child.read(deadline, lines);
            if (!started && !lines.empty()) {
                started = true;
                startupSeconds_ = std::chrono::duration<double>(Clock::now() - forked).count();
                if (!inStartup) deadline = Clock::now() + life;
            }
        }
        child.kill();
        while (open) open = child.read(Clock::now() + std::chrono::seconds(5), lines);
        if (!open && lines.empty() && !inStartup) return "the game ended before it started";
        if (!started && !inStartup) return "the game did not start in time";
        if (!started) ++inStartup_;
        return takeReport(lines);
    }

    std::string takeReport(const std::vector<std::string>& lines) {
        reported_ = last_;
        earlier_.clear();
        for (const std::string& line : lines) {
            std::istringstream in(line);
            std::string word;
            in >> word;
            if (word == "fault") return line;
            const std::optional<Holdings> owned = Holdings::parse(in);
            if (!owned) return "the game said " + line;
            if (word == "ready" && *owned != restocked(last_, prices_))
                return "the game started with" + owned->text() + " where the save held" + last_.text();
            if (word == "done") ++trades_;
            earlier_.push_back(std::exchange(reported_, *owned));
        }
        return {};
    }

    /// Opens a copy of the save as it was left, in the game's own way, and sees that it holds whole trades
    /// and every trade that the game saw saved.
    std::string checkSave() {
        namespace fs = std::filesystem;
        int drafts = 0;
        for (const auto& entry : fs::directory_iterator(data())) {
            const std::string name = entry.path().filename();
            if (name.find("damaged") != std::string::npos) return "the game set its save aside as " + name;
            if (name.starts_with(".draft-")) ++drafts;
        }
        // A kill may cut a write short, but the next start has to clear what it left.
        litter_ = std::max(litter_, drafts);
        if (drafts > 1) return engine::format("%d drafts of cut-short writes are piling up", drafts);
        fs::remove_all(scratch());
        fs::create_directories(scratch());
        for (const char* name : {"save.db", "save.db-wal"}) {
            if (fs::exists(fs::path(data()) / name))
                fs::copy_file(fs::path(data()) / name, fs::path(scratch()) / name);
        }
        if (const std::string answer = integrityOf(scratch() + "/save.db"); answer != "ok")
            return "SQLite finds the save damaged: " + answer;

        logged_.clear();
        std::string error;
        std::unique_ptr<Store> store = Store::open(scratch(), error);
        if (!store) return error;
        if (!logged_.empty()) return "the save opened with a complaint: " + logged_;
        ++opened_;
        const Holdings saved = Holdings::of(*store);
        if (const std::string why = whatDoesNotAddUp(saved, prices_); !why.empty()) {
            ++halfDone_;
            return "a trade is half done: " + why + "; the save holds" + saved.text();
        }
        // The save holds what the game saw saved last, or that and the trade that was being saved.
        const std::vector<Holdings> oneMore = oneTradeOn(reported_, prices_);
        if (saved != reported_ && !isAmong(saved, oneMore) && saved != restocked(last_, prices_)) {
            const bool lost = isAmong(saved, earlier_) || saved == last_;
            ++(lost ? lost_ : halfDone_);
            return (lost ? "a saved trade was lost: the game saw" : "a trade is half done: the game saw") +
                   reported_.text() + " saved, but the save holds" + saved.text();
        }
        if (saved != reported_) ++oneMoreSaved_;
        last_ = saved;
        return checkCopy();
    }

    /// The copy from the last good start must be as whole as the save.
    std::string checkCopy() {
        namespace fs = std::filesystem;
        const fs::path copy = fs::path(data()) / "save.db.copy";
        if (!fs::exists(copy)) return {};
        const std::string alone = scratch() + "/copy";
        fs::create_directories(alone);
        fs::copy_file(copy, alone + "/save.db");
        if (const std::string answer = integrityOf(alone + "/save.db"); answer != "ok")
            return "SQLite finds the copy damaged: " + answer;
        std::string error;
        std::unique_ptr<Store> store = Store::open(alone, error);
        if (!store) return "the copy does not open: " + error;
        if (const std::string why = whatDoesNotAddUp(Holdings::of(*store), prices_); !why.empty()) {
            ++halfDone_;
            return "a trade is half done in the copy: " + why;
        }
        return {};
    }

    const BatchOptions& options_;
    Random dice_;
    TempFolder work_;
    Prices prices_;
    std::string logged_;
    /// What the save held after the last kill, and what the game saw saved since.
    Holdings last_;
    Holdings reported_;
    std::vector<Holdings> earlier_;
    std::uint64_t round_;
    int kills_ = 0;
    int opened_ = 0;
    int halfDone_ = 0;
    int lost_ = 0;
    int trades_ = 0;
    int inStartup_ = 0;
    /// Kills that came after a trade was saved and before the game could tell.
    int oneMoreSaved_ = 0;
    /// The most drafts left in the folder at once.
    int litter_ = 0;
    /// How long the latest start took.
    double startupSeconds_ = 1;
};

}  // namespace

int killDuringTrades(const BatchOptions& options) {
    return Killer(options).run();
}
