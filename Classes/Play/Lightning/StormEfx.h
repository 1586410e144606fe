#pragma once

#include <array>

#include "Play/Lightning/Bolt.h"
#include "Play/Lightning/ListStorm.h"

/// What the lightning effects share: bolts that are bent anew every few frames, drawn segment by segment
/// from frames picked at random so that they crackle. An effect stays at the origin of its parent.
class Storm : public engine::Node {
public:
    Storm(Pic sheet, int rows, int columns);

    void setLifeTime(float seconds) { life_ = seconds; }
    const std::vector<Bolt>& bolts() const { return bolts_; }
    virtual void generateRandomStorm() = 0;

protected:
    void setStyle(BoltStyle style, float leastAmplitude);
    /// Counts a frame off, and bends the bolts anew when their time is up or `now` says so.
    void regenerate(bool now = false);
    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::Pen& pen) override;

    std::vector<Bolt> bolts_;
    BoltStyle style_;
    float life_ = 2;

private:
    engine::Ref<ListStorm> frames_;
    int countdown_ = 1;
};

/// Gives each effect its `create`.
template <class Effect, class Base = Storm>
class StormOf : public Base {
public:
    using Base::Base;
    static Effect* create(Pic sheet, int rows, int columns) {
        return engine::make<Effect>(sheet, rows, columns);
    }
};

/// One bolt between two points.
class StormEfx : public StormOf<StormEfx> {
public:
    using StormOf::StormOf;
    void initStorm(engine::Vec2 from, engine::Vec2 to, const BoltStyle& style);
    void generateRandomStorm() override;

private:
    engine::Vec2 from_;
    engine::Vec2 to_;
};

/// One bolt that follows a node. With a negative life it stays until it is removed.
class StormEfxFireArmor : public StormOf<StormEfxFireArmor> {
public:
    using StormOf::StormOf;
    void initStorm(engine::Vec2 from, engine::Node* target, engine::Vec2 offset, const BoltStyle& style);
    void generateRandomStorm() override;

protected:
    void update(float dt) override;

private:
    engine::Vec2 from_;
    engine::Vec2 to_;
    engine::Weak<engine::Node> target_;
    engine::Vec2 offset_;
};

/// Three bolts side by side in a band.
class BandedStorm : public Storm {
public:
    using Storm::Storm;
    void generateRandomStorm() override;

protected:
    enum class Layout { Horizontal, Vertical, Fan };
    void layOut(Layout layout, engine::Vec2 from, engine::Vec2 to, int band, const BoltStyle& style);

private:
    std::array<std::pair<engine::Vec2, engine::Vec2>, 3> lanes_;
    BoltBand band_;
    std::size_t room_ = 0;
};

class StormEfxHozirontal : public StormOf<StormEfxHozirontal, BandedStorm> {
public:
    using StormOf::StormOf;
    void initStorm(engine::Vec2 from, engine::Vec2 to, int band, const BoltStyle& style) {
        layOut(Layout::Horizontal, from, to, band, style);
    }
};

class StormEfxVertical : public StormOf<StormEfxVertical, BandedStorm> {
public:
    using StormOf::StormOf;
    void initStorm(engine::Vec2 from, engine::Vec2 to, int band, const BoltStyle& style) {
        layOut(Layout::Vertical, from, to, band, style);
    }
};

/// The three bolts all start at `from`.
class StormEfxFirePlayer : public StormOf<StormEfxFirePlayer, BandedStorm> {
public:
    using StormOf::StormOf;
    void initStorm(engine::Vec2 from, engine::Vec2 to, int band, const BoltStyle& style) {
        layOut(Layout::Fan, from, to, band, style);
    }
};

/// The crackling outline of a colour bomb, in the space of its sprite. It lives as long as its parent.
class StormEfxAni5i : public StormOf<StormEfxAni5i> {
public:
    using StormOf::StormOf;
    void initStorm(float amplitude);
    void generateStorm();
    void generateRandomStorm() override { generateStorm(); }
};

/// An effect made from the game's one bolt picture.
template <class Effect>
Effect* makeStorm() {
    constexpr int kFrames = 8;
    return Effect::create(Pic::BoltSheet, 1, kFrames);
}
