/*
 * Turns calls from the game into calls to the Java layer for the browser, store, sharing, picture
 * resizing and the games service. It holds no state of its own. Answers about the network and the
 * sign-in are passed straight to `AppManager`, while the install checks and the push id come back
 * as return values.
 */
#include "FBHelper/GameHelper.h"

#include "Base/AppManager.h"
#include "FBHelper/JavaCalls.h"
#include "FBHelper/ServiceSettings.h"

using namespace engine;
namespace device = calls::device;

void GameHelper::login() {
    java().call(calls::games::kLogin);
}
void GameHelper::submitScore(int score, const std::string& leaderboard) {
    java().call(calls::games::kSubmitScore, {score, leaderboard});
}
void GameHelper::showLeaderBoard(const std::string& leaderboard) {
    java().call(calls::games::kShowLeaderBoard, {leaderboard});
}

void GameHelper::openWeb(const std::string& url) {
    java().call(device::kOpenWeb, {url});
}
void GameHelper::rate() {
    java().call(device::kRate);
}
// Both texts are ignored, so whatever a caller passes is not sent.
void GameHelper::shareApp(const std::string&, const std::string&) {
    java().call(device::kShareApp);
}
void GameHelper::shareImg(const std::string& path, const std::string& text) {
    java().call(device::kShareImg, {path, text});
}
void GameHelper::gotoStore(const std::string& package) {
    java().call(device::kGotoStore, {package});
}
void GameHelper::callPhone(const std::string& number) {
    java().call(device::kCallPhone, {number});
}

void GameHelper::showFanpage(const std::string& pageId) {
    const ServiceSettings& settings = serviceSettings();
    const bool inApp = checkInstallStep1(settings.socialAppPackage);
    // The parentheses are needed: without them the page id would be added to the web prefix alone,
    // and the app would open without a page.
    openWeb((inApp ? settings.socialAppPagePrefix : settings.socialWebPagePrefix) + pageId);
}

std::string GameHelper::getGCMID() {
    return java().call<std::string>(device::kGetPushId);
}
bool GameHelper::checkInstallStep1(const std::string& package) {
    return java().call<bool>(device::kCheckInstallStep1, {package});
}
bool GameHelper::checkInstallStep2(const std::string& package) {
    return java().call<bool>(device::kCheckInstallStep2, {package});
}

void GameHelper::reSizeImg(std::span<const std::uint8_t> bytes, const std::string& path, int width,
                           int height) {
    // Java gets the bytes in an array of its own type, built from the span for this call, with
    // their number beside it as an int.
    java().call(device::kResizeBytes,
                {JavaBytes(bytes.begin(), bytes.end()), static_cast<int>(bytes.size()), path, width, height});
}

void GameHelper::reSizeImg(const std::string& path, int width, int height) {
    java().call(device::kResizeFile, {path, width, height});
}

void GameHelper::onChangeNetwork(int type) {
    AppManager::getInstance()->onChangeNetwork(type);
}

// The second and fourth texts of the answer are dropped; only the status, account id and display
// name go on.
void GameHelper::onLoginGG(int status, const std::string& accountId, const std::string&,
                           const std::string& displayName, const std::string&) {
    AppManager::getInstance()->onLoginGG(status, accountId, displayName);
}
