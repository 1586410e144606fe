#pragma once

#include <functional>
#include <map>

#include "Play/Fighters/Bullet.h"
#include "engine/skeleton/Skeleton.h"

struct Hero;

/// A hero or a boss: stands at home, and on command plays the steps of an attack, reporting each hit and
/// the end. Whatever its look and skeleton hold, every strike reports its end.
class BaseHero : public engine::Skeleton {
public:
    enum class State { Idle = 0, Running = 1, StrikeStarted = 2, Attacking = 6, WalkingHome = 9 };
    using FireCallback = std::function<void(FireReport report, const Strike& strike)>;

    /// Null for an index that no fighter has. The scale is baked into the skeleton. A boss that defends its
    /// land's last level is dressed for it, crowned and haloed.
    static BaseHero* createHero(Side side, bool isBoss, int index, float scale, bool lastStand = false);

    BaseHero(const UIHeroConfig& look, const Hero& record) : look_(look), record_(record) {}

    /// Puts the fighter on its side of the battle ground, facing the other.
    void init(Side side, bool isBoss);
    /// Makes one of each bullet and skill now, the pictures of the normal attack being decoded on another
    /// thread, so that the first strike does not stop for them. Only a fighter that will strike needs it.
    void prepareStrikes();
    void setFireCb(FireCallback callback) { fireCallback_ = std::move(callback); }
    /// Runs, walks and moves the bullets; the owner calls it every frame.
    void onUpdate(float dt);
    /// Back home and idle, with the strike and its bullets forgotten.
    void reset4replay();

    virtual void initHero() {}
    virtual void moveto(engine::Vec2 point);
    virtual void updatemoveto(engine::Vec2 point) { moveto(point); }
    virtual void stopmoveto() { runTarget_ = {}; }
    virtual void fire(const Strike& strike, BaseHero* target);
    /// Starts the next step of the running strike.
    virtual void runfireNode();
    virtual int getAvta() const { return 0; }

    const UIHeroConfig& look() const { return look_; }
    const Hero& record() const { return record_; }
    State state() const { return state_; }
    /// From `fire` until the end of the sequence has been reported.
    bool isBusy() const { return busy_; }
    /// Neither striking nor on the way home.
    bool isReady() const { return !busy_ && state_ != State::WalkingHome; }
    bool hasBulletsInFlight() const { return !flying_.empty(); }

private:
    const std::vector<FireNode>& attackList() const;
    /// Null unless a strike is under way.
    const FireNode* currentStep() const;
    void finishStep(const FireNode& step);
    void endSequence();
    void report(FireReport what, const Strike& strike) const;

    void caculatateDirMove();
    void updateBullets(float dt);
    void launchBullet(const BulleetFireNode& part);
    void playSkill(const SkillFireNode& part, int z);
    /// Has the pictures of the bullets and skills that `steps` show decoded and sent to the driver.
    void sendPictures(const std::vector<FireNode>& steps) const;
    Bullet* getbulletWithAni(const BulleetFireNode& part);
    SkillHero* getSkillWithAni(const SkillFireNode& part);

    static void onStartAni(const engine::TrackEntry& entry);
    static void onInterupt(const engine::TrackEntry& entry);
    static void onDispose(const engine::TrackEntry& entry);
    static void onCompleteAni(const engine::TrackEntry& /*entry*/) {}
    void onEndAni(const engine::TrackEntry& entry);
    void onEventAni(const engine::TrackEntry& entry, const std::string& event);

    const UIHeroConfig& look_;
    const Hero& record_;
    Side side_ = Side::Left;
    engine::Vec2 home_;
    FireCallback fireCallback_;

    State state_ = State::Idle;
    bool busy_ = false;
    Strike strike_;
    std::size_t nextStep_ = 0;
    engine::Weak<BaseHero> target_;
    engine::Vec2 runTarget_;
    engine::Vec2 direction_;

    // The pools are the fighter's own, because both sides of a versus battle may share one look.
    std::map<const BulleetFireNode*, std::vector<engine::Ref<Bullet>>> bullets_;
    std::map<const SkillFireNode*, std::vector<engine::Ref<SkillHero>>> skills_;
    std::vector<Bullet*> flying_;
};
