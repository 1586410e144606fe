/*
 * Tests the socket handler and the blocking client below it with real connections on loopback. The
 * handler works on its own threads and reports to a delegate, here a witness that writes down each
 * event as text, so most tests provoke something and then compare the list of events. An "open" is
 * to be followed by one "end" with an error code. Each test also closes with a count of
 * descriptors, which fails if a socket is left open.
 */
#include <gmock/gmock.h>

#include <future>

#include "ScriptedServer.h"
#include "Socket/SocketHandler.h"
#include "Wire.h"

using namespace std::chrono_literals;
using namespace wire;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

/// Writes down what it hears.
class Witness final : public SocketDelegate {
public:
    std::vector<std::string> events() const {
        const std::lock_guard lock(mutex_);
        return events_;
    }
    // May return more than was asked for, so an unwanted extra event that has already come fails
    // the comparison.
    std::vector<std::string> await(std::size_t count) const {
        ScriptedServer::idleUntil([&] { return events().size() >= count; });
        return events();
    }

    void onConnectOk() override { note("open"); }
    bool onReceiverMessage(Message message) override {
        // The command in decimal, a colon and the payload in hex, as in "54:ABCD".
        note(std::to_string(message.commandNumber()) + ":" + hexOf(message.getBuffer().getData()));
        return true;
    }
    void onSendMessage(bool /*sent*/, const Message& /*message*/) override {}
    void onDisconnect(SocketErrorCode code) override {
        note("end " + std::to_string(static_cast<int>(code)));
    }

private:
    // Called from the handler's threads while the test reads the list, hence the lock here and the
    // copy made under it in events().
    void note(std::string event) {
        const std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }

    mutable std::mutex mutex_;
    std::vector<std::string> events_;
};

class SocketHandlerTest : public testing::Test {
protected:
    SocketHandlerTest() {
        handler->server = {"127.0.0.1", static_cast<std::uint16_t>(server->port())};
        handler->setDelegate(&witness);
    }
    void TearDown() override {
        // The handler goes first because its threads may still call the witness. The descriptors
        // are counted last, when both sides have closed theirs.
        handler.reset();
        server.reset();
        EXPECT_EQ(openDescriptors(), descriptorsBefore);
    }

    void connect() {
        handler->start();
        server->accept();
        // An accepted connection is not yet known to the client, and a message sent before the
        // handler is ready is refused.
        ScriptedServer::idleUntil([&] { return handler->socketReady(); });
    }
    bool send(std::size_t size) {
        return handler->sendMessage(Message(ServerCommand::Chat, Bytes(size, 0x11)));
    }
    /// The system's own patience, which the game must not depend on, runs to minutes.
    void expectPromptQuit() {
        const auto began = std::chrono::steady_clock::now();
        handler.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - began, 20s);
    }

    // Must stay the first member: it is initialised before the server and the handler open
    // anything. The witness stands before the handler so that it is destroyed after it.
    int descriptorsBefore = openDescriptors();
    Witness witness;
    std::unique_ptr<ScriptedServer> server = std::make_unique<ScriptedServer>();
    std::unique_ptr<SocketHandler> handler = std::make_unique<SocketHandler>();
};

TEST_F(SocketHandlerTest, ShortPayloadsArePaddedToFortyByteFrames) {
    EXPECT_FALSE(send(0));
    handler->server.host = "localhost";
    connect();
    // Sizes 0 and 32 both give a length of hex 20, the first filled up with zeros. With 33 bytes
    // nothing is added and the length is hex 21.
    for (const std::size_t size : {0, 32, 33}) EXPECT_TRUE(send(size));
    EXPECT_EQ(server->receive(), "0000002000000060" + std::string(64, '0'));
    EXPECT_EQ(server->receive(), "0000002000000060" + std::string(64, '1'));
    EXPECT_EQ(server->receive(), "0000002100000060" + std::string(66, '1'));
}

TEST_F(SocketHandlerTest, FramesArriveInOrderHoweverTheyAreSent) {
    connect();
    // A frame from the server has eight bytes of time between the command and the payload: here
    // length 2, command hex 36, which is 54, and time 5.
    const std::string first = hex("00000002 00000036 0000000000000005 ABCD");
    // One byte at a time, so that even the header arrives in pieces. The frames after it are sent
    // together, the last with 5000 bytes of payload, and must be split again.
    for (std::size_t digit = 0; digit < first.size(); digit += 2) server->send(first.substr(digit, 2));
    const std::string longerThanOneRead(10000, '7');
    server->send(fromServer(27) + fromServer(55, longerThanOneRead, 77));
    server->hangUp();
    EXPECT_THAT(witness.await(5), ElementsAre("open", "54:ABCD", "27:", "55:" + longerThanOneRead, "end 31"));
    // Taken from the time of the last frame.
    EXPECT_EQ(handler->lastActiveTime(), 77);
}

