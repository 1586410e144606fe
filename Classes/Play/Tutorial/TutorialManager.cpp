/*
 * Opens the tutorial overlays and tells the caller whether one opened. All but the battle's go
 * through `openOnce`, which marks the key as seen and then calls `open`; the battle's goes
 * straight to `open` and raises a counter instead. What an overlay needs from its caller is set
 * after it has opened, so its `setUp` runs without it.
 */
#include "Play/Tutorial/TutorialManager.h"

#include "Base/AppManager.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Play/Tutorial/BattleTutorial.h"
#include "Play/Tutorial/MenuTutorials.h"
#include "engine/core/PerRun.h"

using namespace engine;

namespace {

template <class Overlay>
Overlay* open() {
    auto* overlay = TutorialLayer::showTutorial<Overlay>();
    overlay->show();
    // An overlay darkens the screen itself, and only when its script wants it dark.
    AppManager::getInstance()->removeTrans();
    return overlay;
}

/// Null when the key says that it has been seen.
template <class Overlay>
Overlay* openOnce(const char* key) {
    // The same call that asks also marks, so an overlay that is left half way does not open again.
    if (GameManager::Instance()->preferences().markTutorialSeen(key)) return nullptr;
    return open<Overlay>();
}

}  // namespace

TutorialManager* TutorialManager::getInstance() {
    return &perRun<TutorialManager>();
}

bool TutorialManager::showFirstTutorial() {
    return openOnce<WelcomeTutorial>(keys::kTutorialFirst) != nullptr;
}

bool TutorialManager::showTutorialClickSelectmap() {
    return openOnce<MapTutorial>(keys::kTutorialMap) != nullptr;
}

bool TutorialManager::showTutorialplayscreen(TutoredBattle* battle) {
    GameManager::Instance()->preferences().countTutorialBattle();
    open<BattleTutorial>()->setPlayScreen(battle);
    return true;
}

bool TutorialManager::showTutReTutplay(BaseDialog* resultPopup) {
    auto* overlay = openOnce<ResultTutorial>(keys::kTutorialCloseResult);
    if (overlay) overlay->setReDia(resultPopup);
    return overlay != nullptr;
}

bool TutorialManager::showTutHero() {
    return openOnce<HeroesTutorial>(keys::kTutorialHero) != nullptr;
}

bool TutorialManager::showTutupLvHero(std::function<void()> levelUp) {
    auto* overlay = openOnce<LevelUpTutorial>(keys::kTutorialLevelUp);
    // If the tutorial was seen before, `levelUp` is dropped here without being called.
    if (overlay) overlay->setCallBack(std::move(levelUp));
    return overlay != nullptr;
}
