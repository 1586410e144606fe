#pragma once

class Message;
enum class ConnectPurpose;

/// The online session as the scene reaches it. The session stands above the scene, so the launch hands it
/// in (`AppManager::setOnline`). `OnlineSession` describes each call.
class OnlineLink {
public:
    virtual void updateStateSocket(float dt) = 0;
    virtual void startSocket(ConnectPurpose purpose) = 0;
    virtual void sendMessage(Message message, bool keepForResend) = 0;
    virtual void logout() = 0;
    virtual void clearResend() = 0;
    virtual void changeConnection() = 0;
    virtual void onLongToRcv() = 0;
    virtual void onChangeNetwork(int type) = 0;

protected:
    ~OnlineLink() = default;
};
