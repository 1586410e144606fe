#include <GLES2/gl2.h>
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <thread>
#include <utility>

#include "Dialog/ShopScreen.h"
#include "Model/GameManager.h"
#include "Playtest.h"
#include "Screen/AchievementScreen.h"
#include "Screen/HeroScreen.h"
#include "Screen/MenuScreen.h"
#include "Screen/RankScreen.h"
#include "Screen/SelectMapScreen.h"
#include "Screen/SpinScreen.h"
#include "Tour.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "support/BattleBot.h"
#include "support/TempFolder.h"

extern char** environ;

using namespace engine;

namespace {

using Samples = std::vector<double>;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point began) {
    return std::chrono::duration<double, std::milli>(Clock::now() - began).count();
}

double millisecondsOf(const std::function<void()>& work) {
    const auto began = Clock::now();
    work();
    return millisecondsSince(began);
}

double percentile(Samples samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

void drawAndWait(GameDriver& game) {
    game.draw();
    game.runningEngine().device()->finish();
}

/// The most that any frame sent to the driver has covered, in screens, and of that what was blended.
struct MostFill {
    double screens = 0;
    double blended = 0;

    void take(GameDriver& game) {
        const FrameFill fill = game.runningEngine().renderer()->sentFill();
        screens = std::max(screens, fill.screens);
        blended = std::max(blended, fill.blended);
    }
    void take(const MostFill& other) {
        screens = std::max(screens, other.screens);
        blended = std::max(blended, other.blended);
    }
};

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

double residentMegabytes() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The high-water mark of this process's own memory. Unlike getrusage's, it does not take over the
/// parent's when a child is spawned, so a child's figure is its own.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return 0;
}

/// The figures in the order in which they were measured, and then each target with what it came to.
class Report {
public:
    void add(const std::string& name, double value) { figures_.emplace_back(name, value); }
    void addNote(const std::string& name, const std::string& text) { notes_.emplace_back(name, text); }

    std::optional<double> find(const std::string& name) const {
        for (const auto& [figure, value] : figures_) {
            if (figure == name) return value;
        }
        return std::nullopt;
    }

    /// `value` is the figure itself, or its ratio to a yardstick; either may be missing from a partial run.
    void target(const std::string& name, std::optional<double> value, const char* bound, double limit) {
        if (!value) return;
        const bool met = std::string_view(bound) == "at_most" ? *value <= limit : *value >= limit;
        targets_.push_back({name, *value, bound, limit, met});
    }

    void print() const {
        std::printf("{");
        for (const auto& [name, value] : figures_) std::printf("\"%s\": %.3f, ", name.c_str(), value);
        for (const auto& [name, text] : notes_) std::printf("\"%s\": %s, ", name.c_str(), text.c_str());
        std::printf("\"targets\": {");
        std::string missed;
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            const Target& target = targets_[i];
            std::printf("%s\"%s\": {\"value\": %.3f, \"%s\": %g, \"met\": %s}", i > 0 ? ", " : "",
                        target.name.c_str(), target.value, target.bound, target.limit,
                        target.met ? "true" : "false");
            if (!target.met) missed += (missed.empty() ? "\"" : ", \"") + target.name + "\"";
        }
        std::printf("}, \"missed\": [%s]}\n", missed.c_str());
    }

private:
    struct Target {
        std::string name;
        double value;
        const char* bound;
        double limit;
        bool met;
    };

    std::vector<std::pair<std::string, double>> figures_;
    std::vector<std::pair<std::string, std::string>> notes_;
    std::vector<Target> targets_;
};

/// What this machine needs for three see-through pictures that each fill the screen, added to `frames`.
void measureFloor(Samples& frames) {
    constexpr int kFrames = 100;
    GameDriver game;
    game.setup.draws = true;
    game.launch();
    director().runScene(make<Node>());
    for (int layer = 0; layer < 3; ++layer) {
        const Image veil = Image::filled(static_cast<int>(kDesignSize.width),
                                         static_cast<int>(kDesignSize.height), {60, 40, 90, 128});
        director().scene()->add(make<Sprite>(make<Texture>(veil)), kDesignSize.centre());
    }
    for (int frame = 0; frame < kFrames; ++frame)
        frames.push_back(millisecondsOf([&] { drawAndWait(game); }));
}

