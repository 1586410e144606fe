/*
 * Drives the image loader inside a launched game, with a local HTTP service handing out generated
 * pictures. Each picture's width is also its path, so one number links the request the service
 * saw, the cached file and the size the sprite ends up with. Requests are made on the test's own
 * thread, and the tests then wait for a visible result instead of sleeping. The service belongs to
 * the fixture, so its request log outlives a stop and relaunch of the game.
 */
#include "FBHelper/ImageLoader.h"

#include "Base/MySprite.h"
#include "Base/Util.h"
#include "Base/base64.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "support/GameTest.h"
#include "support/RawServer.h"
#include "tools/localservice/LocalService.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Size kTarget{80, 80};

class ImageLoaderTest : public GameTest {
protected:
    void SetUp() override { game.launch(); }

    // The drawing goes through a file because the PNG encoder writes to a path. Each call
    // overwrites the same file, so the bytes are read back at once.
    static std::string png(int width) {
        const std::string path = files().writablePath() + "drawn.png";
        Image::filled(width, 50, colors::kRed).savePng(path);
        return files().read(path);
    }

    /// The address of a picture that is told from the others by its width.
    std::string picture(int width) {
        const std::string path = "/" + std::to_string(width);
        service.serve(path, png(width));
        return service.url(path);
    }

    Sprite* addSprite() { return game.app().add(make<Sprite>(), {}); }

    static void request(const std::string& url, Sprite* sprite, TYPE_SCALE mode = TYPE_SCALE::Fit) {
        ImageLoader::loadImage(url, sprite, kTarget, mode);
    }

    // The height is 50 for every generated picture, so the width alone identifies it. The size
    // compared is the picture's own, before any scaling.
    void waitUntilShown(const Sprite* sprite, int width) {
        game.waitForThreads([=] { return sprite->size() == Size(width, 50); });
    }

    /// The queue is strictly one at a time, so once a later request is shown those before it are done with.
    void drain(const std::string& lastUrl) {
        // Waiting requests are taken newest first, so a marker queued at once would overtake the
        // older ones. Waiting for the cache file of the request that is served last prevents that,
        // so callers must pass that address and not the one they asked for last.
        game.waitForThreads([&] { return files().exists(ImageCacheFile(lastUrl)); });
        Sprite* marker = addSprite();
        request(picture(7), marker);
        waitUntilShown(marker, 7);
    }

    LocalService service;
};

TEST_F(ImageLoaderTest, APictureIsDownloadedOnceAndScaledByItsMode) {
    const std::string url = picture(100);
    // The picture is 100 by 50 and the target 80 by 80, so the two ratios are 80/100 = 0.8 and
    // 80/50 = 1.6. Fit takes the smaller for both axes, Fill the larger, and a mode outside the
    // enumeration behaves like Fill.
    const std::pair<TYPE_SCALE, Vec2> cases[] = {{TYPE_SCALE::Stretch, {0.8, 1.6}},
                                                 {TYPE_SCALE::Fit, {0.8, 0.8}},
                                                 {TYPE_SCALE::Fill, {1.6, 1.6}},
                                                 {TYPE_SCALE{9}, {1.6, 1.6}}};
    for (const auto& [mode, scale] : cases) {
        Sprite* sprite = addSprite();
        request(url, sprite, mode);
        waitUntilShown(sprite, 100);
        EXPECT_EQ(sprite->scale(), scale);
        // A new run has to find the picture in what an earlier one left behind, which is why four
        // cases add up to a single request.
        game.stop();
        game.launch();
    }
    EXPECT_THAT(service.requests(), ElementsAre("/100"));
}

TEST_F(ImageLoaderTest, TheNewestWaitingRequestGoesFirst) {
    // Picture 10 starts at once as the queue is empty, and the other three wait behind it. Picture
    // 11 is the oldest of those and so comes last, which makes its sprite the one to wait for.
    Sprite* oldestWaiting = addSprite();
    request(picture(10), addSprite());
    request(picture(11), oldestWaiting);
    request(picture(12), addSprite());
    request(picture(13), addSprite());
    waitUntilShown(oldestWaiting, 11);
    EXPECT_THAT(service.requests(), ElementsAre("/10", "/13", "/12", "/11"));
}

