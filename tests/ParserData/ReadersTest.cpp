/*
 * Runs the config readers on the sample texts and compares what they return field by field. A
 * reader hands back an optional, and taking its value throws when the sample was refused, which
 * fails the test at that point. FieldsAre goes by position, so moving a field within one of these
 * structs changes what the numbers here are compared with. The last two tests cover recorded
 * battles, first through the reader and then through the text conversions of DataPlayConfig
 * itself.
 */
#include "ParserData/Readers.h"

#include "ParserData/ParserJson.h"
#include "ParserData/ParserXml.h"
#include "support/SampleConfig.h"
#include "support/SavedState.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST(Readers, HeroAndBoss) {
    const Hero hero = readers::hero(sample::kHero).value();
    EXPECT_EQ(hero.name, "Wren");
    EXPECT_EQ(hero.desvn, "nhanh");
    EXPECT_EQ(std::pair(hero.unlockGold, hero.unlockGem), std::pair(500, 40));
    EXPECT_EQ(hero.unlockCards, (CardAmount{2, 6}));
    // Stops the test on a wrong size, since the next lines index both ranks.
    ASSERT_EQ(hero.ranks.size(), 2U);
    EXPECT_EQ(hero.ranks[0].desen, "");
    EXPECT_EQ(hero.ranks[1].desen, "second");
    // The text says card_up_idx 4: that index counts from 1, so it is stored as 3. The card_id
    // above is taken over unchanged.
    EXPECT_EQ(hero.ranks[1].cards, (CardAmount{3, 5}));
    // The wildcard still demands that a third level exists.
    EXPECT_THAT(hero.levels, ElementsAre(FieldsAre(100, 10, 1000, 0, 0, 0, 0),
                                         FieldsAre(111, 12, 1200, 260, 7, 0, 3), testing::_));

    const Hero boss = readers::boss(sample::kBoss).value();
    // Bosses share the type of the heroes, but their levels fill the sixth field, which is 0 for a
    // hero, and leave the costs and the required level at 0.
    EXPECT_THAT(boss.levels.at(1), FieldsAre(45, 8, 5000, 0, 0, 2, 0));
    EXPECT_THAT(boss.ranks, IsEmpty());
}

TEST(Readers, Level) {
    const LevelMap level = readers::level(sample::kLevel).value();
    // The text has "boss": 2 and "boss_level": 1. Both are stored one lower, as positions in a
    // list, while the level's own id stays 9.
    EXPECT_EQ(std::tuple(level.id, level.boss, level.bossLevel, level.starTime), std::tuple(9, 1, 0, 90));
    // An id of -1 stands where no single colour is asked for, and likewise below for gold, which
    // has no sub-type.
    EXPECT_THAT(level.starTargets, ElementsAre(Item4Play{"red", RewardKind::Pieces, 5, 4},
                                               Item4Play{"any", RewardKind::Pieces, -1, 2}));
    EXPECT_THAT(level.firstRewards, ElementsAre(Item4Play{"gold", RewardKind::Gold, -1, 100},
                                                Item4Play{"fog", RewardKind::Item, 3, 1}));
    EXPECT_THAT(level.replayRewards, ElementsAre(Item4Play{"card", RewardKind::Card, 6, 2}));
    EXPECT_THAT(level.drops,
                ElementsAre(FieldsAre("red", DropTrigger::ColourBomb, RewardKind::Pieces, 5, 3)));
}

TEST(Readers, BattleItemsGoByNameNotByIdOrPlace) {
    const auto items = readers::battleItems(sample::kItems).value();
    // The ids are deliberately not in ascending order: a reader that sorted by id, or used it as
    // the place in the array, would fail here.
    EXPECT_EQ(std::tuple(items[0].id, items[1].id, items[2].id, items[3].id), std::tuple(8, 7, 5, 6));
    EXPECT_THAT(items[4], FieldsAre(9, 1, 0, 7, false, 5, 6, 3, 8, CardAmount{1, 2}));
}

