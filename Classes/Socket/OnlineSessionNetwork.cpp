// Finding out that a connection is dead: from its silence, or from the device's network reports.

#include <utility>

#include "Socket/OnlineSession.h"
#include "Socket/SendData.h"
#include "Socket/SocketHandler.h"
#include "engine/core/GameThread.h"
#include "engine/core/Log.h"

using engine::log;

namespace {

/// What arrives sooner than this may have been on its way before the network report.
constexpr float kProbeArmsAfter = 0.7F;
// Both probe times count from the same start, so an armed probe has 3 - 0.7 = 2.3 seconds to hear
// something.
constexpr float kProbeFailsAfter = 3;
constexpr float kIdleSeconds = 35;
constexpr float kLongIdleSeconds = 90;
/// How long a closed connection has to report its end.
constexpr float kReportGraceSeconds = 1;

bool isNetwork(int type) {
    return type >= 1;
}

}  // namespace

void OnlineSession::noteMessage() {
    idleSeconds_ = 0;
    longIdleSeconds_ = 0;
    // With 0.5 seconds on the probe's clock a message leaves it running; with 1 second it ends it.
    if (probe_ == Probe::Armed) probe_ = Probe::Off;
}

// Runs only on frames that brought no message, so the two idle times add up the silence since the
// last one.
void OnlineSession::watchSilence(float dt) {
    probeSeconds_ += dt;
    idleSeconds_ += dt;
    longIdleSeconds_ += dt;
    if (probe_ == Probe::Started && probeSeconds_ >= kProbeArmsAfter) {
        probe_ = Probe::Armed;
    } else if (probe_ == Probe::Armed && probeSeconds_ >= kProbeFailsAfter) {
        changeConnection();
    }

    // This limit only resets and logs, since `forceIdleClose_` is off. In full silence it passes
    // at about 35 and 70 seconds, and the 90-second limit then closes the connection.
    if (idleSeconds_ >= kIdleSeconds) {
        idleSeconds_ = 0;
        log("Check_network: onlongrcv1");
        onLongToRcv();
    }
    if (longIdleSeconds_ >= kLongIdleSeconds) {
        idleSeconds_ = 0;
        longIdleSeconds_ = 0;
        log("Check_network: onlongrcv2");
        forceIdleClose_ = true;
        onLongToRcv();
        forceIdleClose_ = false;
    }
}

void OnlineSession::onLongToRcv() {
    if (!forceIdleClose_) return;
    socket_.shutdown();
    // If no report comes before this runs out, `updateStateSocket` treats the connection as lost.
    disconnectDelay_ = kReportGraceSeconds;
    log("Check_network: long_and_dis");
}

void OnlineSession::changeConnection() {
    log("Check_network: changeConnection()");
    // Left armed with its time past 3 seconds, the probe would call this again on the next quiet
    // frame.
    probe_ = Probe::Off;
    socket_.shutdown();
    sendMessage(SendData::createMsgPing());
}

void OnlineSession::onChangeNetwork(int type) {
    engine::runOnGameThread([this, type] { changeNetwork(type); });
}

void OnlineSession::changeNetwork(int type) {
    log("Check_network: onChangeNetwork = %d", type);
    const int old = std::exchange(networkType_, type);
    if (type == old) {
        log("Check_network: onChangeNetwork unknow");
        // Repeated reports do not restart a probe that is already running.
        if (type == kNoReport || mStateLoginSc == LoginStep::NotLoggedIn || probe_ != Probe::Off) return;
        probe_ = Probe::Started;
        probeSeconds_ = 0;
        return;
    }
    // The first report only sets the starting point for later ones.
    if (old == kNoReport) {
        probe_ = Probe::Off;
        log("Check_network: onChangeNetwork begin");
        return;
    }

    log("Check_network: onChangeNetwork old = %d", old);
    // Take a player connected and logged in on type 1: going from 1 to 2 strands the connection
    // and from 1 to 0 does not; from 0, a return to 1 keeps it and a move to 2 strands it.
    const bool connected = socketState_ == SocketState::Connected;
    // A connection cannot follow the device onto another network.
    const bool stranded = connected && isNetwork(type) && (isNetwork(old) || type != loginNetworkType_);
    if (isNetwork(old)) {
        log("Check_network: onChangeNetwork - %s connect", isNetwork(type) ? "change type" : "lose");
        log("Check_network: onChangeNetwork - %sshutdown ", stranded ? "" : "not ");
    } else {
        log("Check_network: onChangeNetwork - not -> connect");
        if (stranded) log("Check_network: onChangeNetwork - shutdown when connect to other network");
    }
    if (isNetwork(old) || stranded) probe_ = Probe::Off;
    if (stranded) socket_.shutdown();

    // Cuts a wait of up to 3 seconds to 0.1, now that there is a network to try.
    if (isNetwork(type) && !connected && isResuming()) {
        _flagReconnect = kQuickReconnectSeconds;
        log("Check_network: onChangeNetwork - _flagReconnect = 0.1f ");
    }
}
