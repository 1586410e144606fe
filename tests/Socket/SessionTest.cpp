/*
 * Checks the life of an online session against a scripted server: login, resuming after a lost
 * connection, the timers that replace a silent one, changes of network, and the bytes each builder
 * sends. A session that loses its connection after login goes idle, connects again and sends
 * command 62, and only the answer 00 makes it logged in again. Messages sent meanwhile wait for
 * that answer. The server must accept each new connection itself, so a test can tell a kept
 * connection from a replaced one.
 */
#include "Base/CommonDialog.h"
#include "Base/Progress.h"
#include "FBHelper/JavaCallbacks.h"
#include "OnlineTest.h"
#include "Socket/BetDia.h"
#include "Socket/SendData.h"

using namespace wire;

namespace {

class SessionTest : public OnlineTest {
protected:
    void startLoggedIn() {
        start();
        logIn();
    }
    // The socket closes on threads of its own, so the state has to be waited for and not just read
    // after a hang-up.
    void awaitIdle() {
        game.waitForThreads([] { return session().socketState() == SocketState::Idle; });
    }
    /// Runs the reconnect timer out, and gives back the resume request.
    std::string awaitResume(float withinSeconds) {
        // Without this wait the old connection, not yet seen as closed, would pass for the new one
        // in the next step.
        awaitIdle();
        game.waitFor([] { return session().socketState() != SocketState::Idle; }, withinSeconds);
        server.accept();
        return server.receive();
    }
    // For a first try, which follows the loss almost at once. Later tries are about three seconds
    // apart and need a longer limit in awaitResume.
    void expectResume() {
        EXPECT_EQ(awaitResume(0.2F).substr(8, 8), ints(62));
        tell(62, "00");
        EXPECT_EQ(session().loginStep(), LoginStep::LoggedIn);
    }
    void chat(const char* line, bool keepForResend = false) {
        game.app().sendMessage(SendData::createMsgChatTB(line), false, keepForResend);
    }
    // The server still holds the old connection, and a new one would need an accept, so a chat
    // line that arrives proves that nothing was replaced.
    void expectSameConnection() {
        chat("still here");
        EXPECT_EQ(server.receive(), fromClient(96, text("still here")));
    }
    void reportNetwork(int type) {
        callbacks::onChangeNetwork(type);
        game.step(2);
    }
};

TEST_F(SessionTest, LogsInAndStoresNoPassword) {
    start();
    // A password is set to show that it reaches neither the login frame, which carries the digest
    // of an empty one, nor the store.
    game.app().player().password = "secret";
    game.app().startSocket(ConnectPurpose::Login);
    server.accept();
    // The payload uses 1 + 2 + 7 * 2 = 17 bytes, and 15 zero bytes, 30 digits, fill it up to 32,
    // which is hex 20.
    EXPECT_EQ(server.receive(),
              hex("00000020 FFFFFFFF 00 0007 0041 004E 0044 0052 004F 0049 0044") + std::string(30, '0'));
    EXPECT_EQ(server.receive(), fromClient(0, "00 0003 0061 006E 006E" + text(kEmptyPasswordDigest) +
                                                  "00000070" + text("desktop") + "00000000" + text("en")));
    tell(0, acceptedLogin());

    const PlayerModel& player = game.app().player();
    EXPECT_EQ(player.displayName, "Ann");
    EXPECT_EQ(player.serverText, "note");
    EXPECT_THAT((std::array{player.gold, player.playerLevel, player.serverValueA, player.levelProgress,
                            player.serverValueD}),
                testing::ElementsAre(777, 9, 11, 14, 15));
    EXPECT_EQ(game.store().getString(keys::kPassword, "none"), "none");
    EXPECT_TRUE(game.popup<BetDia>());
    EXPECT_TRUE(GameManager::Instance()->versus.onServer);
}

TEST_F(SessionTest, ARefusedLoginTellsWhyInThePlayersLanguage) {
    game.setup.language = "vi";
    start();
    game.app().player().loginType = LoginType::SocialNetwork;
    EXPECT_TRUE(connect().ends_with(text("desktop") + "00000000")) << "this kind of login names no language";
    // For a login 01 means refused. Two texts follow, and the player whose language is "vi" is
    // shown the second.
    tell(0, "01" + text("No") + text("Khong"));
    game.run(5);
    EXPECT_THAT(game.toasts(), testing::ElementsAre("Khong", "Login fail!"));

    // The second argument asks for the progress sign, which comes up even though the message ends
    // in the log as unknown.
    game.app().sendMessage(SendData::createMsgReadly(), true);
    EXPECT_TRUE(Progress::isShow());
    EXPECT_TRUE(game.logged("sendMessage unknow 1: cmd = 27"));
}

TEST_F(SessionTest, AMessageCutShortChangesNothing) {
    start();
    connect();
    const std::string reply = acceptedLogin();
    // Tries each length short of the whole reply, from nothing up to one byte less, in steps of
    // two digits because a byte takes two.
    for (std::size_t digits = 0; digits < reply.size(); digits += 2) tell(0, reply.substr(0, digits));
    // Resume gets an empty payload, as its answer is a single byte and 0001 would already be a
    // complete yes.
    for (const int command : {19, 48, 54, 55, 62}) tell(command, command == 62 ? "" : "0001");
    game.run(1);
    EXPECT_EQ(session().loginStep(), LoginStep::LoginSent);
    EXPECT_EQ(game.app().player().displayName, "Player");
    EXPECT_FALSE(game.popup());
    EXPECT_THAT(game.toasts(), testing::IsEmpty());
}

TEST_F(SessionTest, NoticesAreHandledOneToAFrame) {
    startLoggedIn();
    // Both notices are handed over before a frame runs, so the gold shows how many are taken in
    // each: 5 after the first frame, 6 after the second. The gold is the second number, whether
    // the first is 1 or 0.
    session().onReceiverMessage(Message(ServerCommand::Money, bytesOf("00000001 00000005")));
    session().onReceiverMessage(Message(ServerCommand::Money, bytesOf("00000000 00000006")));
    for (const int gold : {5, 6}) {
        game.step();
        EXPECT_EQ(game.app().player().gold, gold);
    }
    // The percent sign shows that the server's text is displayed as it stands and is not used as a
    // format.
    tell(54, text("100%s") + text("vi"));
    game.waitFor([&] { return game.showsToast("100%s"); });
    tell(55, text("Back soon") + text("vi"));
    EXPECT_TRUE(game.popup<CommonDialog1>() && game.showsLabel("Back soon"));
}

TEST_F(SessionTest, ResumesAndSendsTheKeptMessagesFirst) {
    startLoggedIn();
    chat("arrived", true);
    server.receive();
    // A kept message is dropped once it has been sent. The wait makes sure of that, so that
    // "arrived" is not sent again after the resume.
    game.waitForThreads([&] { return game.logged("resend del id"); });
    // The time carried by the server's last frame comes back as the final eight bytes of the
    // resume request.
    tell(1, "", 0x1234);
    server.hangUp();

    EXPECT_EQ(awaitResume(0.2F),
              fromClient(62, text("ann") + text(kEmptyPasswordDigest) + "0000000000001234"));
    // "pending" is sent first but arrives last: after a resume the kept messages go out, then
    // command -99, then those that merely waited.
    chat("pending");
    chat("kept", true);
    tell(62, "00");
    EXPECT_EQ(server.receive(), fromClient(96, text("kept")));
    EXPECT_EQ(server.receive(), fromClient(-99));
    EXPECT_EQ(server.receive(), fromClient(96, text("pending")));
    expectSameConnection();
}

TEST_F(SessionTest, AResumeReplyOvertakenByTheHangUpLosesNothing) {
    startLoggedIn();
    server.hangUp();
    awaitResume(0.2F);
    chat("precious");
    server.hangUp();
    awaitIdle();
    // The yes is handed in directly, after the connection it belongs to has ended. It must not
    // count as a resume, or "precious" would be sent into a closed socket and lost.
    session().onReceiverMessage(Message(ServerCommand::Resume, {0}));
    game.step();

    expectResume();
    EXPECT_EQ(server.receive(), fromClient(-99));
    EXPECT_EQ(server.receive(), fromClient(96, text("precious")));
}

TEST_F(SessionTest, AServerThatSendsMoreThanTheGameTakesIsCutOffAndResumed) {
    startLoggedIn();
    const auto repeated = [](const std::string& frame, int times) {
        std::string frames;
        for (int i = 0; i < times; ++i) frames += frame;
        return frames;
    };
    // One flood has many small frames, the other few large ones: 2 << 20 digits are 1 MiB of
    // payload, and five of them make 5 MiB. Both the number of waiting messages and their size are
    // thus bounded.
    const std::string floods[] = {repeated(fromServer(27), 2000),
                                  repeated(fromServer(55, std::string(std::size_t{2} << 20, 'A')), 5)};
    for (const std::string& flood : floods) {
        // The game takes nothing meanwhile.
        server.waitUntil = ScriptedServer::idleUntil;
        server.send(flood);
        server.awaitHangUp();
        // Frames run again from here on, since the resume needs them.
        server.waitUntil = [this](const auto& done) { game.waitForThreads(done); };
        expectResume();
        EXPECT_EQ(timesLogged("Check_network: onDisconnect = 256"), &flood == floods ? 1 : 2);
    }
}

TEST_F(SessionTest, ARefusedResumeLogsOut) {
    startLoggedIn();
    server.hangUp();
    awaitResume(0.2F);
    tell(62, "01");
    // The client closes the connection itself and sends nothing more. The ten seconds that follow
    // show that a refusal, unlike a loss, is not tried again.
    EXPECT_EQ(server.awaitHangUp(), "");
    game.run(10);
    EXPECT_EQ(session().loginStep(), LoginStep::NotLoggedIn);
    EXPECT_EQ(session().socketState(), SocketState::Idle);
}

TEST_F(SessionTest, GivesUpAfterSixTriesAndForgetsWhatWasWaiting) {
    startLoggedIn();
    // Each try is accepted but never answered, so a connection alone does not start the count
    // afresh. The first comes at once and the others after about three seconds.
    for (int tries = 0; tries < 6; ++tries) {
        server.hangUp();
        awaitResume(3.1F);
        chat("stale");
    }
    server.hangUp();
    awaitIdle();
    game.run(2.9F);
    // The session is given up only when the wait after the sixth try has run out, so just before
    // three seconds it still means to resume.
    EXPECT_EQ(session().loginStep(), LoginStep::MustResume);
    game.run(30);
    EXPECT_EQ(session().loginStep(), LoginStep::NotLoggedIn);
    EXPECT_FALSE(server.hasCaller());

    logIn();
    server.hangUp();
    expectResume();
    // Had one of the "stale" lines outlived the logout, it would turn up around this resume.
    EXPECT_EQ(server.receive(), fromClient(-99));
    expectSameConnection();
}

TEST_F(SessionTest, NinetySecondsOfSilenceReplaceTheConnection) {
    startLoggedIn();
    game.run(80);
    // Any frame from the server starts the ninety seconds again: 80 + 89 seconds pass without a
    // loss. The chat line sent by the client does not, so the connection goes within about a
    // second after it.
    tell(1);
    game.run(89);
    expectSameConnection();
    game.waitFor([&] { return game.logged("long_and_dis"); }, 1.1F);
    server.awaitHangUp();
    expectResume();
}

TEST_F(SessionTest, AnotherNetworkReplacesTheConnection) {
    start();
    reportNetwork(1);
    logIn();
    // Type 0 means no network. Coming back to the same type as before keeps the connection.
    reportNetwork(0);
    reportNetwork(1);
    expectSameConnection();

    game.app().onChangeNetwork(2);
    server.awaitHangUp();
    expectResume();

    reportNetwork(0);
    // The type is compared with the last real one, 2, and not with the 0 in between, so this
    // counts as another network.
    game.app().onChangeNetwork(1);
    server.awaitHangUp();
    // Left unanswered, so that the next try would have to wait its three seconds.
    awaitResume(0.2F);

    // A network that comes back cuts the three seconds between tries short.
    reportNetwork(0);
    server.hangUp();
    awaitIdle();
    reportNetwork(1);
    expectResume();
}

TEST_F(SessionTest, TheSameNetworkAgainTestsTheConnection) {
    startLoggedIn();
    reportNetwork(1);
    reportNetwork(1);
    game.run(1);
    // Coming a second after the report, this frame proves the connection alive. Below, one that
    // comes straight after the report does not, and the connection is replaced within about three
    // seconds.
    tell(1);
    game.run(5);
    expectSameConnection();

    reportNetwork(1);
    tell(1);
    game.waitFor([&] { return game.logged("changeConnection()"); }, 3.1F);
    server.awaitHangUp();
    expectResume();
}

TEST_F(SessionTest, TheGameStopsInMidConnectAndLeavesNoDescriptor) {
    server.jam();
    // Counted after the jam, which may open sockets of its own.
    const int descriptors = openDescriptors();
    start();
    const int whileRunning = openDescriptors();
    game.app().startSocket(ConnectPurpose::Login);
    // A further descriptor means that the client's socket is open, and the jammed server keeps it
    // connecting.
    game.waitForThreads([&] { return openDescriptors() > whileRunning; });
    game.stop();
    EXPECT_EQ(openDescriptors(), descriptors);
}

TEST_F(SessionTest, EachBuilderSendsItsFields) {
    startLoggedIn();
    using S = SendData;
    const std::string x = text("x");
    const auto expectSent = [&](int command, const std::string& payload = "") {
        EXPECT_EQ(server.receive(), fromClient(command, payload));
    };

    struct Built {
        Message message;
        int command;
        std::string payload;
    };
    for (const Built& built : std::vector<Built>{
             {S::createMsgAttack(1, 2, 3, 4, 5, 6), 99, ints(1, 4, 2, 3, 5, 6)},
             {S::createMsgIncreaswIndex(2), 107, ints(2)},
             {S::createMsgReadly(), 27, ""},
             {S::createMsgContinue(), 23, ""},
             {S::createUpdateOvergameBoss(1, 2), 101, ints(1)},
             {S::createMsgListFriend(3), 28, ints(3)},
             {S::createMsgAddFriend("x"), 66, x},
             {S::createMsgUnFriend("x"), 67, x},
             {S::createMsgAvatars(), 110, ""},
             {S::createMsgChangeAvatar(4), 108, ints(4)},
             {S::createMsgBuyAvatar(4), 109, "0004"},
             {S::createMsgCreateNewGame("x", 5), 6, x + ints(5)},
             {S::createMsgResponseInvite("x", true), 30, x + "01"},
         }) {
        game.app().sendMessage(built.message);
        expectSent(built.command, built.payload);
    }

    // The room travels in one byte: 258 is hex 102, so 02 is sent.
    S::onJoinRoom(258);
    expectSent(2, "02");
    S::onJoinGame(7);
    expectSent(57, "07");
    S::sendPlatform("x");
    expectSent(125, text("ANDROID") + x);
    S::reConnect("x", "abc");
    expectSent(62, x + text("900150983cd24fb0d6963f7d28e17f72") + ints(0, 0));
    EXPECT_FALSE(Progress::isShow());
    S::onUpgrade(1, 2, 3);
    expectSent(105, ints(1, 2, 3));
    EXPECT_TRUE(Progress::isShow());
}

}  // namespace
