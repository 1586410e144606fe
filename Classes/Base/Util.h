#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ParserData/ResIds.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
class ParticleSystem;
}  // namespace engine

class Util {
public:
    // Nodes and pictures (UtilNodes.cpp).

    /// Shrinks a node along the axis that the view stretches more, so that it keeps its shape. Apply it
    /// once, after the node's own scale. Hands the node back.
    template <class T>
    static T* reScaleSprite(T* node) {
        const engine::Vec2 factor = getRescaleCapinset(true);
        node->setScale({node->scale().x * factor.x, node->scale().y * factor.y});
        return node;
    }
    /// The factors of that correction, or of the one that widens the other axis instead.
    static engine::Vec2 getRescaleCapinset(bool shrink);

    /// The frames of a sheet, row by row.
    static std::vector<engine::SpriteFrame> getlistFrame(Pic sheet, int rows, int columns, int frameWidth,
                                                         int frameHeight);
    static std::vector<engine::SpriteFrame> getlistFrame1(Pic sheet, int rows, int columns, int sheetWidth,
                                                          int sheetHeight);
    /// The picture, fitted into a circle and clipped to it. Anchored at its centre.
    static engine::Node* createCircleImage(engine::Sprite* sprite, float radius);
    static engine::Node* createCircleImage(const std::string& path, float radius);
    /// Lets a text without spaces break anywhere.
    static void setBreakLabel(engine::Label* label);
    static engine::Vec2 getOriginPos(const engine::Node* node) { return node->position(); }
    static engine::ColorF RGB24F(engine::Color color) { return engine::ColorF::from(color); }
    static engine::ColorF RGB24F(int r, int g, int b, int a);
    /// The reward burst, made of `picture`. `Pic::None` gives stars, and any other negative id flames.
    static engine::ParticleSystem* createAniadd(Pic picture);

    // Time, bytes and texts (Util.cpp).

    static std::int64_t systemCurrentMilisecond();
    /// Big-endian, from four and from two bytes.
    static int byteToInt(const void* bytes);
    static int byteToShort(const void* bytes);
    /// "02:05"
    static std::string convertTime(int seconds);
    /// "1.234.567"
    static std::string convertMoneyToString(long long amount);
    /// " 1.23M"
    static std::string convertMoneyToString2(long long amount);

    static std::string getLanguage();
    static bool isVn();

    static std::string getUrlFBIcon(const std::string& userId);
    static std::string getUrlAvatar(int avatar, LoginType login, const std::string& userId);
    /// The built-in avatars have no address.
    static std::string getUrlAvatar(int /*avatar*/) { return {}; }
};
