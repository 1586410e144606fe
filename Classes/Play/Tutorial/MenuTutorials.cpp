/*
 * Sets up the overlays that guide a new player between screens. Each one places a button of its
 * own at a landmark, explains it, and then rings it with anibutton. Tapping it does the real step,
 * such as switching screens through the destinations held by TutorialManager, and closes the
 * overlay.
 */
#include "Play/Tutorial/MenuTutorials.h"

#include <array>

#include "Base/AppManager.h"
#include "Base/Ui.h"
#include "Model/GameManager.h"
#include "Play/Tutorial/TutorialManager.h"
#include "Screen/HeroWidgets.h"
#include "Screen/Landmarks.h"

using namespace engine;

namespace {

constexpr float kRingScale = 1.2F;
constexpr float kLandmarkRingScale = 2.3F;

using Destination = std::function<BaseScreen*()> TutorialManager::Destinations::*;

/// Does nothing when the launch has handed in no way there.
void switchTo(Destination destination) {
    if (const auto& screen = TutorialManager::getInstance()->destinations().*destination)
        AppManager::getInstance()->switchScreen(screen());
}

}  // namespace

void WelcomeTutorial::setUp() {
    // The button is created hidden, before the story starts, because the last page reads its
    // position to point at it.
    addButton(landmarks::play(Pic::TutorialPlayButton), landmarks::kPlayPlace, [this] {
        switchTo(&TutorialManager::Destinations::map);
        dismiss();
    })->setVisible(false);
    tell(0);
}

void WelcomeTutorial::tell(std::size_t page) {
    constexpr std::array kStory{Txt::GuideWelcome, Txt::GuideStory1, Txt::GuideStory2, Txt::GuideStory3};
    // Pages 0 to 3 tell the story, each calling for the next after a pause or a tap. Page 4 is
    // past the end and points at the button.
    if (page < kStory.size()) {
        say(kStory[page], [this, page] { waitOrTap(kReadingSeconds, [this, page] { tell(page + 1); }); });
    } else {
        // Out of the landmark's way.
        textBox()->setY(kBoxHigh);
        say(Txt::GuideOpenMap, [this] { anibutton(button()->position(), kLandmarkRingScale); });
    }
}

void MapTutorial::setUp() {
    addButton(landmarks::tutorial(), {113, 118}, [this] { startBattle(); });
    textBox()->setY(kBoxHigh);
    say(Txt::GuideTapTutorial, [this] { anibutton(button()->position(), kRingScale); });
}

void MapTutorial::startBattle() {
    AppManager* app = AppManager::getInstance();
    // Taken before the switch, since afterwards the current screen would no longer be the map.
    BaseScreen* map = app->currentScreen();
    switchTo(&TutorialManager::Destinations::tutorialBattle);
    dismiss();
    // The battle then returns to the menu, where the next tutorial waits.
    app->finishScreen(map);
}

void ResultTutorial::setUp() {
    auto* face = ui::picture(Pic::LargeButtonMain);
    ui::addCentred(face, ui::label(Txt::Ok, 30), {0, 5});
    addButton(face, {}, [this] { leaveBattle(); });
    // Over the popup's own button, whose foot is 150 below the middle of a counter-scaled panel.
    button()->setPosition({360, 500 - (150 - face->height() / 2) * button()->scale().y});
    textBox()->setVisible(false);
    stopPointing();
    wait(kReadingSeconds, [this] { anibutton(button()->position(), 1); });
}

void ResultTutorial::leaveBattle() {
    // The popup is held weakly and may already be gone. It and the overlay are closed before the
    // screen beneath them is finished.
    if (popup_) popup_->dismiss();
    dismiss();
    AppManager::getInstance()->finishCurrentScreen();
}

void HeroesTutorial::setUp() {
    addButton(ui::picture(Pic::TutorialHeroesButton), landmarks::kHeroesPlace, [this] {
        switchTo(&TutorialManager::Destinations::heroes);
        dismiss();
    });
    textBox()->setY(kBoxMiddle);
    say(Txt::GuideOpenHeroes, [this] { anibutton(button()->position(), kRingScale); });
}

void LevelUpTutorial::setUp() {
    GameManager* game = GameManager::Instance();
    auto* face = make<heroui::PriceTag>(Pic::ArrowUp, Pic::Gold);
    // The tag shows what the current hero's next level costs, read once when the overlay is set
    // up.
    face->setText(std::to_string(game->getGoldNeedUpLevel(game->currentHeroIndex())));
    addButton(face, {215, 60}, [this] { onTap(); })->setVisible(false);
    textBox()->setY(kBoxMiddle);
    say(Txt::GuideLevelUp, [this] { anibutton(button()->position(), kRingScale); });
}

void LevelUpTutorial::onTap() {
    // The overlay doesn't buy the level itself but leaves that to the callback. If none was set,
    // the praise still follows.
    if (levelUp_) levelUp_();
    stopPointing();
    textBox()->setVisible(false);
    // The pause leaves the result in view before the praise covers it, and a second pause lets
    // that be read before the overlay closes.
    wait(kReadingSeconds,
         [this] { say(Txt::GuideWellDone, [this] { wait(kReadingSeconds, [this] { dismiss(); }); }); });
}
