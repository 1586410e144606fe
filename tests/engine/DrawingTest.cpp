/*
 * Builds small scenes, renders them with shoot and reads back pixels, draw calls and the share of
 * the screen that was filled. The later tests follow pictures from encoded bytes through decoding
 * on other threads and uploading to being let go. Since decoding there runs beside the test, they
 * wait in bounded loops that keep frames or steps going where the engine needs them to make
 * progress. Scenes persist between shots within a test, so a test that draws several cases clears
 * the scene first.
 */
#include <SDL_image.h>

#include <atomic>
#include <thread>

#include "engine/Stage.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

using namespace colors;
using DrawingTest = Stage;

/// Red, green on top; blue, yellow below.
Image quarters(int side) {
    Image image = Image::filled(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Image rows count from the top, while the stage's y grows upward, so the rows with
            // small y end up high on the screen.
            image.at(x, y) = y < side / 2 ? (x < side / 2 ? kRed : kGreen) : (x < side / 2 ? kBlue : kYellow);
        }
    }
    return image;
}

// Each call makes a new texture. Sprites that are meant to share a sheet must be given the same
// frame, not two frames of equal content.
SpriteFrame quartersFrame(int side) {
    return SpriteFrame::whole(make<Texture>(quarters(side)));
}

Node* block(Color color, Size size = {20, 20}) {
    return make<ColorLayer>(color, size);
}

TEST_F(DrawingTest, YGrowsUpwardRotationIsClockwiseAndChildrenCountFromTheCorner) {
    auto* sprite = scene()->add(make<Sprite>(quartersFrame(40)), {50, 50});
    // The child sits at the sprite's lower left corner, which is 30, 30 on the screen, and covers
    // 30 to 34.
    sprite->add(block(kWhite, {4, 4}), {0, 0});
    shoot();
    EXPECT_EQ(pixel(40, 60), kRed);
    EXPECT_EQ(pixel(60, 40), kYellow);
    EXPECT_EQ(pixel(31, 31), kWhite);
    EXPECT_EQ(pixel(29, 50), kBlack);

    // A quarter turn clockwise takes the lower left corner to the upper left, so the child moves
    // to about 31, 68 and the red quarter goes to the upper right.
    sprite->setRotation(90);
    shoot();
    EXPECT_EQ(pixel(60, 60), kRed);
    EXPECT_EQ(pixel(31, 68), kWhite);

    sprite->setRotation(0);
    // Flipping mirrors only the sprite's own picture: green takes red's place, while the child
    // stays at its corner.
    sprite->setFlippedX(true);
    shoot();
    EXPECT_EQ(pixel(40, 60), kGreen);
    EXPECT_EQ(pixel(31, 31), kWhite);
}

TEST_F(DrawingTest, ALayerIsPlacedByItsCornerButScalesAboutItsAnchor) {
    // Unscaled, the layer covers 10 to 50. Halved about its middle at 30 it covers 20 to 40, where
    // scaling about the corner would have given 10 to 30.
    scene()->add(block(kRed, {40, 40}), {10, 10})->setScale(0.5F);
    shoot();
    EXPECT_EQ(pixel(20, 20), kRed);
    EXPECT_EQ(pixel(39, 39), kRed);
    EXPECT_EQ(pixel(19, 19), kBlack);
    EXPECT_EQ(make<Layer>()->size(), kSize);
}

TEST_F(DrawingTest, OrderGoesByZThenArrivalAndTintStaysWithItsNodeUnlessPassedOn) {
    Node* parent = scene()->add(block(kRed), {0, 0});
    // A negative z puts the blue child behind its own parent, so it shows only where it sticks
    // out, from x 20 to 30. Green and yellow share a z, and the later one covers the earlier.
    parent->add(block(kBlue), {10, 0}, -1);
    parent->add(block(kGreen), {0, 10});
    parent->add(block(kYellow), {0, 20});
    shoot();
    EXPECT_EQ(pixel(15, 5), kRed);
    EXPECT_EQ(pixel(25, 5), kBlue);
    EXPECT_EQ(pixel(5, 15), kGreen);
    EXPECT_EQ(pixel(5, 25), kYellow);

    // The parent's opacity alone leaves the children visible; they fade with it only after it is
    // told to pass its tint on.
    parent->setOpacity(0);
    shoot();
    EXPECT_EQ(pixel(5, 25), kYellow);
    parent->setTintsChildren(true);
    shoot();
    EXPECT_EQ(pixel(5, 25), kBlack);
}

TEST_F(DrawingTest, AFrameOfASheetDoesNotBleedHoweverLargeItIsDrawn) {
    // The frame is the sheet's green quarter, two texels wide and enlarged to fill the screen.
    // Filtering at its edges would mix in the red and yellow neighbours unless sampling stays
    // within the frame, so each pixel has to be exactly green.
    scene()->add(make<Sprite>(SpriteFrame{quartersFrame(4).texture, {2, 0, 2, 2}}), {50, 50})->setScale(50);
    for (const Color color : shoot().pixels) ASSERT_EQ(color, kGreen);
}

