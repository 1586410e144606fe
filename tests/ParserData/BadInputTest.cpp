/*
 * Damages the sample config texts in small ways and checks that the readers refuse them and log
 * the right complaint. A format pairs a sample with a yes-or-no form of its reader, so one loop
 * can drive readers with different result types. Two tests rewrite one member name at a time to
 * learn which members are optional. Two others replace a chosen fragment from a table and compare
 * the log line, and the last feeds unusable or cut-off texts to the whole list of formats.
 */
#include <set>
#include <span>

#include "ParserData/Readers.h"
#include "support/SampleConfig.h"
#include "support/SavedState.h"

using testing::HasSubstr;

namespace {

// Only acceptance is kept; what a reader returns is compared in the reader tests.
struct Format {
    std::string sample;
    bool (*accepts)(std::string_view);
};

// The reader is a template argument and not a captured variable, so the lambda captures nothing
// and converts to the plain function pointer that Format stores.
template <auto read>
Format formatOf(const char* sample) {
    return {sample, [](std::string_view text) { return read(text).has_value(); }};
}

// Links are looked up in two empty lists, so this format tests the shape of the text and not
// whether its bullets and skills are found.
auto unlinkedLook(std::string_view text) {
    return readers::look(text, {}, {});
}

// These readers can be called with the text alone, but a default argument is not part of a
// function's type and is lost when the function becomes a template argument. The second argument
// is therefore passed here.
template <auto read>
auto unnamed(std::string_view text) {
    return read(text, {});
}

// The six named formats are the ones that the tables of spoiled fragments refer to.
const Format kHero = formatOf<unnamed<readers::hero>>(sample::kHero);
const Format kBoss = formatOf<unnamed<readers::boss>>(sample::kBoss);
const Format kLevel = formatOf<unnamed<readers::level>>(sample::kLevel);
const Format kWheel = formatOf<readers::wheelPrizes>(sample::kWheelPrizes);
const Format kOpponents = formatOf<readers::recordedOpponents>(sample::kOpponents);
const Format kRanking = formatOf<readers::ranking>(sample::kRanking);
// Copies the named formats, so it has to stay below them: objects in one source file are
// initialised from top to bottom.
const Format kFormats[] = {kHero,
                           kLevel,
                           kWheel,
                           kOpponents,
                           kRanking,
                           kBoss,
                           formatOf<readers::battleItems>(sample::kItems),
                           formatOf<readers::skills>(sample::kSkills),
                           formatOf<readers::bullets>(sample::kBullets),
                           formatOf<unlinkedLook>(sample::kLook),
                           formatOf<readers::dailyGifts>(sample::kDailyGifts),
                           formatOf<readers::onlineGifts>(sample::kOnlineGifts),
                           formatOf<readers::mapPositions>(sample::kMapPositions),
                           formatOf<readers::achievements>(sample::kAchievements),
                           formatOf<readers::missions>(sample::kMissions),
                           formatOf<readers::botUsers>(sample::kBotUsers),
                           formatOf<readers::scores>(sample::kScores)};

/// The keys whose member a reader can do without somewhere, once `spoil` has rewritten it.
template <class Spoil>
std::set<std::string> keysSurviving(Spoil spoil) {
    std::set<std::string> survivors;
    for (const auto& [text, accepts] : kFormats) {
        // A quote followed by a colon closes a member name. In {"id": 1} that quote is at 4, the
        // search backwards finds the opening one at 1, and the name is the two characters from 2.
        for (std::size_t end = text.find("\":"); end != text.npos; end = text.find("\":", end + 1)) {
            const std::size_t start = text.rfind('"', end - 1) + 1;
            const std::string key = text.substr(start, end - start);
            // Only the name between the quotes is replaced, so the closing quote, the colon and
            // the old value stay behind whatever spoil returns. One accepted occurrence is enough
            // to put a key into the set, even if other places require it.
            if (accepts(text.substr(0, start) + spoil(key) + text.substr(end))) survivors.insert(key);
        }
    }
    return survivors;
}

// Refers to one of the formats above without copying it. The complaint leaves out the prefix and
// the line end, which the check adds.
struct Spoiled {
    const Format& format;
    const char *from, *to, *complaint;
};

}  // namespace

