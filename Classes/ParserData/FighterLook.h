#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ParserData/ResIds.h"

// How a fighter looks and attacks. Two fighters can share a look, so the sprites of a running attack belong
// to the fighter, not to these records.

/// How an animated picture is cut into frames.
struct SheetLayout {
    float secondsPerFrame = 0;
    int frames = 0;
    int columns = 0;
    int rows = 0;
    int frameWidth = 0;
    int frameHeight = 0;
};

struct SkillHeroConfig {
    int id = 0;
    Pic picture = Pic::None;
    std::string path;
    float scale = 0;
    float rate = 0;
    SheetLayout sheet;
};

struct BulletTrail {
    float red = 0;
    float green = 0;
    float blue = 0;
    std::string texturePath;
    Pic texture = Pic::None;
};

struct BulletConfig {
    static constexpr int kAnimatedType = 1;

    int id = 0;
    int type = 0;
    std::string path;
    Pic picture = Pic::None;
    float scale = 0;
    /// All 0 unless the bullet is animated.
    SheetLayout sheet;
    std::optional<BulletTrail> trail;

    bool isAnimated() const { return type == kAnimatedType; }
};

/// In place of an event's name: when the step's animation ends.
constexpr char kAtAnimationEnd[] = "1";

/// A sprite-sheet effect run by an attack step, or by a bullet as it arrives.
struct SkillFireNode {
    std::string event;
    /// On a bullet's skill, 1 makes the hit count when the bullet arrives.
    int statusSubBlood = 0;
    int x = 0;
    int y = 0;
    /// Empty when no skill has the id that the look asks for.
    std::optional<SkillHeroConfig> config;
};

struct BulleetFireNode {
    std::string event;
    /// 1 makes the hit count when the bullet arrives.
    int statusSubBlood = 0;
    /// Empty when no bullet has the id that the look asks for.
    std::optional<BulletConfig> config;
    int level = 0;
    int x = 0;
    int y = 0;
    std::optional<SkillFireNode> skill;
};

/// One step of an attack sequence.
struct FireNode {
    static constexpr int kHitsAtEnd = 1;
    static constexpr int kHitsAtEvent = 2;

    std::string animation;
    std::string event;
    /// When the step deals its damage, if it does.
    int statusSubBlood = -1;
    int returnPos = -1;
    std::optional<BulleetFireNode> bullet;
    std::optional<SkillFireNode> skill;
};

struct AnimationHero {
    std::string name;
    /// From 1.
    int number = 0;
};

struct UIHeroConfig {
    std::vector<AnimationHero> animations;
    std::vector<FireNode> normalAttack;
    std::vector<FireNode> specialAttack;
    float scale = 1;
    /// The skeleton is drawn facing the other way.
    bool flip = false;
    int shadowX = 0;
    int shadowY = 0;
    int offsetY = 0;

    void freeData() {
        animations.clear();
        normalAttack.clear();
        specialAttack.clear();
    }
};
