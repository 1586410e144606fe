// The utilities that make or adjust nodes.

#include "Base/MySprite.h"
#include "Base/Util.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

Texture* burstTexture(Pic picture) {
    // Only ids above `Pic::None` name a picture to load as it is; the rest choose between the two
    // built-in particles.
    if (picture > Pic::None) return MySprite::getTexttureCacle(picture);
    return MySprite::getTexttureCacle(picture == Pic::None ? Pic::ParticleStar : Pic::ParticleFlame);
}

}  // namespace

Vec2 Util::getRescaleCapinset(bool shrink) {
    const auto [x, y] = director().viewScale();
    // With a view scale of {1, 1.25}, shrinking gives {1, 0.8}, so both axes end at 1. Widening
    // gives {1.25, 1}, so both end at 1.25. Equal scales give {1, 1} either way.
    return (x < y) == shrink ? Vec2(1, x / y) : Vec2(y / x, 1);
}

std::vector<SpriteFrame> Util::getlistFrame(Pic sheet, int rows, int columns, int frameWidth,
                                            int frameHeight) {
    Texture* texture = MySprite::getTexttureCacle(sheet);
    std::vector<SpriteFrame> frames;
    for (int row = 0; row < rows; ++row) {
        // The frames share one texture, and the frame at a row and column has the index row *
        // columns + column. In a sheet of four columns, row 1 and column 2 make frame 6.
        for (int column = 0; column < columns; ++column)
            frames.push_back({texture, {frameWidth * column, frameHeight * row, frameWidth, frameHeight}});
    }
    return frames;
}

std::vector<SpriteFrame> Util::getlistFrame1(Pic sheet, int rows, int columns, int sheetWidth,
                                             int sheetHeight) {
    // Guards the divisions below against zero.
    if (rows <= 0 || columns <= 0) return {};
    // Whole-number division drops a remainder: a sheet 1000 wide in 3 columns gives frames of 333
    // and leaves the last pixel out.
    return getlistFrame(sheet, rows, columns, sheetWidth / columns, sheetHeight / rows);
}

Node* Util::createCircleImage(Sprite* sprite, float radius) {
    const Size box{2 * radius, 2 * radius};
    auto* stencil = make<DrawNode>();
    stencil->fillCircle(box.centre(), radius, colors::kWhite);

    auto* circle = make<ClippingNode>(stencil);
    circle->setAnchor(anchor::kCentre);
    circle->setSize(box);
    // The longer side is made to match the diameter: a 200 by 100 sprite in a radius of 50 is
    // scaled by 0.5, to 100 by 50, and so does not fill the circle. This replaces any scale the
    // sprite had, and an empty sprite is left as it is.
    if (const float longest = std::max(sprite->width(), sprite->height()); longest > 0)
        sprite->setScale(box.width / longest);
    circle->add(sprite, box.centre());
    return circle;
}

Node* Util::createCircleImage(const std::string& path, float radius) {
    return createCircleImage(make<Sprite>(textures().load(path)), radius);
}

void Util::setBreakLabel(Label* label) {
    // The choice rests on the text the label holds now, so call this after the text is set.
    label->setBreaksAnywhere(label->text().find(' ') == std::string::npos);
}

ColorF Util::RGB24F(int r, int g, int b, int a) {
    // Maps 0 to 255 onto 0 to 1.
    const auto share = [](int channel) { return static_cast<float>(channel) / 255; };
    return {share(r), share(g), share(b), share(a)};
}

ParticleSystem* Util::createAniadd(Pic picture) {
    // The gold of the start colour with no alpha, so particles fade out without changing hue.
    constexpr ColorF kClearGold{1, 0.9F, 0.05F, 0};
    // At 80 a second for 1.7 seconds it emits about 136 particles, well within the capacity of
    // 250.
    auto* burst = make<ParticleSystem>(ParticleConfig{
        .capacity = 250,
        .duration = 1.7F,
        .emissionRate = 80,
        .angle = {90, 360},
        .speed = {30, 10},
        .life = {3, 2},
        .startSize = {20, 0},
        .endSpin = {0, 200},
        .startColor = {{1, 0.9F, 0.05F, 0.9F}, {1, 0.9F, 0.05F, 1}},
        .endColor = {kClearGold, kClearGold},
        .texture = burstTexture(picture),
        .blend = Blend::Additive,
    });
    burst->setColor({234, 250, 60});
    return burst;
}
