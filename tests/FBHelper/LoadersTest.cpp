/*
 * Checks data, sound and level downloads from the request to the callback, using a well-behaved
 * local service for normal answers and raw servers for broken, endless or silent ones. Each test
 * launches the game itself, since some must set limits or prepared answers around that moment. A
 * helper turns the callbacks of one download into a string, so that their order, their number and
 * their thread are checked in one comparison.
 */
#include "FBHelper/DataLoader.h"
#include "FBHelper/SoundLoader.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "ParserData/ParserJson.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "support/GameTest.h"
#include "support/RawServer.h"
#include "support/SavedState.h"
#include "tools/localservice/LocalService.h"

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;

namespace {

class LoadersTest : public GameTest {
protected:
    /// The callbacks that ran, in order.
    std::string load(const std::string& url) {
        // The callbacks hold references to these locals, so the function must not return before
        // the transfer is over.
        std::string story;
        const std::thread::id gameThread = std::this_thread::get_id();
        const auto note = [&](const std::string& what) {
            // A callback on another thread leaves different text in the story, which makes the
            // caller's comparison fail.
            story += std::this_thread::get_id() == gameThread ? what : "wrong thread";
        };
        DataLoader::loadData(
            url, [&] { note("start "); }, [&] { note("fail"); }, note);
        // The start callback has to run before loadData returns, and no result may arrive that
        // early.
        EXPECT_EQ(story, "start ");
        waitForAnswers();
        return story;
    }

    void waitForAnswers() {
        game.waitForThreads([] { return !http().busy(); });
        // The transfer being over does not mean its callback has run, so the game gets one more
        // step to deliver it.
        game.step();
    }