TEST_F(DrawingTest, TranslucentAndAddedColoursBlend) {
    scene()->add(block(kBlue, kSize), {0, 0});
    scene()->add(block(kRed.withAlpha(128)), {0, 0});
    scene()->add(make<Sprite>(quartersFrame(20)), {50, 50})->setBlend(Blend::Additive);
    shoot();
    // Red at 128 of 255 leaves 127 of the blue beneath it; one level of rounding is allowed either
    // way.
    EXPECT_NEAR(pixel(5, 5).r, 128, 1);
    EXPECT_NEAR(pixel(5, 5).b, 127, 1);
    // Added to the blue screen, the sprite's red quarter gives full red and full blue, with
    // nothing taken from what lay below.
    EXPECT_EQ(pixel(45, 55), (Color{255, 0, 255}));
}

TEST_F(DrawingTest, ANineSliceKeepsItsCapsUntilItIsSmallerThanThey) {
    // The stretched middle lies wholly in the yellow quarter.
    auto* panel = scene()->add(make<NineSlice>(quartersFrame(20), Rect{12, 12, 4, 4}), {50, 50});
    // The left and top caps are 12 texels and keep their size, so the 10 texels of red still end
    // at x 10 and y 90 on a panel of 100.
    panel->setSize(kSize);
    shoot();
    EXPECT_EQ(pixel(9, 90), kRed);
    EXPECT_EQ(pixel(10, 89), kYellow);

    // The caps need 12 + 4 = 16 units each way and get 8, so they have to shrink. The panel then
    // covers 46 to 54, and both red and yellow must still show within it.
    panel->setSize({8, 8});
    shoot();
    EXPECT_EQ(pixel(47, 52), kRed);
    EXPECT_EQ(pixel(52, 47), kYellow);
    EXPECT_EQ(pixel(45, 54), kBlack);
}

TEST_F(DrawingTest, ProgressTimersShowTheirShare) {
    using Fill = ProgressTimer::Fill;
    // Corners are listed upper left, upper right, lower left, lower right, and black means not
    // filled. The round fills start at the top middle: three quarters clockwise leave out only the
    // upper left, and one quarter anticlockwise fills just that one. A percentage of 900 counts as
    // full.
    const struct {
        Fill fill;
        float percentage;
        std::array<Color, 4> corners;
    } cases[] = {
        {Fill::Rightward, 50, {kRed, kBlack, kBlue, kBlack}},
        {Fill::Leftward, 50, {kBlack, kGreen, kBlack, kYellow}},
        {Fill::Upward, 50, {kBlack, kBlack, kBlue, kYellow}},
        {Fill::Clockwise, 75, {kBlack, kGreen, kBlue, kYellow}},
        {Fill::Anticlockwise, 25, {kRed, kBlack, kBlack, kBlack}},
        {Fill::Rightward, 900, {kRed, kGreen, kBlue, kYellow}},
    };
    for (const auto& [fill, percentage, corners] : cases) {
        scene()->removeAllChildren();
        scene()->add(make<ProgressTimer>(quartersFrame(100), fill), {50, 50})->setPercentage(percentage);
        shoot();
        EXPECT_EQ((std::array{pixel(3, 95), pixel(95, 96), pixel(3, 4), pixel(95, 3)}), corners);
    }
}

TEST_F(DrawingTest, StencilsClipNestAndLeaveNothingBehind) {
    auto* circle = make<DrawNode>();
    circle->fillCircle({50, 50}, 30, kWhite);
    auto* outer = scene()->add(make<ClippingNode>(circle), {0, 0});
    outer->addChild(block(kRed, kSize));
    // The inner clip admits the left half, but only within the outer circle: 25, 25 is in that
    // half, yet about 35 from the centre and so beyond the radius of 30.
    outer->add(make<ClippingNode>(block(kWhite, {50, 100})), {0, 0})->addChild(block(kGreen, kSize));
    // A clip beside the first, at a corner the circle never reached, shows its content only if the
    // earlier clips no longer restrict it.
    scene()->add(make<ClippingNode>(block(kWhite, {5, 5})), {0, 0})->addChild(block(kBlue, kSize));
    shoot();
    EXPECT_EQ(pixel(60, 50), kRed);
    EXPECT_EQ(pixel(40, 50), kGreen);
    EXPECT_EQ(pixel(25, 25), kBlack);
    EXPECT_EQ(pixel(2, 2), kBlue);

    // Within a clip, one that has ended leaves the outer clip whole, inside its shape and around it, and a
    // clip after it lets through only its own shape.
    scene()->removeAllChildren();
    // Positions below count from this node's corner at 10, 10: the dot's centre lands at 50, 50,
    // the green block covers y 10 to 50, and the last circle is centred at 50, 90, where the outer
    // clip cuts off its upper half.
    auto* whole = scene()->add(make<ClippingNode>(block(kWhite, {80, 80})), {10, 10});
    auto* dot = make<DrawNode>();
    dot->fillCircle({40, 40}, 20, kWhite);
    whole->add(make<ClippingNode>(dot), {0, 0})->addChild(block(kRed, kSize));
    whole->addChild(block(kGreen, {80, 40}));
    auto* corner = make<DrawNode>();
    corner->fillCircle({40, 40}, 10, kWhite);
    whole->add(make<ClippingNode>(corner), {0, 40})->addChild(block(kBlue, kSize));
    shoot();
    EXPECT_EQ(pixel(50, 40), kGreen) << "inside the ended clip's shape";
    EXPECT_EQ(pixel(33, 33), kGreen) << "inside its box, outside its shape";
    EXPECT_EQ(pixel(50, 60), kRed) << "the ended clip, where nothing was drawn over it";
    EXPECT_EQ(pixel(50, 85), kBlue);
    EXPECT_EQ(pixel(50, 65), kRed) << "the last clip lets through only its own circle";
}

