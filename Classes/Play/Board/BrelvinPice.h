#pragma once

#include "Play/Board/BoardRules.h"
#include "engine/scene/Sprite.h"

/// One piece of the board. The same 49 serve a whole battle: a cleared piece is dealt again.
class BrelvinPice : public engine::Sprite {
public:
    static constexpr int kRandomKind = -1;
    static constexpr int kSettled = -1;

    /// How many pieces are not at rest. At 0 the board has yet to be checked; then it becomes `kSettled`.
    static int& checkAuto();

    static BrelvinPice* create(int kind);
    /// The picture of a plain piece.
    static engine::SpriteFrame frameOf(int kind);

    int kind = board::kNoKind;
    Special special = Special::None;
    int cell = 0;
    /// 1 until a clearing action has counted the piece.
    int powerValue = 1;

    PieceState getState() const { return state_; }
    void changeState(PieceState state);
    /// Whether the state is any of these.
    bool eqs(std::same_as<PieceState> auto... states) const { return ((state_ == states) || ...); }

    engine::Vec2 home() const { return home_; }
    void setPostOrigin(engine::Vec2 home) { home_ = home; }
    /// Full size, which on a stretched screen is not (1, 1).
    engine::Vec2 restScale() const { return restScale_; }

    /// Makes it a fresh piece at rest, without any special look.
    void nextType(int newKind);
    /// One step of a fall; true when it has landed.
    bool updateState(float dt);
    /// Reports a piece that has been out of rest for suspiciously long.
    void update4check(float dt);

    void setHide();
    void unHide();
    bool isHidden() const { return hidden_; }
    /// A plain sprite that looks like the piece and stands where it does.
    engine::Sprite* clone() const;

    /// The move of a swap, and the shrinking of a cleared piece. Each replaces the one before it and ends
    /// when the piece comes to rest, so neither can outlast the state that it belongs to.
    virtual void runActionSwap(engine::Action* action);
    virtual void runActionEat(engine::Action* action);
    /// The delayed end of a clearing action, which runs whatever becomes of the piece.
    virtual void runActionContain(engine::Action* action);
    void stopActionEat();

    /// When the battle is lost the piece shakes for a while, then tumbles off the screen.
    void setOver();
    void updateOver(float dt);

    // Kept by the design, and called by nothing in the game (at the end of BrelvinPice.cpp).

    /// A fall right through the board; true when it is out of sight.
    bool drop(float dt);
    /// Withers where it stands.
    void setxo();
    void calculatorrphi() {}
    void updatexo(float /*dt*/) {}

private:
    bool fallTo(float floor, float dt);

    PieceState state_ = PieceState::AtRest;
    engine::Vec2 home_;
    engine::Vec2 restScale_{1, 1};
    bool hidden_ = false;
    float secondsNotAtRest_ = 0;
    float shakeSeconds_ = 0;
    float shakeElapsed_ = 0;
};

/// One clearing action, as handed to the callback that ends its animation.
struct ObjectsEat {
    long action = 0;
    board::Cells cells;
    int laserCell = board::kNoCell;

    static ObjectsEat create(long action) { return {action}; }
    void add(const board::Cells& more) { cells.insert(cells.end(), more.begin(), more.end()); }
};

struct ObjectFire {
    static ObjectFire create() { return {}; }
};