/// Only the frames in which the board is at work count.
void measureBusyBattle(Report& report, MostFill& fill) {
    constexpr std::array<std::string_view, 3> kBoards = {
        "0l.....0b ....... ..1l.1b.. ...*... ....... .0b...0l. 1.....1",
        "....... .1l...1b. ....... *..0l..* ....00b. ....... ...1l...",
        "0.1.0.1 .1.0.1. 0b.1l.0.1 ...*... 1.000.0 .0.1.0. 1.0l.1b.0",
    };
    constexpr int kMoves = 12;
    GameDriver game;
    game.setup.draws = true;
    game.start();
    BattleBot bot(game);
    bot.enter(kLevelCount - 1);

    Samples updates;
    Samples frames;
    Samples drawCalls;
    for (int move = 0; move < kMoves; ++move) {
        game.app().player().hp = game.app().rival().hp = 1e6;
        bot.arrange(kBoards[move % kBoards.size()]);
        // The board, with the specials just put on it, shows in the window for a while before the touch: no
        // player is quicker. Without it a special would be fired in the frame in which it first appears.
        constexpr float kLookSeconds = 0.5F;
        for (int frame = 0; frame < std::lround(kLookSeconds / GameDriver::kFrame); ++frame) {
            game.step();
            drawAndWait(game);
        }
        bot.drag({24, 17});
        while (!bot.battle().isBoardReady()) {
            updates.push_back(millisecondsOf([&] { game.step(); }));
            frames.push_back(updates.back() + millisecondsOf([&] { drawAndWait(game); }));
            drawCalls.push_back(game.runningEngine().renderer()->drawCalls());
            fill.take(game);
        }
        bot.awaitTurn();
    }
    report.add("frame_ms_median", percentile(frames, 50));
    report.add("frame_ms_p99", percentile(frames, 99));
    report.add("frame_ms_max", percentile(frames, 100));
    report.add("update_ms_p99", percentile(updates, 99));
    report.add("draw_calls_median", percentile(drawCalls, 50));
}

/// Each screen in a run of its own, so that none finds its pictures loaded by another. Every screen is
/// built a few times over, each time in a new run, and its middle time counts.
void measureFirstVisits(Report& report) {
    constexpr int kRounds = 3;
    const std::pair<const char*, std::function<BaseScreen*()>> screens[] = {
        {"menu", MenuScreen::create},
        {"map", SelectMapScreen::create},
        {"heroes", HeroScreen::create},
        {"goals", AchievementScreen::create},
        {"wheel", SpinScreen::create},
        {"rankings", RankScreen::create},
        {"shop", [] { return ShopScreen::create(); }},
        {"battle", [] { return PlayScreen::create(0); }},
    };
    std::map<std::string, Samples> times;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& [name, create] : screens) {
            GameDriver game;
            game.setup.draws = true;
            game.launch();
            drawAndWait(game);
            times[name].push_back(millisecondsOf([&] {
                game.app().switchScreen(create());
                game.step();
                drawAndWait(game);
            }));
        }
    }
    std::string slowest;
    std::string each = "{";
    for (const auto& [name, create] : screens) {
        const double took = percentile(times[name], 50);
        each += format("%s\"%s\": %.1f", each.size() > 1 ? ", " : "", name, took);
        if (slowest.empty() || took > percentile(times[slowest], 50)) slowest = name;
    }
    report.add("screen_build_ms_max", percentile(times[slowest], 50));
    report.addNote("screen_build_slowest", "\"" + slowest + "\"");
    report.addNote("screen_build_ms", each + "}");
}