    LocalService service;
};

std::string redirectTo(const std::string& url) {
    // The zero length tells the client that the answer is complete, so it need not wait for the
    // connection to close.
    return "HTTP/1.1 302 Found\r\nLocation: " + url + "\r\nContent-Length: 0\r\n\r\n";
}

TEST_F(LoadersTest, OnlyAWholeAnswerWithABodyIsData) {
    game.launch();
    // The limit is 1000 bytes and the oversized body has 1001, so the smallest possible excess
    // already counts as failure.
    http().setLimits({.bodyBytes = 1000});
    service.serve("/good", "hello");
    service.serve("/empty", "");
    service.serve("/missing", "not here", 404);
    service.serve("/oversized", std::string(1001, 'x'));
    // Fifty bytes are announced and four are sent, so the early end of the connection has to be
    // noticed.
    const RawServer cutOff("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf");
    // Without a length and with the connection held open, the size limit is what has to end this
    // transfer.
    const RawServer endless("HTTP/1.1 200 OK\r\n\r\n" + std::string(5000, 'x'), RawServer::Then::Stall);
    const RawServer moved(redirectTo(service.url("/good")));
    // This server redirects to its own root, so following it would never end without a cap on
    // redirects.
    const RawServer roundAndRound(redirectTo("/"));
    const std::string file = "file://" + files().fullPath("conf/dataplay.json");
    const RawServer movedToFile(redirectTo(file));

    EXPECT_EQ(load(service.url("/good")), "start hello");
    EXPECT_EQ(load(moved.url()), "start hello");
    for (const std::string& url : {service.url("/empty"), service.url("/missing"), service.url("/oversized"),
                                   cutOff.url(), endless.url(), roundAndRound.url(), file, movedToFile.url(),
                                   std::string("http://127.0.0.1:1/"), std::string()}) {
        EXPECT_EQ(load(url), "start fail") << url;
    }
}

TEST_F(LoadersTest, ARedirectCannotLeadToAnotherProtocol) {
    game.launch();
    // The greeting is that of an ftp server, and the redirect names its real port. A client that
    // followed would find someone listening, so the error text shows that the protocol itself was
    // refused and not that a connection failed.
    const RawServer fileServer("220 ready\r\n");
    const RawServer moved(redirectTo(edited(fileServer.url(), "http", "ftp")));
    std::string error;
    http().get(moved.url(), [&](const HttpResponse& response) { error = response.error; });
    waitForAnswers();
    EXPECT_THAT(error, HasSubstr("Unsupported protocol"));
}

TEST_F(LoadersTest, AStalledTransferFails) {
    game.launch();
    http().setLimits({.stall = 50ms});
    // One server never sends a byte and the other stops after 4 of 50, so the stall limit has to
    // cover both the wait for an answer and a pause within one.
    const RawServer mute("", RawServer::Then::Stall);
    const RawServer halfway("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf", RawServer::Then::Stall);
    EXPECT_EQ(load(mute.url()), "start fail");
    EXPECT_EQ(load(halfway.url()), "start fail");
}

TEST_F(LoadersTest, AStalledTransferHoldsUpNeitherOthersNorQuitting) {
    game.launch();
    // With both limits at an hour, no timeout can end the silent transfer and hide a blocked queue
    // or a blocked shutdown.
    http().setLimits({.stall = 1h, .total = 1h});
    const RawServer mute("", RawServer::Then::Stall);
    bool answered = false;
    // What the callback holds must be let go of with the run, or stopping reports a leak.
    http().get(mute.url(), [&, held = engine::Ref(make<Node>())](const HttpResponse&) { answered = true; });
    std::string headers;
    DataLoader::loadDataWithH(service.url("/"), {}, {},
                              [&](const char* text, const char*) { headers = text; });
    // Both conditions matter: the silent transfer must be under way while the other one has
    // already been answered.
    game.waitForThreads([&] { return mute.requests() == 1 && !headers.empty(); });
    EXPECT_THAT(headers, HasSubstr("Content-Type: text/plain"));

    game.restart();
    EXPECT_FALSE(answered);
}

TEST_F(LoadersTest, ASoundIsSavedWithEveryByte) {
    game.launch();
    // The length is given because a string built from the literal alone would end at the first
    // zero byte, after 3 of the 9.
    const std::string sound("ID3\0\0tune", 9);
    service.serve("/tune", sound);
    std::string path;
    SoundLoader::loadSound(service.url("/tune"), 4, {}, {}, [&](const std::string& saved) { path = saved; });
    waitForAnswers();
    EXPECT_THAT(path, EndsWith("  Frame/4.mp3"));
    EXPECT_EQ(files().read(path), sound);
}

TEST_F(LoadersTest, ALinkDeliveredInOneRunReplacesTheLevelFromTheNextOn) {
    // Links are keyed by level index counted from zero, while files are numbered from one, so the
    // link for index 2 belongs to level3.json and is saved as level_c_3.json.
    game.setup.answers.levelLinks = {{2, service.url("/level")}, {3, service.url("/broken")}, {4, "http:"}};
    game.start();
    const auto starTime = [](int level) { return GameManager::Instance()->getLevelMap(level)->starTime; };
    const int builtInTime = starTime(3);
    // Puts a 1 in front of the digits, so a time of 120 would read 1120. A result above 900 then
    // shows that the downloaded level is in use.
    const std::string newer = edited(files().read("conf/Levels/level3.json"), "\"time\":", "\"time\":1");
    service.serve("/level", newer);
    service.serve("/broken", newer.substr(0, newer.size() / 2));
    // The run that receives the links only remembers them, and the downloads begin with the next
    // one.
    EXPECT_THAT(service.requests(), IsEmpty());

    game.restart();
    waitForAnswers();
    // The downloads may reach the service in either order. The malformed link for index 4 causes
    // no request.
    EXPECT_THAT(service.requests(), UnorderedElementsAre("/level", "/broken"));
    EXPECT_GT(starTime(2), 900);
    EXPECT_EQ(files().read(files().writablePath() + "level_c_3.json"), newer);
    // The truncated level does not parse, so the built-in one stays in use and nothing is saved in
    // its place.
    EXPECT_EQ(starTime(3), builtInTime);
    EXPECT_FALSE(files().exists(files().writablePath() + "level_c_4.json"));

    // A failed download later on must not discard the copy saved earlier.
    service.serve("/level", "gone", 404);
    game.restart();
    waitForAnswers();
    EXPECT_GT(starTime(2), 900);
}

TEST_F(LoadersTest, TheLocalServiceSpeaksTheGamesFormats) {
    game.launch();
    for (const std::string name : {"rich", "level", "win", "event"}) {
        // The first 6 characters are the "start " that the helper records before the reply.
        const std::string reply = load(service.url("/zoretservice/rank" + name + "?username=me")).substr(6);
        ASSERT_TRUE(GameManager::Instance()->takeRanking(Ranking::Rich, ParserJson::parseRank(reply)))
            << name;
        EXPECT_THAT(GameManager::Instance()->ranking(Ranking::Rich), SizeIs(12));
    }
    // The service has to decode %26 and %22 to an ampersand and a quote, then escape the quote
    // again for JSON.
    EXPECT_THAT(load(service.url("/zoretservice/login?username=a%26b&displayname=%22Q%22&typelogin=0")),
                HasSubstr(R"("username":"a&b","displayname":"\"Q\"","typelogin":0)"));

    const LocalService withFiles(0, files().fullPath("conf/Levels"));
    EXPECT_THAT(load(withFiles.url("/files/level1.json")), StartsWith("start {"));
    // The encoded part decodes to "../", which would lead out of the served folder.
    EXPECT_EQ(load(withFiles.url("/files/%2e%2e%2fdataplay.json")), "start fail");
    // The port is already taken by the fixture's service, and a service that could not bind
    // reports port 0.
    EXPECT_EQ(LocalService(service.port()).port(), 0);
}

}  // namespace
