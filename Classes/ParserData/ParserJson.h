#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ParserData/Records.h"

class Json;

enum class FighterKind { Hero, Boss };

/// Reads the configuration into `GameManager` and `MissionManager`. A document outside its format logs
/// "Parse Err" and changes nothing; the operations that are given a text say whether it was read.
class ParserJson {
public:
    /// The record is refilled in place, and a hero keeps its level, rank and lock. `source` names the file in
    /// the log.
    static bool parserHero(int index, std::string_view text, std::string_view source = {});
    static bool parserBoss(int index, std::string_view text, std::string_view source = {});
    static bool parserLevel(int index, std::string_view text, std::string_view source = {});

    static void parserItems();
    static void parserConfigSkill();
    static void parserConfigBullet();
    /// Skills and bullets must have been read first.
    static void parserConfigHB(FighterKind kind, int index);

    // `GameManager` and `MissionManager` call these themselves when a list is first asked for.
    static void parserDaily();
    static void parserOnline();
    static void parserSpin();
    static void parserSelectMap();
    static void parserAchievement();
    static void parserMission();
    static void parserUser();

    /// Replaces the recorded opponents.
    static bool parseronlineauto(std::string_view text);
    /// Takes the table and the player's own place from the service's reply.
    static bool parseRank(std::string_view text, Ranking ranking);

    /// A text, or null for the empty one.
    static std::string getString(const Json& value);
    static std::vector<ScoreModel> getListScore(std::string_view text);
    /// One element of a score list.
    static ScoreModel getScore(const Json& entry);
};
