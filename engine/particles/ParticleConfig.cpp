/*
 * Supplies particle settings from presets in code or from an XML property list. `load` reads a
 * file, has `parse` turn its text into a config and keeps the result under its path, so a repeated
 * load returns a copy without reading again. `parse` looks values up by key through a
 * `PropertyList`, where a missing key reads as zero or empty text. The presets pass through
 * `glowing`, which sets their colours and blending.
 */
#include "engine/particles/ParticleConfig.h"

#include <map>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr ColorF kEmber{0.85F, 0.35F, 0.1F, 1};
constexpr ColorF kStarlight{0.2F, 0.35F, 0.85F, 1};

/// What the presets share: light of that colour that fades to nothing.
ParticleConfig glowing(ColorF color, ParticleConfig config) {
    config.startColor = {color};
    // Added to the picture, black changes nothing, so the light fades out through its colour while
    // alpha stays at 1.
    config.endColor = {{0, 0, 0, 1}};
    config.blend = Blend::Additive;
    return config;
}

// Holds handles into the XML document, not copies of the text, so the document must outlive the
// list.
class PropertyList {
public:
    explicit PropertyList(pugi::xml_node dictionary) {
        // A key and its value are neighbouring elements, so the next sibling is the value. When a
        // key is repeated, the last one counts.
        for (const pugi::xml_node key : dictionary.children("key"))
            values_[key.child_value()] = key.next_sibling().text();
    }

    pugi::xml_text operator[](const std::string& key) const {
        const auto found = values_.find(key);
        return found != values_.end() ? found->second : pugi::xml_text();
    }
    float number(const std::string& key) const {
        const float value = (*this)[key].as_float();
        // Keeps infinities and NaN out of the config; a NaN would also pass through the clamp of
        // `maxParticles` and make its cast to int undefined.
        return std::isfinite(value) ? value : 0;
    }
    // `angle` is read from `angle` and `angleVariance`.
    Varied<float> varied(const std::string& key) const { return {number(key), number(key + "Variance")}; }
    Vec2 point(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }
    ColorF color(const std::string& key) const {
        return {number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
    }
    // The suffix goes before the channel: `startColor` takes its red variance from
    // `startColorVarianceRed`.
    Varied<ColorF> variedColor(const std::string& key) const { return {color(key), color(key + "Variance")}; }

private:
    std::map<std::string, pugi::xml_text> values_;
};

// A type of its own, so that `perRun` tells this map from another with the same key and value
// types.
struct LoadedConfigs : std::map<std::string, ParticleConfig> {};

}  // namespace

ParticleConfig ParticleConfig::fire() {
    // Fields not named keep the defaults of `ParticleConfig`; colours and blending given here
    // would be overwritten by `glowing`.
    return glowing(kEmber, {.capacity = 200,
                            .source = {.spread = {36, 16}},
                            .angle = {90, 12},
                            .speed = {64, 20},
                            .life = {2.5F, 0.3F},
                            .startSize = {52, 12}});
}

ParticleConfig ParticleConfig::sun() {
    return glowing(
        kEmber,
        {.capacity = 300, .angle = {90, 360}, .speed = {22, 6}, .life = {1, 0.4F}, .startSize = {32, 8}});
}

ParticleConfig ParticleConfig::galaxy() {
    return glowing(kStarlight, {.capacity = 180,
                                .angle = {90, 360},
                                .speed = {56, 12},
                                .radialAcceleration = {-75},
                                .tangentialAcceleration = {75},
                                .life = {3.5F, 1},
                                .startSize = {36, 8}});
}

ParticleConfig ParticleConfig::meteor() {
    return glowing(kStarlight, {.capacity = 160,
                                .gravity = {-180, 180},
                                .angle = {90, 360},
                                .speed = {16, 6},
                                .life = {1.8F, 0.8F},
                                .startSize = {56, 12}});
}

std::optional<ParticleConfig> ParticleConfig::parse(std::string_view xml, const std::string& folder) {
    constexpr float kMostParticles = 2000;
    constexpr int kBlendFactorOne = 1;
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    // A missing `plist` gives a null node whose child is null too, so one test covers both levels.
    if (!dictionary) return std::nullopt;

    const PropertyList list(dictionary);
    const std::string picture = list["textureFileName"].as_string();
    // A negative size, such as -1, means that no end size is set; a missing key reads as 0 and
    // does set one.
    const Varied<float> endSize = list.varied("finishParticleSize");
    // The count is clamped before the cast: 5000 gives 2000, -3 gives 0 and 12.7 gives 12. The
    // acceleration variances are read by full name because their keys shorten the word, which
    // `varied` would not find.
    return ParticleConfig{
        .capacity = static_cast<int>(std::clamp(list.number("maxParticles"), 0.F, kMostParticles)),
        .duration = list.number("duration"),
        .source = {{}, list.point("sourcePositionVariance")},
        .gravity = list.point("gravity"),
        .angle = list.varied("angle"),
        .speed = list.varied("speed"),
        .radialAcceleration = {list.number("radialAcceleration"), list.number("radialAccelVariance")},
        .tangentialAcceleration = {list.number("tangentialAcceleration"),
                                   list.number("tangentialAccelVariance")},
        .life = list.varied("particleLifespan"),
        .startSize = list.varied("startParticleSize"),
        .endSize = endSize.base < 0 ? std::nullopt : std::optional(endSize),
        .startSpin = list.varied("rotationStart"),
        .endSpin = list.varied("rotationEnd"),
        .startColor = list.variedColor("startColor"),
        .endColor = list.variedColor("finishColor"),
        .texture = picture.empty() ? nullptr : textures().load(folder + picture),
        .blend = list["blendFuncDestination"].as_int() == kBlendFactorOne ? Blend::Additive : Blend::Normal,
    };
}

ParticleConfig ParticleConfig::load(const std::string& path) {
    const auto [entry, isNew] = perRun<LoadedConfigs>().try_emplace(path);
    if (isNew) {
        // The folder keeps its slash: `fx/fire.plist` gives `fx/`. Without a slash `rfind` gives
        // `npos`, which plus 1 wraps to 0, so the folder is empty.
        const auto config = parse(files().read(path), path.substr(0, path.rfind('/') + 1));
        if (!config) log("particles: %s is not a property list", path.c_str());
        // A failure is kept as well, with a capacity of 0, so a bad file is parsed and logged once
        // while the map lives.
        entry->second = config.value_or(ParticleConfig{.capacity = 0});
    }
    return entry->second;
}

}  // namespace engine
