/*
 * Turns what a tutorial or the hero carousel shows into touches on a `GameDriver`. The tutorial
 * helpers read the hint from the top popup, wait until there is one, then swipe or tap as it says.
 * The carousel helpers pull by a distance and check the hero reached.
 */
#include "support/Journeys.h"

#include "Play/Tutorial/BattleTutorial.h"
#include "Screen/HeroScreen.h"

using engine::Vec2;

namespace journey {

namespace {

/// The guide tells her whole story before she points at anything.
constexpr float kLongestSpeechSeconds = 60;

const Moveplaytype* shownSwipe(const GameDriver& game) {
    const auto* overlay = game.popup<BattleTutorial>();
    return overlay ? overlay->shownSwipe() : nullptr;
}

const engine::MenuItem* pointedButton(const GameDriver& game) {
    const auto* overlay = game.popup<TutorialLayer>();
    return overlay ? overlay->pointedButton() : nullptr;
}

}  // namespace

void awaitTutorialHint(GameDriver& game) {
    game.waitFor([&] { return shownSwipe(game) || pointedButton(game); }, kLongestSpeechSeconds);
}

void followTutorialHint(GameDriver& game) {
    awaitTutorialHint(game);
    if (const Moveplaytype* swipe = shownSwipe(game)) {
        // A swipe is one cell long, from the hinted point in the hinted direction.
        game.drag(swipe->point, swipe->point + swipe->direction() * board::kCellSize);
    } else {
        game.tapNode(pointedButton(game));
    }
}

void pullCarousel(GameDriver& game, float distance) {
    // Starts at the side that leaves room for the pull: 400 goes from x 700 to 300, and -400 from
    // 20 to 420.
    const Vec2 from{distance > 0 ? 700 : 20, 800};
    const Vec2 to = from - Vec2{distance, 0};
    game.press(from);
    game.moveTo(to);
    game.run(0.3F);
    game.release(to);
    game.run(0.7F);
}

void turnCarouselTo(GameDriver& game, int hero) {
    constexpr float kPageTurn = 400;
    const auto pagesAway = [&] { return hero - game.screen<HeroScreen>()->shownHero(); };
    // The number of pulls is fixed beforehand, so a carousel that does not move ends in the error
    // below and not in an endless loop. From hero 2 to 5 it takes three.
    for (int pages = std::abs(pagesAway()); pages > 0; --pages)
        pullCarousel(game, pagesAway() > 0 ? kPageTurn : -kPageTurn);
    if (pagesAway() != 0) throw DriverError("the carousel did not turn: " + game.describe());
}

}  // namespace journey
