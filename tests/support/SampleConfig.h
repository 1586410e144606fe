/*
 * Keeps short JSON texts as raw string constants, which tests can feed to the readers without
 * opening a file. Some refer to others by id: `kLevel` names the boss in `kBoss`, and `kLook`
 * names entries of `kSkills` and `kBullets`, so such an id has to change on both sides. Where the
 * numbers in a record all differ, a reader that mixes up two fields gives a visibly wrong value.
 */
#pragma once

/// One small valid document of each configuration format, so that tests of readers and rules do not depend on
/// the game's balance.
namespace sample {

// Some fields are given in one entry and left out of its neighbours: "desen" is in the second rank
// alone, "levelrequire" in the second level alone.
constexpr char kHero[] = R"({"id": 1, "name": "Wren", "desen": "quick", "desvn": "nhanh",
  "unlock_gold": 500, "unlock_gem": 40, "unlock_card": {"card_id": 2, "card_num": 6},
  "list_rank": [{"index": 0, "power": 0, "card_up_idx": 1, "card_num": 0},
                {"index": 1, "power": 25, "card_up_idx": 4, "card_num": 5, "desen": "second"}],
  "list_level": [{"attack": 100, "defense": 10, "blood": 1000, "gem_up": 0, "gold_up": 0},
                 {"attack": 111, "defense": 12, "blood": 1200, "gem_up": 7, "gold_up": 260, "levelrequire": 3},
                 {"attack": 150, "defense": 20, "blood": 2000, "gem_up": 9, "gold_up": 400}]})";

// The two levels differ in each number, so a test can tell which one was picked.
constexpr char kBoss[] = R"({"id": 2, "name": "Ogre",
  "list_level": [{"attack": 30, "defense": 4, "blood": 900, "time_fire": 3},
                 {"attack": 45, "defense": 8, "blood": 5000, "time_fire": 2}]})";

// Boss 2 is the one in `kBoss`. The "any" item has no "sub_type", and "drop" spells its fields
// "itemsubtype" and "itemnum" where the other lists have "sub_type" and "num".
constexpr char kLevel[] = R"({"id": 9, "boss": 2, "boss_level": 1,
  "star_3": {"time": 90, "items": [{"name": "red", "sub_type": 5, "num": 4}, {"name": "any", "num": 2}]},
  "receiver": [{"name": "gold", "type": 0, "num": 100}, {"name": "fog", "type": 2, "sub_type": 3, "num": 1}],
  "receiver2": [{"name": "card", "type": 3, "sub_type": 6, "num": 2}],
  "drop": [{"name": "red", "type": 4, "itemsubtype": 5, "itemnum": 3}]})";

// "hide" carries the numbers worth checking. The other four are zero but for their ids, which run
// from 8 down to 5, and a "card_id" of -1 in "defense".
constexpr char kItems[] = R"({
  "hide": {"id": 9, "type": 1, "time_reuse": 5, "time_apply": 6, "value": 7, "gold": 8, "gem": 3,
           "card": {"card_id": 1, "card_num": 2}},
  "magic": {"id": 8, "type": 0, "time_reuse": 0, "time_apply": 0, "value": 0, "gold": 0, "gem": 0,
            "card": {"card_id": 0, "card_num": 0}},
  "revert_blood": {"id": 7, "type": 0, "time_reuse": 0, "time_apply": 0, "value": 0, "gold": 0, "gem": 0,
                   "card": {"card_id": 0, "card_num": 0}},
  "blind": {"id": 6, "type": 0, "time_reuse": 0, "time_apply": 0, "value": 0, "gold": 0, "gem": 0,
            "card": {"card_id": 0, "card_num": 0}},
  "defense": {"id": 5, "type": 0, "time_reuse": 0, "time_apply": 0, "value": 0, "gold": 0, "gem": 0,
              "card": {"card_id": -1, "card_num": 0}}})";

// Seven frames in a grid of 4 by 2, so the last of the eight cells is unused.
constexpr char kSkills[] = R"([{"skillId": 4, "path": "skills/h1_skill.png", "scale": 150, "time_frame": 5,
  "rate": 25, "numFrame": 7, "col": 4, "row": 2, "wframe": 64, "hframe": 32}])";

// Both entries have "bullet_id" 1 and differ in "bullet_type", so the id alone does not tell them
// apart. The second leaves out the timing, the grid and the particle. The first has five frames in
// six cells.
constexpr char kBullets[] = R"([
  {"bullet_id": 1, "bullet_type": 1, "path": "bullets/cm_b.png", "scale": 50, "time": 10, "numframe": 5, "col": 3,
   "row": 2, "wf": 16, "hf": 8, "particle": {"colorR_p": 1, "colorG_p": 2, "colorB_p": 3}},
  {"bullet_id": 1, "bullet_type": 0, "path": "nowhere.png", "scale": 100}])";

