// The game's way to its online session, which the launch hands in.

#include "Base/AppManager.h"
#include "Base/OnlineLink.h"
#include "Base/Progress.h"
#include "Socket/Message.h"

// Calls the stored function at each use instead of keeping the session, so the session is first
// made when something is asked of it. Before setOnline the result is null, and the calls below
// then pass nothing on.
OnlineLink* AppManager::online() const {
    return online_ ? &online_() : nullptr;
}

void AppManager::updateStateSocket(float dt) {
    if (OnlineLink* link = online()) link->updateStateSocket(dt);
}

void AppManager::startSocket(ConnectPurpose purpose) {
    if (OnlineLink* link = online()) link->startSocket(purpose);
}

void AppManager::sendMessage(Message message, bool showProgress, bool keepForResend) {
    // Only keepForResend travels with the message; the progress popup is this side's business and
    // the session is not told of it.
    if (OnlineLink* link = online()) link->sendMessage(std::move(message), keepForResend);
    if (showProgress) Progress::show(true, true);
}

void AppManager::logout() {
    if (OnlineLink* link = online()) link->logout();
}

void AppManager::clearResend() {
    if (OnlineLink* link = online()) link->clearResend();
}

void AppManager::changeConnection() {
    if (OnlineLink* link = online()) link->changeConnection();
}

void AppManager::onLongToRcv() {
    if (OnlineLink* link = online()) link->onLongToRcv();
}

void AppManager::onChangeNetwork(int type) {
    if (OnlineLink* link = online()) link->onChangeNetwork(type);
}
