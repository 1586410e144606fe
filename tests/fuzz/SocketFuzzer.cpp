// What the game server sends: cut into messages as a connection would, decoded by every reader, and handed
// to the running game in the scene that the first byte picks. The second byte sets how many bytes arrive at a
// time. The game keeps running between inputs, and starts afresh when it has left the scene.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "FBHelper/ServiceSettings.h"
#include "Model/StoreKeys.h"
#include "Play/PlayScreen.h"
#include "Screen/MenuScreen.h"
#include "Socket/OnlineSession.h"
#include "Socket/ServerMessages.h"
#include "Socket/SocketFrame.h"
#include "Socket/WaitScreen.h"
#include "engine/io/Http.h"
#include "support/GameDriver.h"

namespace {

enum class Scene { Stakes, WaitingRoom, Battle };
constexpr int kSceneCount = 3;
constexpr int kMostMessages = 32;
constexpr int kInputsPerRun = 200;

GameDriver* gGame = nullptr;
Scene gScene = Scene::Stakes;
int gInputsThisRun = kInputsPerRun;

OnlineSession& session() {
    return *OnlineSession::getInstance();
}

/// The wire's spelling: numbers most significant byte first, texts as a length and UTF-16.
class Payload {
public:
    Payload& byte(int value) {
        bytes_.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    Payload& number(std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) byte(static_cast<int>(value >> shift));
        return *this;
    }
    Payload& text(std::string_view ascii) {
        byte(static_cast<int>(ascii.size() >> 8)).byte(static_cast<int>(ascii.size()));
        for (const char letter : ascii) byte(0).byte(letter);
        return *this;
    }
    Bytes take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

/// The player's own seat at a table of 1000, with "bob" in the other.
Message seatedWithRival() {
    Payload payload;
    payload.byte(1).text("ann").text("").text("").number(1000).number(1);
    payload.text("bob").text("Bob").number(0).number(0).number(5).number(4321);
    payload.number(2).number(4).number(1).number(40).number(30).number(900);
    for (const int slot : {0, 2, -1, 0, 4, 1}) payload.number(static_cast<std::uint32_t>(slot));
    payload.number(0).number(0).byte(0).byte(0);
    return Message(ServerCommand::JoinTable, payload.take());
}

bool inScene(Scene scene) {
    GameDriver& game = *gGame;
    switch (scene) {
        case Scene::Stakes:
            return game.isOn<MenuScreen>() && game.popup();
        case Scene::WaitingRoom:
            return game.isOn<WaitScreen>();
        case Scene::Battle:
            return game.isOn<PlayScreen>() && !game.screen<PlayScreen>()->isOver();
    }
    return false;
}

/// The engine's objects are statics made as they are first needed, which the process destroys in the reverse
/// order of their making unless the engine has stopped first. So the stop is registered anew after the game
/// has made more of them, to come before them.
void stopAtExit() {
    std::atexit([] {
        if (gGame) std::exchange(gGame, nullptr)->stop();
    });
}

/// From a fresh start, the way the server would lead there.
void walkTo(Scene scene) {
    GameDriver& game = *gGame;
    game.stop();
    game.store().setString(keys::kUserName, "ann");
    game.store().setInt(keys::kGold, 3000);
    game.start();
    game.settle();
    game.screen<MenuScreen>()->showBet(true);
    game.settle();
    if (scene == Scene::Stakes) return;

    session().onReceiverMessage(seatedWithRival());
    game.waitFor([&] { return game.isOn<WaitScreen>(); });
    game.settle();
    if (scene == Scene::WaitingRoom) return;

    Message go(ServerCommand::Ready, {1});
    game.screen<WaitScreen>()->onStartGame(go);
    game.waitFor([&] { return game.isOn<PlayScreen>(); });
    game.settle();
}

/// Every reader must take any message in its stride, whatever its command.
void readAll(const Message& message) {
    const auto each = [&](auto read) {
        Message copy = message.clone();
        (void)read(copy);
    };
    each(readLoginReply);
    each([](Message& copy) { return readJoinTableReply(copy, "ann"); });
    each(readAttackReport);
    each(readPowerUpReport);
    each(readGameOverReport);
    each(readServerText);
    each(readStatus);
    each(readMoney);
    each(readUserName);
    each(readUsedItem);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    gGame = new GameDriver();
    // The libraries also tear down at exit what they set up on first use: an HTTP transfer sets them up here,
    // and every scene makes its share of the engine's objects, before the first stop is registered.
    for (const Scene scene : {Scene::Battle, Scene::WaitingRoom, Scene::Stakes}) walkTo(scene);
    bool answered = false;
    engine::http().get(serviceSettings().httpUrl("/"), [&](const engine::HttpResponse&) { answered = true; });
    gGame->waitForThreads([&] { return answered; });
    stopAtExit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const auto scene = static_cast<Scene>(data[0] % kSceneCount);
    const std::size_t chunk = data[1] % 64 + 1;
    std::span<const std::uint8_t> bytes(data + 2, size - 2);

    if (scene != gScene || ++gInputsThisRun > kInputsPerRun || !inScene(scene)) {
        walkTo(scene);
        stopAtExit();
        gScene = scene;
        gInputsThisRun = 0;
    }

    GameDriver& game = *gGame;
    FrameCutter cutter;
    int messages = 0;
    while (!bytes.empty() && !cutter.isBroken() && messages < kMostMessages) {
        const std::size_t taken = std::min(chunk, bytes.size());
        cutter.append(bytes.first(taken));
        bytes = bytes.subspan(taken);
        while (messages < kMostMessages) {
            std::optional<Message> message = cutter.next(0);
            if (!message) break;
            ++messages;
            readAll(*message);
            session().onReceiverMessage(std::move(*message));
            game.step();
        }
    }
    game.run(0.5F);
    return 0;
}