TEST(Readers, SkillsAndBulletsConvertTheirUnits) {
    // The floats are compared exactly, so a conversion that rounds differently in the last bit
    // fails. The picture id is the one that Res finds for the same path.
    EXPECT_THAT(readers::skills(sample::kSkills).value(),
                ElementsAre(FieldsAre(4, Pic{345}, "skills/h1_skill.png", 1.5F, 2.5F,
                                      FieldsAre(0.05F, 7, 4, 2, 64, 32))));

    const auto bullets =
        readers::bullets(edited(sample::kBullets, "\"scale\": 100", R"("scale": 100, "col": 9)")).value();
    EXPECT_THAT(bullets.at(0),
                FieldsAre(1, 1, "bullets/cm_b.png", Pic{30}, 0.5F, FieldsAre(0.1F, 5, 3, 2, 16, 8),
                          testing::Optional(FieldsAre(1, 2, 3, "", Pic::None))));
    // A bullet without a known picture is still kept, with no sheet columns and no trail.
    EXPECT_EQ(bullets.at(1).picture, Pic::None);
    EXPECT_EQ(bullets.at(1).sheet.columns, 0);
    EXPECT_FALSE(bullets.at(1).trail);
}

TEST(Readers, LookLinksItsStepsToTheFirstMatchingBulletAndSkill) {
    // Both lists are temporaries that are gone after this statement, so the checks of the linked
    // configs further down hold only if the look owns what it links.
    const UIHeroConfig look =
        readers::look(sample::kLook, *readers::skills(sample::kSkills), *readers::bullets(sample::kBullets))
            .value();
    EXPECT_EQ(std::tuple(look.scale, look.flip, look.shadowX, look.shadowY, look.offsetY),
              std::tuple(0.7F, true, 2, -3, 4));
    EXPECT_THAT(look.animations, ElementsAre(FieldsAre("idle", 1), FieldsAre("shoot", 2)));
    EXPECT_THAT(look.specialAttack, IsEmpty());

    const FireNode& shot = look.normalAttack.at(0);
    // The first step carries none of the three optional values and shows what stands in for them:
    // an empty event and -1 twice.
    EXPECT_EQ(std::tuple(shot.event, shot.statusSubBlood, shot.returnPos), std::tuple("", -1, -1));
    const BulleetFireNode& bullet = shot.bullet.value();
    EXPECT_EQ(std::tuple(bullet.statusSubBlood, bullet.level, bullet.x, bullet.y), std::tuple(0, 2, 30, 40));
    EXPECT_EQ(bullet.config.value().path, "bullets/cm_b.png");
    EXPECT_THAT(bullet.skill.value(), FieldsAre("1", 1, 5, 6, testing::Optional(testing::_)));

    const FireNode& blow = look.normalAttack.at(1);
    EXPECT_EQ(std::tuple(blow.event, blow.statusSubBlood, blow.returnPos), std::tuple("hit", 2, 1));
    EXPECT_FALSE(blow.bullet);
    // A skill that matches nothing in the list does not spoil the look; the step keeps its skill
    // and only the config stays empty.
    EXPECT_FALSE(blow.skill.value().config);
}

TEST(Readers, MetaGame) {
    // The edit gives the mana prize a subType of 4, yet 0 is expected: the value counts for an
    // item, as in the second prize, and is dropped for mana.
    EXPECT_THAT(readers::wheelPrizes(edited(sample::kWheelPrizes, "10", R"(10, "subType": 4)")).value(),
                ElementsAre(FieldsAre(PrizeType::Mana, 10, 0), FieldsAre(PrizeType::Item, 1, 2)));
    EXPECT_THAT(readers::mapPositions(sample::kMapPositions).value(), ElementsAre(FieldsAre(1, 360, 120)));

    const auto achievements = readers::achievements(sample::kAchievements).value();
    EXPECT_EQ(std::tuple(achievements[0].name, achievements[0].desen, achievements[0].desvn),
              std::tuple("Walker", "walk", "di"));
    EXPECT_THAT(achievements[0].gifts, ElementsAre(Item4Play{"", RewardKind::Gem, -1, 50}));
    // Gold comes before gems, and a gift that is not given leaves no entry, down to an empty list.
    EXPECT_THAT(achievements[1].gifts,
                ElementsAre(Item4Play{"", RewardKind::Gold, -1, 200}, Item4Play{"", RewardKind::Gem, -1, 3}));
    EXPECT_THAT(achievements[2].gifts, IsEmpty());
}

