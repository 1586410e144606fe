#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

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
#include "engine/scene/Director.h"
#include "support/BattleBot.h"

using namespace engine;

namespace {

using Samples = std::vector<double>;

double millisecondsOf(const std::function<void()>& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

double percentile(Samples samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

void drawAndWait(GameDriver& game) {
    game.draw();
    game.runningEngine().device()->finish();
}

double residentMegabytes() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void report(const char* name, double value) {
    std::printf("\"%s\": %.3f, ", name, value);
}

/// What this machine needs for three see-through pictures that each fill the screen.
double measureFloor() {
    constexpr int kFrames = 200;
    GameDriver game;
    game.setup.draws = true;
    game.launch();
    director().runScene(make<Node>());
    for (int layer = 0; layer < 3; ++layer) {
        const Image veil = Image::filled(static_cast<int>(kDesignSize.width),
                                         static_cast<int>(kDesignSize.height), {60, 40, 90, 128});
        director().scene()->add(make<Sprite>(make<Texture>(veil)), kDesignSize.centre());
    }
    Samples frames;
    while (frames.size() < kFrames) frames.push_back(millisecondsOf([&] { drawAndWait(game); }));
    return percentile(frames, 50);
}

/// Only the frames in which the board is at work count.
void measureBusyBattle() {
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
    drawAndWait(game);

    Samples updates;
    Samples frames;
    Samples drawCalls;
    for (int move = 0; move < kMoves; ++move) {
        game.app().player().hp = game.app().rival().hp = 1e6;
        bot.arrange(kBoards[move % kBoards.size()]);
        bot.drag({24, 17});
        while (!bot.battle().isBoardReady()) {
            updates.push_back(millisecondsOf([&] { game.step(); }));
            frames.push_back(updates.back() + millisecondsOf([&] { drawAndWait(game); }));
            drawCalls.push_back(game.runningEngine().renderer()->drawCalls());
        }
        bot.awaitTurn();
    }
    report("frame_ms_median", percentile(frames, 50));
    report("frame_ms_p99", percentile(frames, 99));
    report("update_ms_p99", percentile(updates, 99));
    report("draw_calls_median", percentile(drawCalls, 50));
}

/// Each screen in a run of its own, so that none finds its pictures loaded by another.
void measureFirstVisits() {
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
    double slowest = 0;
    for (const auto& screen : screens) {
        GameDriver game;
        game.setup.draws = true;
        game.launch();
        drawAndWait(game);
        const double took = millisecondsOf([&] {
            game.app().switchScreen(screen.second());
            game.step();
            drawAndWait(game);
        });
        std::fprintf(stderr, "first visit, %s: %.1f ms\n", screen.first, took);
        slowest = std::max(slowest, took);
    }
    report("screen_build_ms_max", slowest);
}

void measureTourMemory() {
    GameDriver game;
    game.setup.draws = true;
    takeTour(game, [&](const std::string&) { drawAndWait(game); });
    report("tour_peak_mb", peakMegabytes());
}

void measureManyBattles() {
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
            if (played == kWarmBattles) report("battle_20_mb", residentMegabytes());
        }
    });
    report("battle_200_mb", residentMegabytes());
    report("times_real_time", static_cast<double>(clock::nowMs() - began) / took);
}

}  // namespace

int runBench() {
    std::printf("{");
    // The peak is the process's, so it is read before anything else has had its turn.
    measureTourMemory();
    measureFirstVisits();
    measureBusyBattle();
    const double floor = measureFloor();
    measureManyBattles();
    std::printf("\"floor_ms\": %.3f}\n", floor);
    return 0;
}