TEST_F(DrawingTest, SpritesOfOneSheetShareADrawCallAndWhatIsOffScreenCostsNone) {
    const SpriteFrame sheet = quartersFrame(10);
    for (int i = 0; i < 50; ++i) {
        scene()->add(make<Sprite>(sheet), {i, i});
        // These lie above the screen and have a texture each, so drawing any of them would add a
        // call and break up the run of the shared sheet.
        scene()->add(make<Sprite>(quartersFrame(10)), {i, 200});
    }
    shoot();
    EXPECT_EQ(engine().renderer()->drawCalls(), 1);
}

TEST_F(DrawingTest, APictureDrawnAgainLaterJoinsItsFirstCallUnlessWhatLiesBetweenMeetsIt) {
    const SpriteFrame sheet = quartersFrame(20);
    const SpriteFrame white = SpriteFrame::whole(make<Texture>(Image::filled(20, 20, kWhite)));
    // The three squares lie apart, at x 5 to 25, 35 to 55 and 65 to 85. The third can therefore be
    // drawn along with the first, before the white one, without changing the picture.
    scene()->add(make<Sprite>(sheet), {15, 15});
    scene()->add(make<Sprite>(white), {45, 15});
    scene()->add(make<Sprite>(sheet), {75, 15});
    shoot();
    EXPECT_EQ(engine().renderer()->drawCalls(), 2);
    EXPECT_EQ(pixel(80, 20), kGreen);

    // The last sheet lies over the white one drawn before it, so it is drawn after it.
    scene()->add(make<Sprite>(white), {15, 60});
    scene()->add(make<Sprite>(sheet), {25, 60});
    shoot();
    EXPECT_EQ(engine().renderer()->drawCalls(), 3);
    EXPECT_EQ(pixel(20, 65), kRed);
    EXPECT_EQ(pixel(10, 65), kWhite);

    // Inside a stencil the state differs, and the stencil's shape meets what follows it.
    scene()->add(make<ClippingNode>(block(kWhite, {30, 30})), {60, 60})->add(make<Sprite>(sheet), {15, 15});
    scene()->add(make<Sprite>(sheet), {80, 80});
    shoot();
    EXPECT_EQ(pixel(78, 72), kBlue) << "over the one inside";
    EXPECT_EQ(pixel(88, 88), kGreen) << "outside the stencil too";
    EXPECT_EQ(pixel(67, 67), kBlue);
}

TEST_F(DrawingTest, EachFrameSentCountsTheScreensItCoversAndOfThemWhatIsBlended) {
    // Fill is measured in whole screens, so two full layers make 2. The blended part is included
    // in the total, not added to it.
    struct Case {
        const char* name;
        std::function<void()> build;
        double screens;
        double blended;
    };
    const Case cases[] = {
        {"an opaque screen",
         [&] {
             scene()->add(block(kRed, kSize), {0, 0});
         },
         1, 0},
        {"a veil over it",
         [&] {
             scene()->add(block(kRed, kSize), {0, 0});
             scene()->add(block(kBlack.withAlpha(100), kSize), {0, 0});
         },
         2, 1},
        {"only what is on screen",
         [&] {
             // Half of this layer hangs over the right edge, so 20 of the screen's 100 columns are
             // filled.
             scene()->add(block(kRed, {40, 100}), {80, 0});
         },
         0.2, 0},
        {"a square on its corner",
         [&] {
             // The turned square counts by its true area, 20 * 20 of 10,000 pixels or 0.04. The
             // upright box around it would come to about 0.08.
             auto* turned = scene()->add(make<Sprite>(quartersFrame(20)), {50, 50});
             turned->setRotation(45);
             turned->setOpacity(128);
         },
         0.04, 0.04},
        {"a turned square cut by the edge, of a picture not known to be opaque",
         [&] {
             scene()->add(make<Sprite>(quartersFrame(20)), {0, 50})->setRotation(45);
         },
         0.02, 0.02},
        // Its content counts whole, since the stencil is tested for each of its pixels; the box that lowers
        // the shape again reaches a pixel beyond it, here on the two sides within the screen.
        {"a stencil's shape, which writes no colour",
         [&] {
             scene()->add(make<ClippingNode>(block(kWhite, {50, 50})), {0, 0})->addChild(block(kBlue, kSize));
         },
         0.25 + 1 + 0.51 * 0.51, 0},
    };
    for (const Case& each : cases) {
        // The scene has to be emptied between cases, or the earlier layers would be counted again.
        scene()->removeAllChildren();
        each.build();
        shoot();
        const FrameFill fill = engine().renderer()->sentFill();
        EXPECT_NEAR(fill.screens, each.screens, 1e-4) << each.name;
        EXPECT_NEAR(fill.blended, each.blended, 1e-4) << each.name;
    }
}