TEST(Readers, RankingsScoresAndXml) {
    const readers::RankReply reply = readers::ranking(sample::kRanking).value();
    // The pairs of levelhero are taken apart into two lists: the pair 5,7 supplies the last number
    // of each.
    EXPECT_THAT(reply.rows.value(), ElementsAre(FieldsAre("u", "Una", 1, 2, 3, 4, 5, 6, 7, 8,
                                                          ElementsAre(3, 5), ElementsAre(12, 7))));
    EXPECT_THAT(ParserJson::getListScore(sample::kScores), ElementsAre(FieldsAre("", "Ash", 12)));
    EXPECT_THAT(ParserJson::getListScore("{}"), IsEmpty());

    EXPECT_EQ(ParserXml::getUserId("<?xml version=\"1.0\"?><id> 42</id>"), 42);
    // Failure is reported as -1, for an empty text as for a tag that is never closed.
    EXPECT_EQ(ParserXml::getUserId(""), -1);
    EXPECT_EQ(ParserXml::getUserId("<id>42"), -1);
    std::string deep;
    // Builds 200,000 open tags, enough to overflow the stack of a parser that recurses freely; the
    // answer must still be -1.
    for (int i = 0; i < 200'000; ++i) deep += "<a>";
    EXPECT_EQ(ParserXml::getUserId(deep), -1);
}

TEST(RecordedPlay, ReadsRecordsInOrderWhateverTheirNames) {
    const auto records = readers::recordedOpponents(sample::kOpponents).value();
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(std::tuple(records[0].hero, records[0].heroLevel, records[0].heroRank), std::tuple(6, 2, 1));
    // The text 0,3,1,2,2,1 is read as pairs of item and count: three of item 0, two of item 1, one
    // of item 2.
    EXPECT_THAT(records[0].slots, ElementsAre(ItemSlot{BattleItem::Magic, 3}, ItemSlot{BattleItem::Health, 2},
                                              ItemSlot{BattleItem::Shield, 1}));
    EXPECT_EQ(records[0].events.size(), 2U);
    EXPECT_THAT(records[1].events, IsEmpty());
}

TEST(RecordedPlay, ItsTextsGoBothWays) {
    DataPlayConfig play{
        .heroAttack = 1, .heroHp = 2, .heroDefense = 3, .bossAttack = 4, .bossHp = 5, .bossDefense = 6};
    // Two pairs are too few for the three slots, so nothing is taken over and the slots stay at
    // zero.
    play.itemFromString("0,3,1,2");
    EXPECT_EQ(play.item2string(), "0,0,0,0,0,0");
    // The blank, the plus sign and the trailing letter around 1 are ignored. Item 9 does not exist
    // and becomes -1, while its count of 1 stays.
    play.itemFromString("4,3, +1x,2,9,1");
    EXPECT_EQ(play.item2string(), "4,3,1,2,-1,1");

    // Numbers beyond those an event's kind needs are dropped, here 7,7, and the final semicolon
    // does not start another event.
    ASSERT_TRUE(play.listdataFromString("1200,0,35,2,1;800,2,1,7,7;500,3,4;"));
    EXPECT_THAT(play.events, ElementsAre(EatM{1200, PlayEvent::Attack, 35, 2, 1},
                                         EatM{800, PlayEvent::PowerUp, 1}, EatM{500, PlayEvent::Item, 4}));
    // The second event is too short for its kind, so the whole text is refused. The post text
    // below still lists the three earlier events, which shows that a refusal leaves them in place.
    EXPECT_FALSE(play.listdataFromString("500,3,4;100,1,5"));
    EXPECT_EQ(play.toDataPost(), R"({ "boss" : { "attack" : 4, "blood" : 5, "defense" : 6 },)"
                                 R"( "hero" : { "attack" : 1, "blood" : 2, "defense" : 3 },)"
                                 R"("list" :"1200,0,35,2,1;800,2,1;500,3,4"})");
}
