/*
 * Builds the passing visuals of a battle and the looks laid on special pieces, and fetches their
 * assets beforehand. loadAssets collects the small textures and the bomb's skeleton, and prepare
 * uploads the sheets that one kind of blast shows. The looks are added straight to the piece
 * passed in, while a function that returns a node leaves the placing to its caller. The numbers,
 * icons and no-moves sign are not removed here: their callback runs after the fade, and removal is
 * left to it.
 */
#include "Play/BattleEffects.h"

#include "Base/MySprite.h"
#include "Base/Sound.h"
#include "Base/Ui.h"
#include "Play/Board/BrelvinPice.h"
#include "Play/Lightning/StormEfx.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

namespace effects {
namespace {

/// Starts small and faint, rises, and fades after `fadeAt` seconds.
Node* rising(Node* node, Action* movement, float fadeAt, Gone gone) {
    node->setScale(0.2F);
    node->setOpacity(100);
    node->runAction(movement);
    // Runs beside the movement as a separate action. gone gets the node fadeAt + 0.5 seconds after
    // the start, whether or not the movement is over.
    node->runAction(
        act::sequence({act::delay(fadeAt), act::fadeOut(0.5F), act::call([node, gone] { gone(node); })}));
    return node;
}

// Shared by loadAssets and addBombLook, so what is loaded ahead is what a bomb later shows.
constexpr char kAuraData[] = "conf/spine/play/Effect/skeleton.json";
constexpr char kAuraAtlas[] = "conf/spine/play/Effect/image.atlas.txt";
constexpr float kAuraScale = 0.5F;

}  // namespace

std::vector<Ref<RefCounted>> loadAssets(std::function<void(Texture*)> keep) {
    // Those of the specials' looks (the bomb's aura among them), the hits, the orbs, the power-ups and the
    // hints, which are small; and the sheets that wait until something that shows them may go off.
    constexpr Pic kAhead[] = {Pic::ParticleBall, Pic::LaserOverlaySheet, Pic::ColourBomb,
                              Pic::GlowDot,      Pic::HitSplashSheet,    Pic::PowerOrb,
                              Pic::AttackUp,     Pic::GoalBadgeMet,      Pic::HintArrow};
    constexpr Pic kOnDemand[] = {Pic::ExplosionSheet, Pic::BoltSheet};
    std::vector<Ref<RefCounted>> assets;
    for (const Pic picture : kAhead) {
        if (Texture* texture = MySprite::getTexttureCacle(picture)) {
            textures().uploadSoon(texture);
            assets.emplace_back(texture);
        }
    }
    // These are handed to keep and are not in the returned vector, so the caller has to hold on to
    // both.
    for (const Pic picture : kOnDemand) MySprite::getTexttureSoon(picture, keep);
    if (Texture* glitter = sparkle(0).texture) assets.emplace_back(glitter);
    auto* aura = make<Skeleton>();
    aura->load(kAuraData, kAuraAtlas, kAuraScale);
    if (Texture* sheet = aura->sheet()) textures().uploadSoon(sheet);
    assets.emplace_back(aura);
    return assets;
}

void prepare(Blast blast) {
    // Every one of them strikes the rival with a bolt; a bomb and the magic item also burst.
    const bool bursts = blast == Blast::Bomb || blast == Blast::Magic;
    for (const Pic picture : {Pic::BoltSheet, Pic::ExplosionSheet}) {
        if (picture == Pic::ExplosionSheet && !bursts) continue;
        if (Texture* texture = MySprite::getTexttureCacle(picture)) textures().uploadSoon(texture);
    }
}

ParticleConfig sparkle(float seconds) {
    ParticleConfig config = ParticleConfig::load("conf/Particles/SmallSun.plist");
    config.startColor.base = {1, 1, 1, 0.8F};
    config.duration = seconds;
    config.removeWhenFinished = true;
    return config;
}

Node* paintedSparkle(float seconds, int capacity) {
    // Changes its own copy, so other users of sparkle keep the capacity and blend from the plist.
    ParticleConfig config = sparkle(seconds);
    config.capacity = capacity;
    config.blend = Blend::Normal;
    return make<ParticleSystem>(config);
}

void addBombLook(Sprite* piece) {
    auto* aura = ui::addCentred(piece, make<Skeleton>(), {}, -1);
    aura->load(kAuraData, kAuraAtlas, kAuraScale);
    aura->setColor(colors::kRed);
    aura->setAnimation(0, "effect", true);
}

void addLaserLook(Sprite* piece, int kind) {
    const ParticleConfig motes{.capacity = 80,
                               .space = ParticleSpace::Relative,
                               .angle = {360, 360},
                               .speed = {20, 5},
                               .radialAcceleration = {1},
                               .life = {3.1F, 0.9F},
                               .startSize = {15},
                               .endSpin = {10, 10},
                               .startColor = {{1, 0.8F, 0.1F, 1}, {1, 0.8F, 0.1F, 1}},
                               .endColor = {{0.5F, 0.7F, 0.1F, 0.2F}, {1, 1, 0.1F, 0.2F}},
                               .texture = MySprite::getTexttureCacle(Pic::ParticleBall)};
    piece->add(make<ParticleSystem>(motes), {48, 48}, -1);
    // The frame rectangle of the piece's kind is applied to the overlay sheet, so that sheet needs
    // the layout that frameOf describes.
    ui::addCentred(piece, MySprite::create(Pic::LaserOverlaySheet, BrelvinPice::frameOf(kind).rect));
}

void addColourBombLook(Sprite* piece) {
    // Sounds on each call, so rebuilding the look of an existing piece would play it again.
    playSoundEffect(Sfx::Lightning);
    piece->add(makeStorm<StormEfxAni5i>(), {})->initStorm(1);
}

Node* floatingNumber(Number kind, int loss, float delay, Gone gone) {
    constexpr Color kGold{255, 210, 88};
    constexpr Color kRim{255, 253, 240};
    constexpr float kTextSize = 42;
    // Widened before the sign is turned, because negating the lowest int would overflow. A loss of
    // 30 gives "-30", a loss of -20 gives "+20", and 0 gives "0".
    const std::string text = (loss < 0 ? "+" : "") + std::to_string(-std::int64_t{loss});
    Label* label = ui::label(text, kTextSize,
                             {.color = kind == Number::Hp ? colors::kRed : kGold, .outline = colors::kBlack});
    // A pale rim keeps red figures readable on a red boss.
    ui::addCentred(label, ui::label(text, kTextSize), {}, -1)->setOutline(kRim, 4);
    Action* movement =
        act::together({act::moveBy(1.9F, {0, 120}), act::scaleTo(0.5F, 1.1F), act::fadeIn(0.5F)});
    // With a delay of 0.3 the fade runs from 1.3 to 1.8 seconds, ending while the climb still goes
    // on until 2.2.
    return rising(label, act::sequence({act::delay(delay), movement}), delay + 1, gone);
}

Node* powerUpIcon(PowerUp powerUp, Gone gone) {
    const Pic picture = powerUp == PowerUp::Heal      ? Pic::Heal
                        : powerUp == PowerUp::Defense ? Pic::DefenseUp
                                                      : Pic::AttackUp;
    // The fade ends at 1.5 + 0.5 = 2 seconds, together with the rise.
    return rising(ui::picture(picture),
                  act::together({act::moveBy(2, {0, 150}), act::scaleTo(1, 2), act::fadeIn(0.5F)}), 1.5F,
                  gone);
}

Node* noMovesSign(std::function<void()> onGone) {
    Node* sign = ui::scaled(ui::picture(Pic::NoMovesSign), 0.2F);
    // onGone comes after 0.5 + 1 + 0.5 + 0.25 = 2.25 seconds.
    sign->runAction(act::sequence({act::scaleTo(0.5F, 1.2F), act::delay(1), act::scaleTo(0.5F, 0.5F),
                                   act::fadeOut(0.25F), act::call(std::move(onGone))}));
    return sign;
}

Node* hintArrow(int side) {
    constexpr Vec2 kNear{0, 50};
    constexpr Vec2 kFar{0, 70};
    auto* pivot = make<Node>();
    // Turning the pivot lets one up-and-down path serve four sides: side 2 turns it by 180
    // degrees, which puts the arrow opposite to side 0. The bobbing has no end, so the caller must
    // remove the pivot.
    pivot->setRotation(static_cast<float>(side) * 90);
    pivot->add(ui::picture(Pic::HintArrow), kNear)
        ->runAction(act::forever(act::sequence({act::moveTo(0.5F, kFar), act::moveTo(0.5F, kNear)})));
    return pivot;
}

}  // namespace effects