TEST_F(ImageLoaderTest, OnlyTheLastRequestForANodeReachesIt) {
    Sprite* row = addSprite();
    request(picture(10), row);
    request(picture(11), row);
    request(picture(12), row);
    // The order of service is 10, 12, 11: the replaced request for 11 is still downloaded and
    // cached, but must not touch the row.
    drain(picture(11));
    waitUntilShown(row, 12);

    // A recycled row whose next picture is in the cache, while its last one is still on the way.
    request(picture(20), row);
    request(picture(10), row);
    drain(picture(20));
    waitUntilShown(row, 10);
    // Showing picture 20 on a second sprite proves that it did arrive, so the row's width of 10 is
    // not just a matter of timing.
    Sprite* other = addSprite();
    request(picture(20), other);
    waitUntilShown(other, 20);
    EXPECT_EQ(row->width(), 10);
}

TEST_F(ImageLoaderTest, ANodeThatLeftTheSceneGetsNothingEvenIfItComesBack) {
    Sprite* row = addSprite();
    bool done = false;
    ImageLoader::loadImage(picture(10), row, kTarget, Pic::None, TYPE_SCALE::Fit, {}, {},
                           [&](Node*, Sprite*) { done = true; });
    // Leaving the scene cancels the request for good. Being back under the same parent before the
    // answer arrives does not revive it, although the picture is still downloaded and cached.
    row->removeFromParent();
    game.app().addChild(row);
    drain(picture(10));
    EXPECT_FALSE(done);
    EXPECT_EQ(row->width(), 0);
}

TEST_F(ImageLoaderTest, WhatDoesNotDecodeIsNotCachedAndThePlaceholderStays) {
    const std::string whole = png(100);
    service.serve("/page", "<html>");
    // Half a PNG still begins with a valid signature, so looking at the first bytes would not be
    // enough to reject it.
    service.serve("/half", whole.substr(0, whole.size() / 2));
    for (const char* path : {"/page", "/half", "/missing"}) {
        Sprite* sprite = addSprite();
        bool failed = false;
        ImageLoader::loadImage(service.url(path), sprite, kTarget, Pic::DefaultAvatar, TYPE_SCALE::Fit, {},
                               [&] { failed = true; });
        game.waitForThreads([&] { return failed; });
        EXPECT_FALSE(files().exists(ImageCacheFile(service.url(path)))) << path;
        EXPECT_EQ(sprite->frame().texture.get(), MySprite::getTexttureCacle(Pic::DefaultAvatar));
    }
}

TEST_F(ImageLoaderTest, ACircleShowsThePictureOnItsSprite) {
    Node* circle = game.app().add(Util::createCircleImage(MySprite::create(Pic::DefaultAvatar), 25), {});
    const auto* sprite = dynamic_cast<Sprite*>(circle->children().front().get());
    ImageLoader::loadCircleImage(picture(100), circle, 25);
    waitUntilShown(sprite, 100);
    // The picture is fitted into a square of twice the 25 passed in: 50/100 = 0.5 is smaller than
    // 50/50 = 1, so both axes get 0.5.
    EXPECT_EQ(sprite->scale(), Vec2(0.5, 0.5));
}

TEST_F(ImageLoaderTest, TheListOfPicturesUsedLastLetsGoOfTheCachedOnes) {
    // One of the question marks ends a group of three bytes, which base64 writes as "/".
    const std::string url = "http://a.invalid/p???";
    ASSERT_THAT(base64_encode(url.data(), url.size()), HasSubstr("/"));
    textures().add(ImageCacheFile(url), Image::filled(2, 2, colors::kRed));
    game.app().addListRemove(1, url);
    game.app().clearListRemove();
    EXPECT_EQ(textures().find(ImageCacheFile(url)), nullptr);
}

TEST_F(ImageLoaderTest, TheGameStopsWithPicturesStillQueued) {
    const RawServer mute("", RawServer::Then::Stall);
    request(mute.url(), addSprite());
    request(picture(10), addSprite());
    // Once the silent server has the first request, the second is certain to be waiting behind it,
    // so the stop meets one transfer under way and one not begun.
    game.waitForThreads([&] { return mute.requests() == 1; });
    game.stop();
    EXPECT_THAT(service.requests(), IsEmpty());
}

}  // namespace