/// Each frame of the tour is drawn as the window would draw it, so that the slowest can be found. Before a
/// picture is taken the game goes on, as the window would, until no frame is kept back for its pictures, so
/// that the work of showing them falls in frames that count. What the pictures never shown come to is taken
/// at each sight, once its frame is up.
void measureTour(Report& report, MostFill& fill) {
    GameDriver game;
    game.setup.draws = true;
    Samples frames;
    // The sight that each frame leads up to, named once it is reached, and the frame's fill.
    std::string slowestSight;
    std::string fullestSight;
    bool slowestOnTheWay = false;
    bool fullestOnTheWay = false;
    double mostBlended = 0;
    const auto noteFill = [&] {
        fill.take(game);
        if (fill.blended > mostBlended) {
            mostBlended = fill.blended;
            fullestOnTheWay = true;
        }
    };
    game.afterStep = [&](double stepMs) {
        Engine& engine = game.runningEngine();
        engine.setKeepsFramesBack(true);
        frames.push_back(stepMs + millisecondsOf([&] {
                             if (engine.drawIfWanted()) {
                                 engine.device()->finish();
                                 noteFill();
                             }
                         }));
        if (frames.size() == 1 || frames.back() > *std::ranges::max_element(frames.begin(), frames.end() - 1))
            slowestOnTheWay = true;
    };
    // At the sight where the most memory is in use, and the most at any sight.
    double mostResident = 0;
    std::size_t neverShownAtPeak = 0;
    std::size_t neverShownMost = 0;
    std::string peakSight;
    std::string mostSight;
    takeTour(game, [&](const std::string& name) {
        game.waitForThreads([&] { return !game.runningEngine().keepsFrameBack(); });
        drawAndWait(game);
        noteFill();
        if (std::exchange(slowestOnTheWay, false)) slowestSight = name;
        if (std::exchange(fullestOnTheWay, false)) fullestSight = name;
        const std::size_t neverShown = textures().neverShownBytes();
        if (const double resident = residentMegabytes(); resident > mostResident) {
            mostResident = resident;
            neverShownAtPeak = neverShown;
            peakSight = name;
        }
        if (neverShown > neverShownMost || mostSight.empty()) {
            neverShownMost = neverShown;
            mostSight = name;
        }
    });
    report.add("tour_peak_mb", peakMegabytes());
    report.add("tour_frame_ms_max", percentile(frames, 100));
    report.add("never_shown_mb", megabytes(neverShownAtPeak));
    report.add("never_shown_mb_most", megabytes(neverShownMost));
    report.addNote("tour_peak_sight", "\"" + peakSight + "\"");
    report.addNote("never_shown_most_sight", "\"" + mostSight + "\"");
    report.addNote("tour_slowest_frame_sight", "\"" + slowestSight + "\"");
    report.addNote("fill_blended_max_sight", "\"" + fullestSight + "\"");
}

double processCpuSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

/// The share of one core that `work` takes of the wall time that it lasts.
double cpuShareOf(const std::function<void()>& work) {
    const auto began = Clock::now();
    const double cpuBegan = processCpuSeconds();
    work();
    return (processCpuSeconds() - cpuBegan) / (millisecondsSince(began) / 1000);
}

/// How long each idle figure is taken over.
constexpr double kIdleSeconds = 5;

/// The share of one core that the game takes over `seconds` of wall time, run as the window runs it: it
/// waits for each frame to fall due, steps, and draws only a frame that would look different from the last.
double cpuShareWhileStill(GameDriver& game, double seconds) {
    using namespace std::chrono;
    Engine& engine = game.runningEngine();
    engine.setKeepsFramesBack(true);
    const auto interval = duration_cast<Clock::duration>(duration<double>(GameDriver::kFrame));
    return cpuShareOf([&] {
        const auto began = Clock::now();
        for (auto due = began; Clock::now() - began < duration<double>(seconds);) {
            due += interval;
            std::this_thread::sleep_until(due);
            game.step();
            if (engine.drawIfWanted()) engine.device()->finish();
        }
    });
}

/// A second at the window's pace first lets the screen's first frame, and the pictures still being decoded,
/// go by.
double cpuShareOnceStill(GameDriver& game, double seconds) {
    cpuShareWhileStill(game, 1);
    return cpuShareWhileStill(game, seconds);
}

/// The still menu, the map, and a battle that waits for the player's move.
void measureStillScreens(Report& report) {
    GameDriver game;
    game.setup.draws = true;
    game.start();
    game.settle();
    game.run(1);
    report.add("idle_menu_cpu", cpuShareOnceStill(game, kIdleSeconds));
    game.app().switchScreen(SelectMapScreen::create());
    game.settle();
    game.run(1);
    report.add("idle_map_cpu", cpuShareOnceStill(game, kIdleSeconds));
    BattleBot bot(game);
    bot.enter(0);
    bot.awaitTurn();
    game.run(1);
    report.add("idle_battle_cpu", cpuShareOnceStill(game, kIdleSeconds));
}

void measureManyBattles(Report& report) {
    constexpr int kWarmBattles = 20;
    constexpr int kBattles = 200;
    GameDriver game;
    game.start();
    BattleBot bot(game);
    const std::int64_t began = clock::nowMs();
    const double took = millisecondsOf([&] {
        for (int played = 1; played <= kBattles; ++played) {
            bot.enter(played * 11 % kLevelCount);
            bot.playToTheEnd();
            game.pressBack();
            if (played == kWarmBattles) report.add("battle_20_mb", residentMegabytes());
        }
    });
    report.add("battle_200_mb", residentMegabytes());
    report.add("times_real_time", static_cast<double>(clock::nowMs() - began) / took);
}

