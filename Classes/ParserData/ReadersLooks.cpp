// Skill effects, bullets and the fighters' looks.

#include "ParserData/Json.h"
#include "ParserData/Readers.h"
#include "ParserData/Res.h"

namespace readers {
namespace {

// The files store fractions as hundredths: 150 becomes 1.5.
float hundredths(Json json) {
    return json.real() / 100;
}

// `picture` is looked up from the path, and a path that is not in the picture table gives
// Pic::None while the text itself is kept. Scale and frame time come in hundredths but the rate in
// tenths, so 15 means 1.5 there.
SkillHeroConfig skill(Json json) {
    const std::string path = json["path"].text();
    return {.id = json["skillId"].integer(),
            .picture = Res::findIdx(path),
            .path = path,
            .scale = hundredths(json["scale"]),
            .rate = json["rate"].real() / 10,
            .sheet = {hundredths(json["time_frame"]), json["numFrame"].integer(), json["col"].integer(),
                      json["row"].integer(), json["wframe"].integer(), json["hframe"].integer()}};
}

// The texture may be missing. Its path is then empty, for which Res::findIdx gives Pic::None.
BulletTrail trail(Json json) {
    const std::string texture = json["texture"].textOrEmpty();
    return {json["colorR_p"].real(), json["colorG_p"].real(), json["colorB_p"].real(), texture,
            Res::findIdx(texture)};
}

BulletConfig bullet(Json json) {
    BulletConfig config{json["bullet_id"].integer(), json["bullet_type"].integer(), json["path"].text()};
    config.picture = Res::findIdx(config.path);
    config.scale = hundredths(json["scale"]);
    // Asked once id, type and path are in place. The sheet's keys are read for animated bullets
    // only, so a still one may lack them and keeps the default sheet.
    if (config.isAnimated()) {
        config.sheet = {hundredths(json["time"]), json["numframe"].integer(), json["col"].integer(),
                        json["row"].integer(),    json["wf"].integer(),       json["hf"].integer()};
    }
    // No particle means no trail, which is not an error.
    if (json["particle"].exists()) config.trail = trail(json["particle"]);
    return config;
}

// Gives a copy of the first match, so when an id occurs twice the earlier entry wins. An unknown
// id gives nullopt and does not fail the document.
template <class Config>
std::optional<Config> firstWithId(const std::vector<Config>& configs, int id) {
    const auto found = std::ranges::find(configs, id, &Config::id);
    return found == configs.end() ? std::nullopt : std::optional(*found);
}

/// Reads attack steps, linking them to the skills and bullets they name.
struct AttackReader {
    // Both lists are held by reference and must outlive the reader. The configs that firstWithId
    // finds are copied out of them.
    const std::vector<SkillHeroConfig>& skills;
    const std::vector<BulletConfig>& bullets;

    // Tells two cases apart: without the JSON part there is no node at all, while a part with an
    // unknown skillId gives a node whose `config` is empty. Users of the node have to check both.
    std::optional<SkillFireNode> skillPart(Json json) const {
        if (!json.exists()) return std::nullopt;
        return SkillFireNode{.event = json["event"].text(),
                             .statusSubBlood = json["statusSubBlood"].integerOr(0),
                             .x = json["skill_x"].integer(),
                             .y = json["skill_y"].integer(),
                             .config = firstWithId(skills, json["skillId"].integer())};
    }

    // Works like skillPart, with the id looked up among the bullets. A bullet can carry a skill of
    // its own, read from inside its part and separate from the skill of the step.
    std::optional<BulleetFireNode> bulletPart(Json json) const {
        if (!json.exists()) return std::nullopt;
        return BulleetFireNode{.event = json["event"].text(),
                               .statusSubBlood = json["statusSubBlood"].integerOr(0),
                               .config = firstWithId(bullets, json["bullet_id"].integer()),
                               .level = json["bullet_lv"].integer(),
                               .x = json["bullet_x"].integer(),
                               .y = json["bullet_y"].integer(),
                               .skill = skillPart(json["skill"])};
    }

    // Either part may be missing, and so may the event. A missing statusSubBlood is -1 here but 0
    // in the bullet and skill parts, so the two defaults must not be merged.
    FireNode step(Json json) const {
        return {.animation = json["name_ani"].text(),
                .event = json["event"].textOrEmpty(),
                .statusSubBlood = json["statusSubBlood"].integerOr(-1),
                .returnPos = json["return_pos"].integerOr(-1),
                .bullet = bulletPart(json["bullet"]),
                .skill = skillPart(json["skill"])};
    }

    // A fighter without this attack gets an empty sequence.
    std::vector<FireNode> sequence(Json json) const {
        if (!json.exists()) return {};
        return json.list([this](Json element) { return step(element); });
    }
};

// Numbers the animations from 1 in the order in which they are read: the first name gets 1, the
// second 2. Reordering the file's list therefore changes the numbers. The counter is captured by
// reference, which holds because the list is complete before this function returns.
std::vector<AnimationHero> animations(Json json) {
    int number = 0;
    return json.list([&number](Json element) { return AnimationHero{element["name"].text(), ++number}; });
}

}  // namespace

List<SkillHeroConfig> skills(std::string_view text) {
    return parseJson(text, [](Json root) { return root.list(skill); });
}

List<BulletConfig> bullets(std::string_view text) {
    return parseJson(text, [](Json root) { return root.list(bullet); });
}

// Needs the skills and bullets read beforehand, as the attack steps name them by id. An id missing
// from those lists leaves that step's `config` empty, so passing empty lists still gives a look,
// but without linked effects.
std::optional<UIHeroConfig> look(std::string_view text, const std::vector<SkillHeroConfig>& skills,
                                 const std::vector<BulletConfig>& bullets) {
    // The reader is stored in the lambda with references to the caller's lists; parseJson returns
    // the finished look, so they are not used after the call.
    return parseJson(text, [attacks = AttackReader{skills, bullets}](Json root) {
        return UIHeroConfig{.animations = animations(root["animation"]),
                            .normalAttack = attacks.sequence(root["fire_0"]),
                            .specialAttack = attacks.sequence(root["fire_1"]),
                            .scale = hundredths(root["scale"]),
                            .flip = root["flip"].integer() == 1,
                            .shadowX = root["shadow_x"].integer(),
                            .shadowY = root["shadow_y"].integer(),
                            .offsetY = root["del_pos_y"].integer()};
    });
}

}  // namespace readers