TEST_F(SocketHandlerTest, AnImpossibleLengthEndsTheConnection) {
    // The first is -1 as a signed number, the second the largest positive one. Only the length is
    // sent, so it must be judged before the rest of the frame has come.
    for (const char* length : {"FFFFFFFF", "7FFFFFFF"}) {
        connect();
        server->send(fromServer(27) + length);
        server->awaitHangUp();
    }
    EXPECT_THAT(witness.await(6), ElementsAre("open", "27:", "end 256", "open", "27:", "end 256"));
}

TEST_F(SocketHandlerTest, AnUnreachableServerIsReportedOnceAfterEightAttempts) {
    const auto attempts = std::make_shared<std::atomic<int>>(0);
    handler->server = {"game.invalid", 1, 1ms, [attempts](const std::string&, int port, int family) {
                           // The resolver is asked once per address family, so only the IPv4
                           // questions are counted as attempts.
                           if (family == AF_INET) ++*attempts;
                           return family == AF_INET ? resolveHost("127.0.0.1", port, family)
                                                    : std::vector<SocketAddress>();
                       }};
    handler->start();
    witness.await(1);
    // With the threads ended, a second report would be in the list by now.
    handler.reset();
    EXPECT_THAT(witness.events(), ElementsAre("end 20"));
    EXPECT_EQ(*attempts, 8);
}

TEST_F(SocketHandlerTest, ARestartIsNotDisturbedByTheOldThreads) {
    constexpr std::size_t kRounds = 30;
    for (std::size_t round = 0; round < kRounds; ++round) {
        connect();
        // The size differs in each round, so a frame left over from an earlier one would be
        // noticed. It starts at 33 because shorter payloads are padded.
        send(33 + round);
        EXPECT_EQ(server->receive(), fromClient(96, std::string(2 * (33 + round), '1')));
        // Twenty messages that the server never reads are still on their way when the handler is
        // shut down.
        for (int unwanted = 0; unwanted < 20; ++unwanted) send(5000);
        handler->shutdown();
    }
    const std::vector<std::string> events = witness.await(2 * kRounds);
    ASSERT_EQ(events.size(), 2 * kRounds);
    // Strict alternation shows that no old thread reported its end after the next connection had
    // opened.
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_THAT(events[i], StartsWith(i % 2 == 0 ? "open" : "end"));
}

TEST_F(SocketHandlerTest, QuitsInMidConnect) {
    server->jam();
    const int descriptors = openDescriptors();
    handler->start();
    ScriptedServer::idleUntil([&] { return openDescriptors() > descriptors; });
    // A second start in mid-connect must add no event of its own: after the quit there is a single
    // "end".
    handler->start();
    EXPECT_THAT(witness.events(), ElementsAre());
    expectPromptQuit();
    EXPECT_THAT(witness.events(), ElementsAre(StartsWith("end")));
}

TEST_F(SocketHandlerTest, QuitsInMidLookup) {
    // Shared with the resolver, because a lookup can outlive the handler that began it.
    const auto asked = std::make_shared<std::atomic<bool>>(false);
    std::promise<void> answer;
    handler->server.host = "game.invalid";
    handler->server.resolver = [asked, answered = answer.get_future().share()](const std::string&, int, int) {
        *asked = true;
        // Longer than the 20 seconds allowed for quitting, so a handler that waited for its lookup
        // would fail the test.
        answered.wait_for(60s);
        return std::vector<SocketAddress>();
    };
    handler->start();
    ScriptedServer::idleUntil([&] { return asked->load(); });
    expectPromptQuit();
    answer.set_value();
    // The count falls to 1 when the abandoned lookup has let go of its copy of the resolver, so no
    // thread runs on into the next test.
    ScriptedServer::idleUntil([&] { return asked.use_count() == 1; });
}

TEST_F(SocketHandlerTest, AServerThatStopsReadingHoldsNobodyUp) {
    connect();
    // Makes 20 MB that the server never reads. Each send still succeeds at once, since messages
    // are queued and not written by the caller.
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(send(500'000));
    expectPromptQuit();
}

TEST_F(SocketHandlerTest, TheClientTimesOutAndSurvivesAPeerThatHasGone) {
    CSocketClient client("127.0.0.1", handler->server.port);
    EXPECT_FALSE(client.Send("early"));
    EXPECT_EQ(client.GetErrorCode(), SocketErrorCode::NoDestination);

    ASSERT_TRUE(client.Connect());
    server->accept();
    EXPECT_EQ(client.GetRemoteIPAddr(), "127.0.0.1");
    server->send("6869");
    EXPECT_EQ(client.DispRecv(), "hi");
    client.SetTimeout(5);
    // The server sends nothing more, so this read can end only by the timeout.
    client.DispRecv();
    EXPECT_STREQ(client.GetErrorStr(), "Timeout");

    ASSERT_TRUE(client.Connect());
    server->accept();
    server->hangUp();
    // The first writes after the other side has closed can still succeed, until its reset arrives,
    // so the client writes until one fails.
    ScriptedServer::idleUntil([&] { return !client.Send("anyone there?"); });
    // This is the write that raises SIGPIPE in a careless client.
    EXPECT_FALSE(client.Send("hello?"));
}

}  // namespace