/// A picture read from a file, as the game's are, so that what each part of it covers is known.
Texture* fromFile(const Image& image, const std::string& name) {
    // The file has to be saved before the load, and each picture needs a name of its own because
    // loading a known name gives the texture already held. Preparing comes before the first frame,
    // so the renderer has the picture's details when it first sends it.
    EXPECT_TRUE(image.savePng(files().fullPath(name)));
    Texture* texture = textures().load(name);
    texture->prepare();
    return texture;
}

TEST_F(DrawingTest, WhatAnOpaquePictureHidesAndWhatAPictureLeavesClearAreNeitherSentNorCounted) {
    // Blue and opaque but for a clear rim, of which filtering reaches none in the middle's frame.
    Image panel = Image::filled(48, 48);
    // The blue runs from texel 7 to 41 and the frame used below from 8 to 40. That leaves an
    // opaque texel around the frame for filtering to reach into.
    for (int y = 7; y < 41; ++y) std::fill_n(&panel.at(7, y), 34, kBlue);
    // Half-covering green on the right, clear on the left.
    Image half = Image::filled(40, 40);
    // Multiplying by 128 scales the colour by the same share as the alpha, so the pixels are
    // stored with their coverage already applied.
    for (int y = 0; y < 40; ++y)
        std::fill_n(&half.at(20, y), 20, kGreen.withAlpha(128) * Color{128, 128, 128, 255});
    Texture* panelPicture = fromFile(panel, "panel.png");
    Texture* halfPicture = fromFile(half, "half.png");
    const auto inSquare = [](int x, int y) { return int{x >= 25 && x < 75 && y >= 25 && y < 75}; };
    struct Case {
        const char* name;
        std::function<void()> build;
        double screens;
        double blended;
        /// Whether a pixel shows the first colour (1) or the second (0), which are found where the pixels
        /// say, or a mix of both where filtering meets an edge in the picture (-1).
        std::function<int(int, int)> first;
        Vec2 firstAt;
        Vec2 secondAt;
    };
    const Case cases[] = {
        {"a veil over a screen, both partly under the opaque middle of a panel drawn later",
         [&] {
             scene()->add(block(kRed, kSize), {0, 0});
             scene()->add(block(kBlack.withAlpha(100), kSize), {0, 0});
             auto* middle = scene()->add(make<Sprite>(SpriteFrame{panelPicture, {8, 8, 32, 32}}), {50, 50});
             // Scaled to 50 by 50, the panel hides a quarter of the screen. The red and the veil
             // each send only the other 0.75, the panel adds its 0.25, and of all this only the
             // veil is blended.
             middle->setScale(50.0F / 32);
         },
         0.75 + 0.75 + 0.25,
         0.75,
         inSquare,
         {50, 50},
         {10, 10}},
        {"a picture clear on its left",
         [&] {
             // Enlarged to the whole screen, the covering half alone would be 0.5. The cut keeps a
             // further 0.1 on the clear side, worth 4 of the picture's 40 columns.
             scene()->add(make<Sprite>(halfPicture), {50, 50})->setScale(2.5F);
         },
         0.6,
         0.6,
         [](int x, int /*y*/) { return x == 49 || x == 50 ? -1 : int{x < 50}; },
         {10, 50},
         {75, 50}},
        // Its shape marks the stencil wherever it lies, clear or not.
        {"a stencil's shape with a clear half",
         [&] {
             // Marking the shape fills one screen, and its content and the box that lowers the
             // shape again fill one each. Were the shape cut to its covering half, the content
             // would be missing on the left.
             auto* shape = make<Sprite>(halfPicture);
             shape->setScale(2.5F);
             shape->setPosition({50, 50});
             scene()->add(make<ClippingNode>(shape), {0, 0})->addChild(block(kBlue, kSize));
         },
         1 + 2,
         0,
         [](int /*x*/, int /*y*/) { return 1; },
         {10, 50},
         {10, 50}},
    };
    for (const Case& each : cases) {
        scene()->removeAllChildren();
        each.build();
        shoot();
        const FrameFill fill = engine().renderer()->sentFill();
        EXPECT_NEAR(fill.screens, each.screens, 1e-4) << each.name;
        EXPECT_NEAR(fill.blended, each.blended, 1e-4) << each.name;
        // And it looks as it would whole: two colours, meeting where the pictures' edges lie.
        const Color first = pixel(static_cast<int>(each.firstAt.x), static_cast<int>(each.firstAt.y));
        const Color second = pixel(static_cast<int>(each.secondAt.x), static_cast<int>(each.secondAt.y));
        // Mismatches are counted and checked once, so a wrong picture gives one failure and not
        // thousands. Pixels marked -1 are skipped.
        int wrong = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const int shows = each.first(x, y);
                if (shows >= 0) wrong += pixel(x, y) != (shows == 1 ? first : second);
            }
        }
        EXPECT_EQ(wrong, 0) << each.name;
    }
    // This reads the frame the last case left behind, so the stencil case has to stay last in the
    // list.
    EXPECT_EQ(pixel(50, 50), kBlue) << "through the stencil's clear half";
}