class BadInput : public SavedStateTest {
protected:
    /// Each sample with `from` turned into `to` is refused with one line that names what is wrong.
    void expectRefusedAndNamed(std::span<const Spoiled> cases) {
        for (const auto& [format, from, to, complaint] : cases) {
            // The log gathers text, so it is emptied for each row. Comparing it whole also fails a
            // reader that complains twice or about a second member.
            logged.clear();
            EXPECT_FALSE(format.accepts(edited(format.sample, from, to))) << to;
            EXPECT_EQ(logged, std::string("Parse Err: ") + complaint + "\n") << to;
        }
    }
};

TEST_F(BadInput, OnlyOptionalMembersMayBeMissing) {
    EXPECT_THAT(
        keysSurviving([](const std::string&) { return "unread"; }),
        testing::UnorderedElementsAre("desen", "desvn", "levelrequire", "items", "sub_type", "receiver2", "a",
                                      "rank", "arr", "levelhero", "particle", "fire_0", "bullet", "skill",
                                      "event", "statusSubBlood", "return_pos"));
}

TEST_F(BadInput, AWrongTypeIsForgivenOnlyWhereItCountsAsMissing) {
    // A boolean, a fraction and a whole number too large for a 32-bit int.
    for (const char* value : {"true", "1.5", "4000000000"}) {
        EXPECT_THAT(
            keysSurviving([&](const std::string& key) { return key + "\": " + value + ", \"unread"; }),
            testing::UnorderedElementsAre("receiver2", "rank", "arr", "levelhero"))
            << value;
    }
}

TEST_F(BadInput, AnIndexOutsideItsListIsRefusedAndNamed) {
    // Several indices count from 1 in the text and from 0 in memory: "boss": 2 is read as 1. The
    // lowest int as boss_level therefore has to be refused before 1 is taken off, or the
    // subtraction would overflow. The range of sub_type depends on the kind of reward, so 5 is
    // fine for pieces but refused where the item has 3. Lists are emptied by the same trick of
    // handing their old content to "unread".
    const Spoiled cases[] = {
        {kHero, R"("card_id": 2)", R"("card_id": 7)", R"("card_id" is out of range)"},
        {kHero, R"("card_up_idx": 4)", R"("card_up_idx": 0)", R"("card_up_idx" is out of range)"},
        {kHero, R"("list_level")", R"("list_level": [], "unread")", R"("list_level" is empty)"},
        {kHero, R"("list_rank")", R"("list_rank": [], "unread")", R"("list_rank" is empty)"},
        {kLevel, R"("boss": 2)", R"("boss": 8)", R"("boss" is out of range)"},
        {kLevel, R"("boss_level": 1)", R"("boss_level": -2147483648)", R"("boss_level" is out of range)"},
        {kLevel, R"("sub_type": 5)", R"("sub_type": 6)", R"("sub_type" is out of range)"},
        {kLevel, R"("sub_type": 3)", R"("sub_type": 5)", R"("sub_type" is out of range)"},
        {kLevel, R"("itemsubtype": 5)", R"("itemsubtype": 6)", R"("itemsubtype" is out of range)"},
        {kWheel, R"("subType": 2)", R"("subType": 5)", R"("subType" is out of range)"},
        {kOpponents, R"("idxhero": 6)", R"("idxhero": 7)", R"("idxhero" is out of range)"},
        {kOpponents, "35,2,1", "35", R"("list" holds an incomplete event)"},
        {kRanking, "5,7", "5", R"("levelhero" holds an incomplete pair)"},
    };
    expectRefusedAndNamed(cases);
}

