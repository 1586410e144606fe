// The game's way to its online session.

#include "Base/AppManager.h"
#include "Base/Progress.h"
#include "Socket/OnlineSession.h"

void AppManager::updateStateSocket(float dt) {
    OnlineSession::getInstance()->updateStateSocket(dt);
}

void AppManager::startSocket(ConnectPurpose purpose) {
    OnlineSession::getInstance()->startSocket(purpose);
}

void AppManager::sendMessage(Message message, bool showProgress, bool keepForResend) {
    OnlineSession::getInstance()->sendMessage(std::move(message), keepForResend);
    if (showProgress) Progress::show(true, true);
}

void AppManager::logout() {
    OnlineSession::getInstance()->logout();
}

void AppManager::clearResend() {
    OnlineSession::getInstance()->clearResend();
}

void AppManager::changeConnection() {
    OnlineSession::getInstance()->changeConnection();
}

void AppManager::onLongToRcv() {
    OnlineSession::getInstance()->onLongToRcv();
}

void AppManager::onChangeNetwork(int type) {
    OnlineSession::getInstance()->onChangeNetwork(type);
}