/// What a child started by `timeStart` tells its parent: that the first frame has been drawn, and how much
/// memory that took.
void tellParent() {
    std::printf("%.3f\n", peakMegabytes());
    std::fflush(stdout);
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// The least that any program with a window and a picture does: the yardstick for the game's start and for
/// its idle cost. Null, having said why, when there is no window to be had.
std::unique_ptr<GlWindow> showBarePicture() {
    std::string error;
    auto window = GlWindow::openOffscreen(kDesignSize, error);
    if (!window) {
        std::fprintf(stderr, "corvatide-playtest: %s\n", error.c_str());
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER,
                 "attribute vec2 corner; varying vec2 uv;"
                 "void main() { uv = corner * 0.5 + 0.5; gl_Position = vec4(corner, 0.0, 1.0); }");
    attachShader(program, GL_FRAGMENT_SHADER,
                 "precision mediump float; uniform sampler2D picture; varying vec2 uv;"
                 "void main() { gl_FragColor = texture2D(picture, uv); }");
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);

    constexpr int kSide = 256;
    std::vector<Color> checks(kSide * kSide);
    for (int i = 0; i < kSide * kSide; ++i)
        checks[i] = (i / 16 + i / kSide / 16) % 2 ? Color{200, 120, 40, 255} : Color{30, 30, 60, 255};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, checks.data());

    constexpr std::array<GLfloat, 8> kCorners = {-1, -1, 1, -1, -1, 1, 1, 1};
    const Size pixels = window->pixelSize();
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glClear(GL_COLOR_BUFFER_BIT);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glFinish();
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
    return window;
}

int showBareWindow() {
    if (!showBarePicture()) return 1;
    tellParent();
    return 0;
}

/// The share of a core that the bare window takes over `seconds` once its picture is up, waiting for input
/// as the game's window does.
std::optional<double> bareIdleCpu(double seconds) {
    const auto window = showBarePicture();
    if (!window) return std::nullopt;
    return cpuShareOf([&] {
        const auto began = Clock::now();
        SDL_Event event;
        for (double left = seconds; left > 0; left = seconds - millisecondsSince(began) / 1000)
            SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left * 1000)));
    });
}

/// What the still screens are held beside.
void measureBareIdle(Report& report) {
    if (const auto share = bareIdleCpu(kIdleSeconds)) report.add("bare_idle_cpu", *share);
}

/// The game as a player starts it, up to its first frame on the screen.
int showGame(const std::string& dataFolder) {
    GameDriver game;
    game.setup.draws = true;
    game.setup.dataFolder = dataFolder;
    game.boot();
    game.launch();
    game.step();
    drawAndWait(game);
    tellParent();
    return 0;
}

struct Start {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

/// Runs this program anew as `bench --start-alone what`, from before it is spawned until it has drawn.
Start timeStart(const std::string& what, const std::string& dataFolder) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe for a child");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::string self = "/proc/self/exe";
    std::string command = "bench";
    std::string option = "--start-alone";
    std::string mode = what;
    std::string folderOption = "--data-folder";
    std::string folder = dataFolder;
    std::array<char*, 7> arguments = {self.data(),         command.data(), option.data(), mode.data(),
                                      folderOption.data(), folder.data(),  nullptr};

