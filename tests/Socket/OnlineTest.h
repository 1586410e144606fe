#pragma once

#include "FBHelper/ServiceSettings.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "ScriptedServer.h"
#include "Socket/OnlineSession.h"
#include "Wire.h"
#include "support/GameTest.h"

/// The running game with "ann" as its player, and a scripted game server.
class OnlineTest : public GameTest {
protected:
    using LoginStep = OnlineSession::LoginStep;
    using SocketState = OnlineSession::SocketState;

    static constexpr char kEmptyPasswordDigest[] = "d41d8cd98f00b204e9800998ecf8427e";

    static OnlineSession& session() { return *OnlineSession::getInstance(); }

    /// With 777 gold, as "Ann" of level 9.
    static std::string acceptedLogin() {
        using namespace wire;
        return "00" + ints(1, 777) + text("ann") + text("-") + text("Ann") + ints(9, 0, 11, 12, 13, 14) +
               text("note") + "00" + ints(15);
    }

    void start() {
        server.waitUntil = [this](const auto& done) { game.waitForThreads(done); };
        game.store().setString(keys::kUserName, "ann");
        game.store().setInt(keys::kGold, 3000);
        serviceSettings().gameServerPort = server.port();
        game.start();
    }

    /// Up to where the server must answer the login, which it gives back.
    std::string connect() {
        game.app().startSocket(ConnectPurpose::Login);
        server.accept();
        server.receive();
        return server.receive();
    }

    /// Leaves the stake chooser open.
    void logIn() {
        connect();
        tell(0, acceptedLogin());
    }

    /// Sends a message, and waits until the game has handled it.
    void tell(int command, const std::string& payload = "", int serverTime = 0) {
        const int before = timesLogged("Check_network: cmd =");
        server.send(wire::fromServer(command, payload, serverTime));
        game.waitForThreads([&] { return timesLogged("Check_network: cmd =") > before; });
    }

    int timesLogged(std::string_view start) const {
        return static_cast<int>(std::ranges::count_if(
            game.logLines(), [&](const std::string& line) { return line.starts_with(start); }));
    }

    ScriptedServer server;
};