// Skill 4 and bullet 1 are defined in `kSkills` and `kBullets`, while skill 99 is in neither and
// stands for a reference that finds nothing. The first shot puts its skill inside the bullet, the
// second directly in the entry.
constexpr char kLook[] = R"({"scale": 70, "flip": 1, "shadow_x": 2, "shadow_y": -3, "del_pos_y": 4,
  "animation": [{"name": "idle"}, {"name": "shoot"}],
  "fire_0": [{"name_ani": "shoot",
              "bullet": {"event": "loose", "bullet_id": 1, "bullet_lv": 2, "bullet_x": 30, "bullet_y": 40,
                         "skill": {"event": "1", "statusSubBlood": 1, "skillId": 4, "skill_x": 5, "skill_y": 6}}},
             {"name_ani": "idle", "event": "hit", "statusSubBlood": 2, "return_pos": 1,
              "skill": {"event": "hit", "skillId": 99, "skill_x": 0, "skill_y": 0}}]})";

/// Shorter than the round of seven.
constexpr char kDailyGifts[] =
    R"({"daily_gift": [{"gold": 100, "gem": 0, "card": {"card_id": 0, "card_num": 0}},
  {"gold": -50, "gem": 5, "card": {"card_id": 3, "card_num": 2}}]})";

// Four different numbers, so that no two fields can be swapped unnoticed.
constexpr char kOnlineGifts[] = R"({"online_gift": [{"gold": 30, "gem": 2, "mana": 4, "time": 10}]})";

// The first prize has no "subType", the second has one.
constexpr char kWheelPrizes[] =
    R"({"spin_gift": [{"type": 3, "value": 10}, {"type": 4, "value": 1, "subType": 2}]})";

constexpr char kMapPositions[] = R"({"select_map": [{"id": 1, "posx": 360, "posy": 120}]})";

// The types have gaps (1, 3, 7, 10, 11), so a type is not a position in the list: type 7 is the
// third entry. The last one has a target of 0, and the last three give nothing.
constexpr char kAchievements[] = R"({"achievement": [
  {"type": 1, "value": 5, "key": "a1", "key_gift": "ag1", "name": "Walker", "desvn": "di", "des": "walk",
   "gift_gold": 0, "gift_gem": 50},
  {"type": 3, "value": 10, "key": "a3", "key_gift": "ag3", "name": "", "desvn": "", "des": "",
   "gift_gold": 200, "gift_gem": 3},
  {"type": 7, "value": 10, "key": "a7", "key_gift": "ag7", "name": "", "desvn": "", "des": "",
   "gift_gold": 0, "gift_gem": 0},
  {"type": 10, "value": 150, "key": "a10", "key_gift": "ag10", "name": "", "desvn": "", "des": "",
   "gift_gold": 0, "gift_gem": 0},
  {"type": 11, "value": 0, "key": "a11", "key_gift": "ag11", "name": "", "desvn": "", "des": "",
   "gift_gold": 0, "gift_gem": 0}]})";

// Type 5 is skipped, so type 6 sits at index 5. The missions share one target and one reward and
// are told apart by type and keys. They leave out "gift_gem", which the progress gift has.
constexpr char kMissions[] = R"({"daily_mission": [
  {"type": 0, "value": 2, "key": "m0", "key_gift": "mg0", "desvn": "", "des": "", "gift_gold": 70},
  {"type": 1, "value": 2, "key": "m1", "key_gift": "mg1", "desvn": "", "des": "", "gift_gold": 70},
  {"type": 2, "value": 2, "key": "m2", "key_gift": "mg2", "desvn": "", "des": "", "gift_gold": 70},
  {"type": 3, "value": 2, "key": "m3", "key_gift": "mg3", "desvn": "", "des": "", "gift_gold": 70},
  {"type": 4, "value": 2, "key": "m4", "key_gift": "mg4", "desvn": "", "des": "", "gift_gold": 70},
  {"type": 6, "value": 2, "key": "m6", "key_gift": "mg6", "desvn": "", "des": "", "gift_gold": 70}],
  "gift_progress": [{"type": 0, "value": 1, "key": "c0", "key_gift": "cg0", "gift_gold": 20, "gift_gem": 1}]})";

// The "fbid" is a string although it holds digits.
constexpr char kBotUsers[] = R"({"RECORDS": [{"fbid": "17", "username": "Pip"}]})";

// The key "a" occurs twice, so a reader that stores members in a map by key would keep just one of
// the two opponents. In the first, "list" has two groups split by a semicolon, of five and three
// numbers; in the second, both strings are empty.
constexpr char kOpponents[] = R"({
  "a": {"idxhero": 6, "lvhero": 2, "rankhero": 1, "itemsue": "0,3,1,2,2,1", "list": "1200,0,35,2,1;800,2,1"},
  "a": {"idxhero": 0, "lvhero": 0, "rankhero": 0, "itemsue": "", "list": ""}})";

// The fields from "typelogin" to "point" count from 1 to 8, so a value names the field it came
// from. "levelhero" packs two pairs, 3,12 and 5,7, into one string.
constexpr char kRanking[] = R"({"rank": 15, "arr": [
  {"username": "u", "displayname": "Una", "typelogin": 1, "money": 2, "coin": 3, "crystal": 4, "level": 5,
   "win": 6, "lose": 7, "point": 8, "levelhero": "3,12;5,7"}]})";

// The top level is an array, and "id" is present but null, which is not the same as left out.
constexpr char kScores[] = R"([{"score": 12, "user": {"name": "Ash", "id": null}}])";

}  // namespace sample