    pid_t child = 0;
    const auto began = Clock::now();
    const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (failed != 0) {
        close(pipe[0]);
        throw std::runtime_error("cannot start a child: " + std::string(std::strerror(failed)));
    }
    std::string answer;
    char letter = 0;
    while (read(pipe[0], &letter, 1) == 1 && letter != '\n') answer += letter;
    const double took = millisecondsSince(began);
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (answer.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the child showing the " + what + " failed");
    return {took, std::stod(answer)};
}

/// Each in turn, a few times over, so that both meet the same load on the machine. The game starts as it
/// does for a returning player, with the save that a first start has made; that first start, which also
/// brings the files into the system's cache, is reported apart.
void measureStarts(Report& report) {
    constexpr int kRounds = 7;
    const TempFolder data;
    Samples bareTimes;
    Samples bareMemory;
    Samples gameTimes;
    double firstStart = 0;
    for (int round = -1; round < kRounds; ++round) {
        // Turn about, so that neither always follows the other.
        const bool bareFirst = round % 2 == 0;
        const Start first = timeStart(bareFirst ? "bare" : "game", data.path());
        const Start second = timeStart(bareFirst ? "game" : "bare", data.path());
        const Start& bare = bareFirst ? first : second;
        const Start& game = bareFirst ? second : first;
        if (round < 0) {
            firstStart = game.milliseconds;
            continue;
        }
        bareTimes.push_back(bare.milliseconds);
        bareMemory.push_back(bare.peakMegabytes);
        gameTimes.push_back(game.milliseconds);
    }
    report.add("first_start_ms", firstStart);
    report.add("bare_start_ms", percentile(bareTimes, 50));
    report.add("bare_peak_mb", percentile(bareMemory, 50));
    report.add("start_ms", percentile(gameTimes, 50));
}

std::optional<double> ratio(const Report& report, const char* figure, const char* yardstick) {
    const auto value = report.find(figure);
    const auto base = report.find(yardstick);
    if (!value || !base || *base <= 0) return std::nullopt;
    return *value / *base;
}

std::optional<double> difference(const Report& report, const char* figure, const char* yardstick) {
    const auto value = report.find(figure);
    const auto base = report.find(yardstick);
    if (!value || !base) return std::nullopt;
    return *value - *base;
}

void judge(Report& report) {
    constexpr double kFlatMegabytes = 1;
    report.target("frame_median_x_floor", ratio(report, "frame_ms_median", "floor_ms"), "at_most", 2);
    report.target("frame_p99_x_floor", ratio(report, "frame_ms_p99", "floor_ms"), "at_most", 4);
    report.target("update_p99_x_floor", ratio(report, "update_ms_p99", "floor_ms"), "at_most", 1.0 / 3);
    report.target("slowest_frame_battle_x_floor", ratio(report, "frame_ms_max", "floor_ms"), "at_most", 3);
    report.target("slowest_frame_tour_x_floor", ratio(report, "tour_frame_ms_max", "floor_ms"), "at_most", 3);
    // The idle map and the battle awaiting a move are figures alone: drawn by the processor, what they keep
    // moving costs more than a phone's GPU would.
    report.target("idle_menu_cpu", report.find("idle_menu_cpu"), "at_most", 0.02);
    report.target("fill_blended_max", report.find("fill_blended_max"), "at_most", 4);
    report.target("never_shown_mb", report.find("never_shown_mb"), "at_most", 4);
    report.target("draw_calls_median", report.find("draw_calls_median"), "at_most", 80);
    report.target("start_x_bare", ratio(report, "start_ms", "bare_start_ms"), "at_most", 1.4);
    report.target("screen_build_x_floor", ratio(report, "screen_build_ms_max", "floor_ms"), "at_most", 30);
    report.target("tour_peak_over_bare_mb", difference(report, "tour_peak_mb", "bare_peak_mb"), "at_most",
                  60);
    report.target("battle_200_over_20_mb", difference(report, "battle_200_mb", "battle_20_mb"), "at_most",
                  kFlatMegabytes);
    report.target("times_real_time", report.find("times_real_time"), "at_least", 200);
}

}  // namespace

int runBench(const BenchOptions& options) {
    if (options.startAlone == "bare") return showBareWindow();
    if (options.startAlone == "game") return showGame(options.dataFolder);
    const auto wanted = [&](const char* part) {
        return options.only.empty() || std::ranges::find(options.only, part) != options.only.end();
    };
    Report report;
    MostFill tourFill;
    MostFill battleFill;
    // The peak is the process's, so it is read before anything else has had its turn.
    if (wanted("tour")) measureTour(report, tourFill);
    if (wanted("start")) measureStarts(report);
    // The floor is taken between the timings that are held against it, so that a change in the machine's
    // load during the run weighs on both alike.
    Samples floor;
    measureFloor(floor);
    if (wanted("screens")) measureFirstVisits(report);
    measureFloor(floor);
    if (wanted("battle")) measureBusyBattle(report, battleFill);
    measureFloor(floor);
    if (wanted("still")) {
        measureStillScreens(report);
        measureBareIdle(report);
    }
    measureFloor(floor);
    report.add("floor_ms", percentile(floor, 50));
    if (wanted("tour") || wanted("battle")) {
        MostFill fill = tourFill;
        fill.take(battleFill);
        report.add("fill_screens_max", fill.screens);
        report.add("fill_blended_max", fill.blended);
        if (wanted("tour")) report.add("fill_blended_max_tour", tourFill.blended);
        if (wanted("battle")) report.add("fill_blended_max_battle", battleFill.blended);
    }
    if (wanted("battles")) measureManyBattles(report);
    judge(report);
    report.print();
    return 0;
}
