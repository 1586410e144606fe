#include "Socket/SocketHandler.h"

#include "FBHelper/ServiceSettings.h"
#include "engine/core/PerRun.h"

SocketHandler& SocketHandler::mInstance() {
    struct Instance : SocketHandler {
        Instance() {
            server.host = serviceSettings().gameServerHost;
            server.port = static_cast<std::uint16_t>(serviceSettings().gameServerPort);
            // The run's count of message ids is made here, on the game thread, before the receiver that
            // also takes from it can start.
            Message::maxId();
        }
    };
    return engine::perRun<Instance>();
}

SocketHandler* SocketHandler::getInstance(SocketDelegate* delegate) {
    SocketHandler& handler = mInstance();
    if (!handler.delegate_) handler.delegate_ = delegate;
    return &handler;
}

void SocketHandler::setDelegate(SocketDelegate* delegate) {
    connection_.reset();
    delegate_ = delegate;
}

void SocketHandler::start() {
    if (!delegate_ || (connection_ && connection_->isConnecting())) return;
    // The old one goes first, so that its last report cannot be taken for news of the new one.
    connection_.reset();
    connection_ = std::make_unique<Connection>(server, *delegate_, mLastActiveTime);
}

void SocketHandler::shutdown() {
    if (connection_) connection_->shutdown();
}