TEST_F(DrawingTest, APictureClearInPartsIsCutAsItShowsFrameAfterFrameAndSoIsAnotherInItsPlace) {
    // Green and half covering on one side, clear on the other, decoded from a file's bytes as the game's
    // pictures are.
    const auto halfGreen = [](bool onTheRight) {
        Image half = Image::filled(40, 40);
        for (int y = 0; y < 40; ++y)
            std::fill_n(&half.at(onTheRight ? 20 : 0, y), 20,
                        kGreen.withAlpha(128) * Color{128, 128, 128, 255});
        EXPECT_TRUE(half.savePng(files().fullPath("half.png")));
        const std::string bytes = files().read("half.png");
        // Both pictures go through the same file name, so each texture is made straight from the
        // bytes just read. Loading by name would hand back the first picture for the second.
        Ref<Texture> picture = make<Texture>(*Image::measure(bytes), bytes);
        picture->prepare();
        return picture;
    };
    const Ref<Texture> pictures[] = {halfGreen(true), halfGreen(false)};
    auto* sprite = scene()->add(make<Sprite>(pictures[0]), {50, 50});
    sprite->setScale(2.5F);
    // Each picture in turn over the same corners, a few frames each.
    for (const int shown : {0, 0, 1, 1, 0}) {
        // Size, position and scale stay the same, so only the texture tells the renderer that the
        // cut has changed. Repeating a picture tries a cut that is reused, and returning to the
        // first tries one that was replaced.
        sprite->setTexture(pictures[shown]);
        shoot();
        EXPECT_NEAR(engine().renderer()->sentFill().screens, 0.6, 1e-4) << shown;
        const Color left = pixel(10, 50);
        const Color right = pixel(90, 50);
        EXPECT_EQ(shown == 0 ? left : right, kBlack) << shown;
        EXPECT_NE(shown == 0 ? right : left, kBlack) << shown;
    }
}

TEST_F(DrawingTest, AHollowSpriteLooksAsTheWholeOneForTheFillOfItsRim) {
    // A frame of quarters around a clear middle, drawn larger than it is.
    Image ring = quarters(20);
    for (int y = 5; y < 15; ++y) std::fill_n(&ring.at(5, y), 10, Color{0, 0, 0, 0});
    // Draws the same ring alone on the stage, whole or hollow, and returns its pixels with the
    // fill they took, so that both can be compared.
    const auto drawn = [&](bool hollow) {
        scene()->removeAllChildren();
        auto* sprite = scene()->add(make<Sprite>(make<Texture>(ring)), {50, 50});
        sprite->setScale(4);
        // A texel inside the clear middle, which filtering reaches no further than.
        if (hollow) sprite->setHollow({6, 6, 8, 8});
        const Image shot = shoot();
        return std::pair{shot.pixels, engine().renderer()->sentFill().screens};
    };
    const auto [whole, wholeFill] = drawn(false);
    const auto [hollow, hollowFill] = drawn(true);
    ASSERT_EQ(whole.size(), hollow.size());
    int most = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Compares the red, green and blue of each pixel and keeps the largest difference.
        for (const auto channel : {&Color::r, &Color::g, &Color::b})
            most = std::max(most, std::abs(whole[i].*channel - hollow[i].*channel));
    }
    EXPECT_LE(most, 1) << "filtering may round a level either way where the bands meet";
    EXPECT_NEAR(wholeFill, 0.64, 1e-4);
    // The ring fills 80 by 80 pixels, or 0.64 of the screen. The hole of 8 texels at scale 4 is 32
    // by 32 and saves 0.1024.
    EXPECT_NEAR(hollowFill, 0.64 - 0.1024, 1e-4);
}

TEST_F(DrawingTest, APictureAskedForAheadKeepsItsPixelsThoughAFrameWantedItFirst) {
    ASSERT_TRUE(quarters(40).savePng(files().fullPath("ahead.png")));
    ASSERT_TRUE(quarters(40).savePng(files().fullPath("drawn.png")));
    Texture* ahead = textures().load("ahead.png");
    Texture* drawn = textures().load("drawn.png");
    // Only this picture is asked for; the other goes through the same frames without a request and
    // serves as the comparison.
    textures().uploadSoon(ahead);
    // Both shown at once, before the one asked for ahead has had time to decode.
    auto* first = scene()->add(make<Sprite>(ahead), {30, 50});
    auto* second = scene()->add(make<Sprite>(drawn), {70, 50});
    shoot();
    EXPECT_EQ(pixel(20, 60), kRed);
    // Gone from the screen for well over a second: only the one that was just drawn lets go.
    first->setY(-400);
    second->setY(-400);
    for (int frame = 0; frame < 90; ++frame) shoot();
    EXPECT_TRUE(ahead->holdsPixels());
    EXPECT_FALSE(drawn->holdsPixels());
}