TEST_F(BadInput, ANumberNoHonestFileHoldsIsRefusedAndNamed) {
    // Limits for one name can differ with the reward: an item's "num" stops below 101, while the
    // gold may reach 100000. Rows that quote sub_type together with num do so to hit one reward,
    // because "num": 1 alone also matches the start of "num": 100. In the opponents' "list" the
    // second number of an event is its kind, which decides how many numbers follow and how far
    // they may go.
    const Spoiled cases[] = {
        {kHero, R"("id": 1)", R"("id": 8)", R"("id" is out of range)"},
        {kHero, R"("unlock_gold": 500)", R"("unlock_gold": -500)", R"("unlock_gold" is out of range)"},
        {kHero, R"("unlock_gem": 40)", R"("unlock_gem": 1000001)", R"("unlock_gem" is out of range)"},
        {kHero, R"("card_num": 6)", R"("card_num": -1)", R"("card_num" is out of range)"},
        {kHero, R"("index": 1)", R"("index": -1)", R"("index" is out of range)"},
        {kHero, R"("power": 25)", R"("power": -25)", R"("power" is out of range)"},
        {kHero, R"("card_num": 5)", R"("card_num": -100)", R"("card_num" is out of range)"},
        {kHero, R"("card_num": 5)", R"("card_num": 1001)", R"("card_num" is out of range)"},
        {kHero, R"("attack": 111)", R"("attack": -5)", R"("attack" is out of range)"},
        {kHero, R"("defense": 12)", R"("defense": -1)", R"("defense" is out of range)"},
        {kHero, R"("blood": 1200)", R"("blood": 0)", R"("blood" is out of range)"},
        {kHero, R"("gold_up": 260)", R"("gold_up": -260)", R"("gold_up" is out of range)"},
        {kHero, R"("gem_up": 7)", R"("gem_up": -7)", R"("gem_up" is out of range)"},
        {kHero, R"("levelrequire": 3)", R"("levelrequire": 71)", R"("levelrequire" is out of range)"},
        {kBoss, R"("id": 2)", R"("id": 0)", R"("id" is out of range)"},
        {kBoss, R"("attack": 45)", R"("attack": 0)", R"("attack" is out of range)"},
        {kBoss, R"("blood": 900)", R"("blood": -900)", R"("blood" is out of range)"},
        {kBoss, R"("blood": 5000)", R"("blood": 1000001)", R"("blood" is out of range)"},
        {kBoss, R"("time_fire": 2)", R"("time_fire": 0)", R"("time_fire" is out of range)"},
        {kLevel, R"("id": 9)", R"("id": 71)", R"("id" is out of range)"},
        {kLevel, R"("boss_level": 1)", R"("boss_level": 101)", R"("boss_level" is out of range)"},
        {kLevel, R"("time": 90)", R"("time": 0)", R"("time" is out of range)"},
        {kLevel, R"("num": 4)", R"("num": 0)", R"("num" is out of range)"},
        {kLevel, R"("num": 100)", R"("num": 100001)", R"("num" is out of range)"},
        {kLevel, R"("num": 100)", R"("num": -100)", R"("num" is out of range)"},
        {kLevel, R"("sub_type": 3, "num": 1)", R"("sub_type": 3, "num": 101)", R"("num" is out of range)"},
        {kLevel, R"("num": 2)", R"("num": 1000)", R"("num" is out of range)"},
        {kLevel, R"("sub_type": 6, "num": 2)", R"("sub_type": 6, "num": 1001)", R"("num" is out of range)"},
        {kLevel, R"("itemnum": 3)", R"("itemnum": -3)", R"("itemnum" is out of range)"},
        // A recorded rival past these would be unbeatable, or never strike.
        {kOpponents, R"("lvhero": 2)", R"("lvhero": 2147483647)", R"("lvhero" is out of range)"},
        {kOpponents, R"("lvhero": 2)", R"("lvhero": -1)", R"("lvhero" is out of range)"},
        {kOpponents, R"("rankhero": 1)", R"("rankhero": 100)", R"("rankhero" is out of range)"},
        {kOpponents, "0,3,1,2,2,1", "0,3,1,2,2,101", R"("itemsue" holds a count out of range)"},
        {kOpponents, "0,3,1,2,2,1", "0,-3,1,2,2,1", R"("itemsue" holds a count out of range)"},
        {kOpponents, "1200,0,35,2,1", "1200,0,2147483647,2,1", R"("list" holds an event out of range)"},
        {kOpponents, "1200,0,35,2,1", "1200,0,-35,2,1", R"("list" holds an event out of range)"},
        {kOpponents, "1200,0,35,2,1", "1200,0,35,3,1", R"("list" holds an event out of range)"},
        {kOpponents, "1200,0,35,2,1", "1200,0,35,2,8", R"("list" holds an event out of range)"},
        {kOpponents, "1200,0,35,2,1", "-1,0,35,2,1", R"("list" holds an event out of range)"},
        {kOpponents, "1200,0,35,2,1", "2147483647,0,35,2,1", R"("list" holds an event out of range)"},
        {kOpponents, "1200,0,35,2,1", "1200,4,35,2,1", R"("list" holds an event out of range)"},
        {kOpponents, "1200,0,35,2,1", "1200,1,-35,2,1", R"("list" holds an event out of range)"},
        {kOpponents, "800,2,1", "800,2,4", R"("list" holds an event out of range)"},
        {kOpponents, "800,2,1", "800,3,5", R"("list" holds an event out of range)"},
    };
    expectRefusedAndNamed(cases);

    // The accepted side of the limits: blood may be 1 but not 0, levelrequire 70 but not 71, an
    // item count 100 but not 101. Whoever moves a limit has to change both tables. The complaints
    // are empty because the loop below does not look at them.
    const Spoiled edges[] = {
        {kHero, R"("blood": 1200)", R"("blood": 1)", ""},
        {kHero, R"("defense": 12)", R"("defense": 0)", ""},
        {kHero, R"("card_num": 5)", R"("card_num": 1000)", ""},
        {kHero, R"("levelrequire": 3)", R"("levelrequire": 70)", ""},
        {kLevel, R"("num": 100)", R"("num": 100000)", ""},
        {kLevel, R"("itemnum": 3)", R"("itemnum": 0)", ""},
        {kOpponents, R"("lvhero": 2)", R"("lvhero": 99)", ""},
        {kOpponents, "0,3,1,2,2,1", "0,100,1,0,2,1", ""},
        {kOpponents, "1200,0,35,2,1", "60000,0,1000,2,7", ""},
        {kOpponents, "1200,0,35,2,1", "0,1,1000000,1000000,0", ""},
        {kOpponents, "800,2,1", "800,2,3;0,3,4", ""},
    };
    for (const auto& [format, from, to, complaint] : edges)
        EXPECT_TRUE(format.accepts(edited(format.sample, from, to))) << to;
}