TEST_F(DrawingTest, APictureIsDecodedWhenAboutToBeShownAndLetGoOnceNoLongerNear) {
    ASSERT_TRUE(quarters(40).savePng(files().fullPath("far.png")));
    Texture* texture = textures().load("far.png");
    auto* sprite = scene()->add(make<Sprite>(texture), {50, 400});
    // Waits for the background decoding while drawing frames, and gives up after 5000 rounds of at
    // least a millisecond each.
    const auto decodedWithin5Seconds = [&] {
        for (int waited = 0; waited < 5000 && !texture->holdsPixels(); ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            shoot();
        }
        return texture->holdsPixels();
    };
    // The pauses give a decoding started by mistake time to finish and be noticed.
    for (int frame = 0; frame < 20; ++frame) {
        shoot();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(texture->holdsPixels()) << "loaded and far from the screen";

    // Just past the edge: a scroll away.
    sprite->setY(130);
    EXPECT_TRUE(decodedWithin5Seconds());
    EXPECT_FALSE(texture->shown());
    EXPECT_EQ(textures().neverShownBytes(), 40U * 40 * sizeof(Color));

    sprite->setY(50);
    shoot();
    EXPECT_TRUE(texture->shown());
    EXPECT_EQ(textures().neverShownBytes(), 0U);
    EXPECT_EQ(pixel(40, 60), kRed);

    // Off screen but near, it stays; far for a second, it lets go, and comes back when it returns.
    sprite->setY(-30);
    for (int frame = 0; frame < 120; ++frame) shoot();
    EXPECT_TRUE(texture->holdsPixels());
    sprite->setY(-400);
    for (int frame = 0; frame < 70; ++frame) shoot();
    EXPECT_FALSE(texture->holdsPixels());
    sprite->setY(50);
    // One frame has to be enough here: a sprite back on screen must show its picture at once, even
    // though its pixels had been let go.
    shoot();
    EXPECT_EQ(pixel(40, 60), kRed);
    EXPECT_EQ(pixel(60, 40), kYellow);
}

TEST_F(DrawingTest, TheDesignSpaceIsStretchedOverTheViewportAndTouchesFollow) {
    // Ten by twenty units stretch over 100 by 100 pixels, so a unit is 10 wide and 5 high, and the
    // block of 5 by 5 covers 50 by 25.
    director().setDesignSize({10, 20});
    scene()->add(block(kRed, {5, 5}), {0, 0});
    shoot();
    EXPECT_EQ(pixel(49, 24), kRed);
    EXPECT_EQ(pixel(49, 25), kBlack);

    director().setViewport({20, 0, 40, 40});
    // Touches are taken relative to the viewport: (40 - 20) / 40 of 10 units and 10 / 40 of 20
    // units both give 5.
    EXPECT_EQ(director().toDesign({40, 10}), Vec2(5, 5));
}

TEST_F(DrawingTest, PicturesLoadOnceAndACutOffFileIsRefused) {
    ASSERT_TRUE(quarters(8).savePng(files().fullPath("whole.png")));
    const std::string bytes = files().read("whole.png");
    // Tries each cut that loses nine bytes or more, down to an empty input. Adding 8 on the left
    // avoids an unsigned subtraction that could wrap.
    for (std::size_t length = 0; length + 8 < bytes.size(); ++length) {
        ASSERT_FALSE(Image::decode(bytes.substr(0, length))) << length;
    }

    std::vector<Texture*> answers;
    // The same path is asked for twice before the first answer, and both requests must get the one
    // texture. A missing file still gets an answer, a null one, or the wait below would run to its
    // limit.
    for (const char* path : {"whole.png", "whole.png", "missing.png"}) {
        textures().loadAsync(path, [&](Texture* texture) { answers.push_back(texture); });
    }
    for (int wait = 0; wait < 10000 && answers.size() < 3; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    ASSERT_NE(textures().find("whole.png"), nullptr);
    EXPECT_EQ(std::ranges::count(answers, textures().load("whole.png")), 2);
    EXPECT_EQ(std::ranges::count(answers, nullptr), 1);
}

TEST_F(DrawingTest, APictureReadOnAnotherThreadComesMeasuredButNotDecodedAndIsReadOnce) {
    ASSERT_TRUE(quarters(8).savePng(files().fullPath("sheet.png")));
    const std::thread::id game = std::this_thread::get_id();
    std::atomic<int> reads = 0;
    std::atomic<bool> readOnTheGameThread = false;
    // Makes a read job that owns a copy of its bytes and notes how often and on which thread it
    // runs. The counters are atomic because the jobs run on another thread, while the answers go
    // into a plain vector and so must arrive on this one.
    const auto reader = [&](std::string bytes) {
        return [&, bytes] {
            ++reads;
            if (std::this_thread::get_id() == game) readOnTheGameThread = true;
            return bytes;
        };
    };
    std::vector<Texture*> answers;
    const auto answer = [&](Texture* texture) { answers.push_back(texture); };
    const std::string png = files().read("sheet.png");
    textures().addEncodedSoon("sheet", reader(png), answer);
    // Asked for again while the first request is pending, the key must not be read a second time,
    // yet both callers are answered.
    textures().addEncodedSoon("sheet", reader(png), answer);
    textures().addEncodedSoon("not a picture", reader("plain words"), answer);
    EXPECT_TRUE(answers.empty()) << "answered before it was read";
    for (int wait = 0; wait < 10000 && answers.size() < 3; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    ASSERT_EQ(answers.size(), 3U);
    Texture* sheet = textures().find("sheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(std::ranges::count(answers, sheet), 2);
    EXPECT_EQ(std::ranges::count(answers, nullptr), 1);
    EXPECT_EQ(reads, 2) << "one read for each key";
    EXPECT_FALSE(readOnTheGameThread);
    EXPECT_EQ(sheet->size(), Size(8, 8));
    EXPECT_FALSE(sheet->holdsPixels() || sheet->decoding()) << "decoded before anything wanted it";

    // One already there is answered at once, and not read again.
    textures().addEncodedSoon("sheet", reader(png), answer);
    EXPECT_EQ(answers.size(), 4U);
    EXPECT_EQ(answers.back(), sheet);
    EXPECT_EQ(reads, 2);
}

// Found by fuzzing: with a chunk that claimed more bytes than were left, the decoder read on from a stale
// buffer and never returned, although the file did hold an end chunk further on.
TEST_F(DrawingTest, APictureWhoseChunksDoNotLeadToItsEndIsRefused) {
    ASSERT_TRUE(quarters(8).savePng(files().fullPath("whole.png")));
    const std::string whole = files().read("whole.png");
    // A PNG starts with an 8-byte signature and a header chunk of 25 bytes: length, type, 13 bytes
    // of data and a checksum.
    constexpr std::size_t kAfterHeader = 33;
    // Inserts only a length and a type, so whatever follows in the file is taken for the new
    // chunk's data.
    const auto withChunk = [&](std::string_view length, std::string_view type) {
        return std::string(whole).insert(kAfterHeader, std::string(length).append(type));
    };
    // The first length is given its size explicitly because it begins with zero bytes, which would
    // otherwise end the string. The second is so near the 32-bit limit that adding the 8 bytes of
    // length and type wraps it round to 0.
    const struct {
        const char* problem;
        std::string bytes;
    } cases[] = {
        {"runs past the end", withChunk(std::string_view("\0\0\x08\x06", 4), "bKGD")},
        {"runs round the length", withChunk("\xFF\xFF\xFF\xF8", "bKGD")},
        {"ends in the end chunk's checksum", whole.substr(0, whole.size() - 1)},
    };
    for (const auto& [problem, bytes] : cases) {
        // Measuring has to refuse these as well, since a texture can be made from the measured
        // size long before anything is decoded.
        EXPECT_FALSE(Image::measure(bytes)) << problem;
        EXPECT_FALSE(Image::decode(bytes)) << problem;
    }
    // The untouched file still decodes, so the refusals above come from the changes.
    EXPECT_TRUE(Image::decode(whole));
}

TEST_F(DrawingTest, APictureFileShowsWhenDrawnAndOneDamagedWithinShowsNothing) {
    ASSERT_TRUE(quarters(40).savePng(files().fullPath("whole.png")));
    const std::string bytes = files().read("whole.png");
    std::string damaged = bytes;
    // The header and the end chunk stay whole, so the file can still be measured and gets a
    // texture of the right size. The damage comes to light only in decoding, and the sprite then
    // draws nothing. The file has to be longer than 80 bytes for this range to be valid.
    std::fill(damaged.begin() + 60, damaged.end() - 20, '\x5a');

    Texture* whole = textures().load("whole.png");
    Texture* broken = textures().addEncoded("damaged.png", damaged);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(whole->size(), Size(40, 40));
    EXPECT_EQ(broken->size(), Size(40, 40));
    scene()->add(make<Sprite>(whole), {25, 50});
    scene()->add(make<Sprite>(broken), {75, 50});
    shoot();
    EXPECT_EQ(pixel(15, 60), kRed);
    EXPECT_EQ(pixel(35, 40), kYellow);
    EXPECT_EQ(pixel(65, 60), kBlack);
    EXPECT_EQ(pixel(85, 40), kBlack);
}

TEST_F(DrawingTest, ATallPictureSentABandAtATimeShowsAsIfSentWhole) {
    Image tall = Image::filled(10, 300);
    for (int y = 0; y < tall.height; ++y) {
        const Color color = y < 100 ? kRed : y < 200 ? kGreen : kBlue;
        std::fill_n(&tall.at(0, y), tall.width, color);
    }
    const auto banded = make<Texture>(tall);
    // Starts at 1 to count the call that finishes, since the loop adds only the unfinished ones.
    // With no time to spend, a call must still send something, or the loop would never end.
    int calls = 1;
    while (!banded->upload(*engine().device(), TimeBudget(std::chrono::microseconds(0)))) ++calls;
    EXPECT_GE(calls, 3) << "each call sends one band";
    EXPECT_TRUE(banded->uploaded());
    for (const auto& [x, texture] : {std::pair{30.F, banded}, {70.F, make<Texture>(tall)}})
        scene()->add(make<Sprite>(texture), {x, 50})->setScale(0.3F);
    shoot();
    // At scale 0.3 the picture covers y 5 to 95. The banded and the whole one are compared row by
    // row, so a band that is missing, shifted or sent twice would show; the outermost rows are
    // left out.
    for (int y = 6; y < 95; ++y) ASSERT_EQ(pixel(30, y), pixel(70, y)) << y;
    EXPECT_EQ(pixel(30, 80), kRed);
    EXPECT_EQ(pixel(30, 20), kBlue);
}

TEST_F(DrawingTest, PicturesDecodedOnManyThreadsAtOnceComeOutAsOneByOne) {
    Image shaded = Image::filled(96, 64);
    for (int y = 0; y < shaded.height; ++y) {
        for (int x = 0; x < shaded.width; ++x)
            shaded.at(x, y) = Color{static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 3), 90,
                                    static_cast<std::uint8_t>(x + y < 40 ? 128 : 255)};
    }
    ASSERT_TRUE(shaded.savePng(files().fullPath("shaded.png")));
    // The surface borrows the image's pixels without copying them, so the image must outlive it,
    // and freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        shaded.pixels.data(), shaded.width, shaded.height, 32, shaded.width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SaveJPG(surface, files().fullPath("shaded.jpg").c_str(), 90), 0);
    SDL_FreeSurface(surface);
    ASSERT_TRUE(quarters(40).savePng(files().fullPath("quarters.png")));

    std::vector<std::string> encoded;
    std::vector<Image> alone;
    for (const char* name : {"shaded.png", "shaded.jpg", "quarters.png"}) {
        encoded.push_back(files().read(name));
        // The reference is a decoding done alone and not the source image, because JPEG does not
        // give back the exact pixels.
        alone.push_back(*Image::decode(encoded.back()));
    }
    constexpr int kThreads = 8;
    constexpr int kRounds = 30;
    std::atomic<int> mismatches = 0;
    std::vector<std::thread> decoders;
    for (int thread = 0; thread < kThreads; ++thread) {
        decoders.emplace_back([&, thread] {
            for (int round = 0; round < kRounds; ++round) {
                // Each thread starts at a different picture from its neighbours and moves on each
                // round, so the two formats are decoded side by side.
                const std::size_t which = (thread + round) % encoded.size();
                const std::optional<Image> image = Image::decode(encoded[which]);
                if (!image || image->pixels != alone[which].pixels || image->opaque != alone[which].opaque)
                    ++mismatches;
            }
        });
    }
    // Joining comes before the check, so the count is final and the shared pictures are still
    // alive while any thread reads them.
    for (std::thread& decoder : decoders) decoder.join();
    EXPECT_EQ(mismatches, 0);
}

TEST_F(DrawingTest, ALoadedPictureIsDecodedOnAnotherThreadWithoutBeingDrawn) {
    ASSERT_TRUE(quarters(40).savePng(files().fullPath("whole.png")));
    Texture* texture = textures().load("whole.png");
    textures().uploadSoon(texture);
    // No frame is drawn while waiting, so the decoding cannot depend on one.
    for (int waited = 0; waited < 5000 && !texture->decoded(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(texture->decoded());
    shoot();
    // Sending does wait for a frame: the single shot above must have emptied the queue although no
    // sprite uses the picture yet.
    EXPECT_EQ(textures().nextUpload(), nullptr) << "the frame sent it";
    scene()->add(make<Sprite>(texture), {50, 50});
    shoot();
    EXPECT_EQ(pixel(40, 60), kRed);
    EXPECT_EQ(pixel(60, 40), kYellow);
}

TEST_F(DrawingTest, APictureStillBeingDecodedAheadIsLetGoOfWhenWhatItWasForIsOver) {
    // Large enough that its decoding is still under way when the battle, say, ends.
    ASSERT_TRUE(quarters(1200).savePng(files().fullPath("ahead.png")));
    Texture* texture = textures().load("ahead.png");
    textures().uploadSoon(texture);
    ASSERT_TRUE(texture->decoding());
    // This has to come while the decoding is running, as the check above makes sure; the result
    // that arrives later must then be dropped.
    textures().letGoOfNeverShown();
    // Long past its decoding: nothing of it is kept, nor sent.
    for (int frame = 0; frame < 500 && !texture->holdsPixels(); ++frame) {
        shoot();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_EQ(textures().neverShownBytes(), 0U);

    // Shown after all, it is decoded again.
    scene()->add(make<Sprite>(texture), {50, 50});
    for (int frame = 0; frame < 5000 && !texture->shown(); ++frame) shoot();
    // The sprite is far larger than the screen, but its quarters still meet at 50, 50, so red lies
    // up and to the left.
    EXPECT_EQ(pixel(40, 60), kRed);
}

// Low memory: what nothing shows goes, a picture or a page of glyphs, and what is shown stays as it was.
TEST_F(DrawingTest, TrimmingLetsGoOfWhatNothingShowsAndLeavesThePictureAsItWas) {
    ASSERT_TRUE(quarters(40).savePng(files().fullPath("shown.png")));
    ASSERT_TRUE(quarters(64).savePng(files().fullPath("gone.png")));
    scene()->add(make<Sprite>(textures().load("shown.png")), {30, 50});
    scene()->add(make<Label>("Tide", CORVATIDE_TEST_FONT, 20), {70, 85});
    Node* gone = scene()->add(make<Sprite>(textures().load("gone.png")), {70, 50});
    // This is the only text at size 30, so removing it leaves its glyphs without a user, while the
    // other label still needs those at 20.
    Node* goneText = scene()->add(make<Label>("Ebb & flow", CORVATIDE_TEST_FONT, 30), {50, 10});
    shoot();
    gone->removeFromParent();
    goneText->removeFromParent();
    step();
    const Image before = shoot();
    // Taken after the nodes are gone and a frame has been drawn, so the drop measured below comes
    // from the trimming and not from their removal.
    const std::size_t held = engine().device()->textureBytes();
    engine().trimMemory();
    const Image after = shoot();
    step();
    // The picture's 64 * 64 pixels are the least that must go; freed glyphs may lower the figure
    // further.
    EXPECT_LE(engine().device()->textureBytes(), held - 64 * 64 * sizeof(Color));
    EXPECT_EQ(textures().find("gone.png"), nullptr);
    EXPECT_NE(textures().find("shown.png"), nullptr);
    EXPECT_TRUE(after.pixels == before.pixels);
}

}  // namespace
}  // namespace engine