TEST_F(BadInput, HostileTextsAreRefusedByEveryReader) {
    // The first five are empty, no JSON, or JSON of the wrong shape. The 100,000 nested brackets
    // would exhaust the stack of a parser that recurses without a depth limit. The tiny number's
    // exponent is nine above the lowest int, and its more than nine decimals push it past that.
    // The 5000 nines are far beyond the largest double.
    const std::string hostile[] = {"",
                                   "null",
                                   "7",
                                   "<html>",
                                   "[[]]",
                                   std::string(100'000, '[') + std::string(100'000, ']'),
                                   "[0.00000000000000000001e-2147483639]",
                                   "[" + std::string(5000, '9') + "]"};
    for (const Format& format : kFormats) {
        // Prints at most 40 characters, so that a failure on the long texts stays readable.
        for (const std::string& text : hostile) EXPECT_FALSE(format.accepts(text)) << text.substr(0, 40);
        // Cuts the sample at every seventh length from 0 and never reaches the full text. A sample
        // must not end in blanks, or a cut that loses only those would still be complete and
        // accepted.
        for (std::size_t cut = 0; cut < format.sample.size(); cut += 7) {
            EXPECT_FALSE(format.accepts(format.sample.substr(0, cut)));
        }
    }
    // The counterpart to the refusals: a name that begins with an escaped quote is valid JSON and
    // must get through.
    EXPECT_TRUE(kRanking.accepts(edited(kRanking.sample, "Una", R"(\"Zoe-0123456789)")));
}
