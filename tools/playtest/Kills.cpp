// Kills the game with SIGKILL at random moments while it trades, over and over on one data folder, and
// checks after each kill that the save opens and holds only whole trades.

#include <fcntl.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <optional>
#include <sstream>

#include "Dialog/ShopGoods.h"
#include "Dialog/ShopList.h"
#include "Dialog/ShopScreen.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Playtest.h"
#include "Screen/HeroScreen.h"
#include "Screen/MenuScreen.h"
#include "Screen/UprankDia.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "support/Journeys.h"
#include "support/TempFolder.h"

using engine::Random;
using engine::Store;
using Clock = std::chrono::steady_clock;

namespace {

// What the player owns before the first trade: enough that nothing is refused for want of it, and too
// little for any total to reach the end of an int.
constexpr int kStartGems = 500'000'000;
constexpr int kStartGold = 1'000'000;
/// Above the cap, so that the pool never refills and every point in it was bought.
constexpr int kStartMana = 1000;
constexpr int kStartCards = 1'000'000;

// The game trades thousands of times a second, so between two runs the tool banks gold, lends gems and
// takes heroes at their last level and rank back to the first, and keeps count of each in keys of its own.
constexpr int kMostGold = 1'200'000'000;
constexpr int kGoldBanked = 1'000'000'000;
constexpr int kFewestGems = 200'000'000;
constexpr int kGemsLent = 300'000'000;
constexpr char kBankedKey[] = "kills_gold_banked";
constexpr char kLentKey[] = "kills_gems_lent";

std::string retiredKey(int hero) {
    return "kills_retired_" + std::to_string(hero);
}

/// A run that goes on this long without starting, or without being killed, has hung.
constexpr int kLongestStartSeconds = 120;
/// The kill lands this long at most after the game has started, or for one in eight while it starts.
constexpr double kLongestLifeSeconds = 1.5;

/// Heroes of odd number are paid for in gems, the others in gold, so that a save tells what each cost.
bool paysInGems(int hero) {
    return hero % 2 == 1;
}

/// Everything a trade changes.
struct Holdings {
    int gems = kStartGems;
    int gold = kStartGold;
    int mana = kStartMana;
    std::array<int, kBattleItemCount> items{};
    std::array<int, kHeroCount> cards{};
    std::array<int, kHeroCount> unlocked{};
    std::array<int, kHeroCount> level{};
    std::array<int, kHeroCount> rank{};
    // The tool's own counts.
    int banked = 0;
    int lent = 0;
    std::array<int, kHeroCount> retired{};

    bool operator==(const Holdings&) const = default;

    /// The first two heroes come free: the second is unlocked by videos, which trade nothing.
    static Holdings atStart() {
        Holdings start;
        start.cards.fill(kStartCards);
        start.unlocked[0] = start.unlocked[1] = 1;
        return start;
    }

    /// Read as the game reads them.
    static Holdings of(const Store& store) {
        Holdings owned;
        owned.gems = store.getInt(keys::kGems);
        owned.gold = store.getInt(keys::kGold);
        owned.mana = store.getInt(keys::kMana);
        for (int item = 0; item < kBattleItemCount; ++item)
            owned.items[item] = store.getInt(keys::item(BattleItem{item}));
        for (int hero = 0; hero < kHeroCount; ++hero) {
            owned.cards[hero] = store.getInt(keys::cards(hero));
            owned.unlocked[hero] = hero == 0 || store.getInt(keys::heroLock(hero), 1) < 1;
            owned.level[hero] = store.getInt(keys::heroLevel(hero));
            owned.rank[hero] = store.getInt(keys::heroRank(hero));
            owned.retired[hero] = store.getInt(retiredKey(hero));
        }
        owned.banked = store.getInt(kBankedKey);
        owned.lent = store.getInt(kLentKey);
        return owned;
    }

    void saveTo(Store& store) const {
        store.setInt(keys::kGems, gems);
        store.setInt(keys::kGold, gold);
        store.setInt(keys::kMana, mana);
        for (int item = 0; item < kBattleItemCount; ++item)
            store.setInt(keys::item(BattleItem{item}), items[item]);
        for (int hero = 0; hero < kHeroCount; ++hero) {
            store.setInt(keys::cards(hero), cards[hero]);
            store.setInt(keys::heroLock(hero), unlocked[hero] ? 0 : 1);
            store.setInt(keys::heroLevel(hero), level[hero]);
            store.setInt(keys::heroRank(hero), rank[hero]);
            store.setInt(retiredKey(hero), retired[hero]);
        }
        store.setInt(kBankedKey, banked);
        store.setInt(kLentKey, lent);
    }

    template <class Self, class Visit>
    static void eachNumber(Self& self, Visit visit) {
        visit(self.gems);
        visit(self.gold);
        visit(self.mana);
        for (auto& number : self.items) visit(number);
        for (auto* list : {&self.cards, &self.unlocked, &self.level, &self.rank, &self.retired}) {
            for (auto& number : *list) visit(number);
        }
        visit(self.banked);
        visit(self.lent);
    }

    std::string text() const {
        std::string line;
        eachNumber(*this, [&](int number) { line += ' ' + std::to_string(number); });
        return line;
    }

    static std::optional<Holdings> parse(std::istream& in) {
        Holdings owned;
        eachNumber(owned, [&](int& number) { in >> number; });
        return in ? std::optional(owned) : std::nullopt;
    }
};

/// The prices of one hero's steps, each at the place of the level or rank that it reaches.
struct HeroPrices {
    int unlockGold = 0;
    int unlockGem = 0;
    std::vector<int> levelGold{0};
    std::vector<int> levelGem{0};
    std::vector<Card> rankCards{{}};

    int unlockPrice(int hero) const { return paysInGems(hero) ? unlockGem : unlockGold; }
    int levelPrice(int hero, int level) const { return (paysInGems(hero) ? levelGem : levelGold)[level]; }
    int lastLevel() const { return static_cast<int>(levelGold.size()) - 1; }
    int lastRank() const { return static_cast<int>(rankCards.size()) - 1; }
};

using Prices = std::array<HeroPrices, kHeroCount>;

/// The running game's prices.
Prices pricesOfGame() {
    GameManager& manager = *GameManager::Instance();
    Prices prices;
    for (int hero = 0; hero < kHeroCount; ++hero) {
        HeroPrices& own = prices[hero];
        const Hero& record = *manager.getHero(hero);
        own.unlockGold = record.unlockGold;
        own.unlockGem = record.unlockGem;
        for (int level = 1; level <= record.lastLevel(); ++level) {
            own.levelGold.push_back(record.levelStep(level).goldUp);
            own.levelGem.push_back(record.levelStep(level).gemUp);
        }
        for (int rank = 1; rank <= record.lastRank(); ++rank) {
            const CardAmount& cards = record.rankStep(rank).cards;
            own.rankCards.push_back({hero, cards.hero, cards.count});
        }
    }
    return prices;
}

std::string textOf(const Prices& prices) {
    std::string line;
    const auto put = [&](int number) { line += ' ' + std::to_string(number); };
    for (const HeroPrices& own : prices) {
        put(own.unlockGold);
        put(own.unlockGem);
        put(own.lastLevel());
        for (int level = 1; level <= own.lastLevel(); ++level) {
            put(own.levelGold[level]);
            put(own.levelGem[level]);
        }
        put(own.lastRank());
        for (int rank = 1; rank <= own.lastRank(); ++rank) {
            put(own.rankCards[rank].cardHero);
            put(own.rankCards[rank].count);
        }
    }
    return line;
}

std::optional<Prices> parsePrices(const std::string& line) {
    std::istringstream in(line);
    Prices prices;
    for (HeroPrices& own : prices) {
        int steps = 0;
        in >> own.unlockGold >> own.unlockGem >> steps;
        own.levelGold.resize(std::max(steps, 0) + 1);
        own.levelGem.resize(own.levelGold.size());
        for (int level = 1; level <= steps; ++level) in >> own.levelGold[level] >> own.levelGem[level];
        in >> steps;
        own.rankCards.resize(std::max(steps, 0) + 1);
        for (int rank = 1; rank <= steps; ++rank)
            in >> own.rankCards[rank].cardHero >> own.rankCards[rank].count;
    }
    return in ? std::optional(prices) : std::nullopt;
}

/// What the goods give, as a place among the holdings.
int& gainOf(Holdings& owned, const Goods& goods) {
    switch (goods.currency) {
        case Currency::Gold:
            return owned.gold;
        case Currency::Mana:
            return owned.mana;
        case Currency::Gem:
            return owned.gems;
        case Currency::None:
            break;
    }
    return owned.items[static_cast<int>(goods.item)];
}

/// Everything the shop sells for gems.
std::vector<Goods> goodsForGems() {
    std::vector<Goods> all;
    for (GoodsList list : {gemGoods(), goldGoods(), itemGoods()}) {
        for (const Goods& goods : list)
            if (!goods.forVideo()) all.push_back(goods);
    }
    return all;
}

/// Every state that one whole trade leads to from `from`.
std::vector<Holdings> oneTradeOn(const Holdings& from, const Prices& prices) {
    std::vector<Holdings> next;
    for (const Goods& goods : goodsForGems()) {
        Holdings& after = next.emplace_back(from);
        after.gems -= goods.gemPrice;
        gainOf(after, goods) += goods.amount;
    }
    for (int hero = 0; hero < kHeroCount; ++hero) {
        const HeroPrices& own = prices[hero];
        const auto pay = [hero](Holdings& owned, int price) {
            (paysInGems(hero) ? owned.gems : owned.gold) -= price;
        };
        if (!from.unlocked[hero]) {
            Holdings& unlocked = next.emplace_back(from);
            unlocked.unlocked[hero] = 1;
            pay(unlocked, own.unlockPrice(hero));
            continue;
        }
        if (from.level[hero] < own.lastLevel()) {
            Holdings& levelled = next.emplace_back(from);
            pay(levelled, own.levelPrice(hero, ++levelled.level[hero]));
        }
        if (from.rank[hero] < own.lastRank()) {
            Holdings& ranked = next.emplace_back(from);
            const Card& price = own.rankCards[++ranked.rank[hero]];
            ranked.cards[price.cardHero] -= price.count;
        }
    }
    return next;
}

/// What the tool makes of the holdings before a run.
Holdings restocked(Holdings owned, const Prices& prices) {
    const Holdings start = Holdings::atStart();
    if (owned.gold > kMostGold) {
        owned.gold -= kGoldBanked;
        ++owned.banked;
    }
    if (owned.gems < kFewestGems) {
        owned.gems += kGemsLent;
        ++owned.lent;
    }
    for (int hero = 0; hero < kHeroCount; ++hero) {
        if (owned.level[hero] < prices[hero].lastLevel() || owned.rank[hero] < prices[hero].lastRank())
            continue;
        owned.unlocked[hero] = start.unlocked[hero];
        owned.level[hero] = owned.rank[hero] = 0;
        ++owned.retired[hero];
    }
    return owned;
}

bool isAmong(const Holdings& owned, const std::vector<Holdings>& states) {
    return std::ranges::find(states, owned) != states.end();
}

/// Packs of one kind of goods that give at the same rate merge into one of the smallest amount they have in
/// common, since with the fifty-gem pack of 500 gold any multiple of that can be bought.
struct Pack {
    std::int64_t amount = 0;
    std::int64_t price = 0;
};

std::vector<Pack> packsOf(const Goods& kind) {
    std::vector<Pack> packs;
    for (const Goods& goods : goodsForGems()) {
        if (goods.currency != kind.currency || goods.item != kind.item) continue;
        const auto sameRate = [&](const Pack& pack) {
            return pack.price * goods.amount == goods.gemPrice * pack.amount;
        };
        if (auto found = std::ranges::find_if(packs, sameRate); found != packs.end()) {
            const std::int64_t amount = std::gcd(found->amount, std::int64_t{goods.amount});
            *found = {amount, found->price * amount / found->amount};
        } else {
            packs.push_back({goods.amount, goods.gemPrice});
        }
    }
    return packs;
}

/// Whether whole packs give exactly `gain` for exactly `cost`.
bool payable(std::int64_t gain, std::int64_t cost, std::span<const Pack> packs) {
    if (gain < 0 || cost < 0) return false;
    if (packs.empty()) return gain == 0 && cost == 0;
    const Pack& first = packs.front();
    if (packs.size() == 1) return gain % first.amount == 0 && gain / first.amount * first.price == cost;
    for (std::int64_t count = 0; count * first.amount <= gain && count * first.price <= cost; ++count) {
        if (payable(gain - count * first.amount, cost - count * first.price, packs.subspan(1))) return true;
    }
    return false;
}

/// Empty when `now` is what the starting holdings become through whole trades at their fixed prices, and
/// otherwise what does not add up. The two packs of mana leave it blind to fifty gems more or less, for as
/// many packs of one kind in place of the other; the check from one kill to the next has no such blind spot.
std::string whatDoesNotAddUp(const Holdings& now, const Prices& prices) {
    const Holdings start = Holdings::atStart();
    std::int64_t gemsOnHeroes = 0;
    std::int64_t goldOnHeroes = 0;
    std::array<std::int64_t, kHeroCount> cardsSpent{};
    for (int hero = 0; hero < kHeroCount; ++hero) {
        const HeroPrices& own = prices[hero];
        std::int64_t& spent = paysInGems(hero) ? gemsOnHeroes : goldOnHeroes;
        if (now.unlocked[hero] < start.unlocked[hero] || now.level[hero] < 0 || now.rank[hero] < 0 ||
            now.level[hero] > own.lastLevel() || now.rank[hero] > own.lastRank()) {
            return engine::format("hero %d is out of bounds", hero);
        }
        if (!now.unlocked[hero] && now.level[hero] + now.rank[hero] > 0)
            return engine::format("hero %d rose while locked", hero);
        if (now.retired[hero] < 0) return engine::format("hero %d was retired less than never", hero);
        const auto rise = [&](std::int64_t times, bool unlocked, int lastLevel, int lastRank) {
            if (unlocked && !start.unlocked[hero]) spent += times * own.unlockPrice(hero);
            for (int level = 1; level <= lastLevel; ++level) spent += times * own.levelPrice(hero, level);
            for (int rank = 1; rank <= lastRank; ++rank)
                cardsSpent[own.rankCards[rank].cardHero] += times * own.rankCards[rank].count;
        };
        rise(now.retired[hero], true, own.lastLevel(), own.lastRank());
        rise(1, now.unlocked[hero], now.level[hero], now.rank[hero]);
    }
    if (now.banked < 0 || now.lent < 0) return "the tool's counts are below 0";
    for (int hero = 0; hero < kHeroCount; ++hero) {
        if (start.cards[hero] - now.cards[hero] != cardsSpent[hero]) {
            return engine::format("hero %d's cards: %d left, but the ranks took %" PRId64, hero,
                                  now.cards[hero], cardsSpent[hero]);
        }
    }

    // What the shop gave, kind by kind. A kind sold at one rate has a price that its amount fixes; at most
    // one kind may be sold at several, and it costs what is left.
    std::int64_t gemsInShop =
        std::int64_t{start.gems} + std::int64_t{now.lent} * kGemsLent - now.gems - gemsOnHeroes;
    std::optional<std::pair<Goods, std::int64_t>> mixed;
    std::vector<std::pair<Currency, BattleItem>> seen;
    for (const Goods& goods : goodsForGems()) {
        if (std::ranges::count(seen, std::pair(goods.currency, goods.item))) continue;
        seen.emplace_back(goods.currency, goods.item);
        Holdings before = start;
        Holdings after = now;
        std::int64_t gain = std::int64_t{gainOf(after, goods)} - gainOf(before, goods);
        if (goods.currency == Currency::Gold) gain += goldOnHeroes + std::int64_t{now.banked} * kGoldBanked;
        const std::vector<Pack> packs = packsOf(goods);
        if (packs.size() > 1) {
            if (mixed) return "two kinds of goods are sold at several rates; the tool cannot count them";
            mixed.emplace(goods, gain);
            continue;
        }
        const Pack& pack = packs.front();
        if (gain < 0 || gain % pack.amount != 0)
            return engine::format("the shop gave %" PRId64 " of something sold %" PRId64 " at a time", gain,
                                  pack.amount);
        gemsInShop -= gain / pack.amount * pack.price;
    }
    if (mixed && !payable(mixed->second, gemsInShop, packsOf(mixed->first)))
        return engine::format("%" PRId64 " of what is sold at several rates cannot have cost %" PRId64
                              " gems",
                              mixed->second, gemsInShop);
    if (!mixed && gemsInShop != 0) return engine::format("%" PRId64 " gems went for nothing", gemsInShop);
    return {};
}

// The game, in the child.

/// Tells the parent, a line at a time, what the game holds after every frame that has saved a trade.
class Reporter {
public:
    Reporter(int pipe, const Prices& prices) : pipe_(pipe), prices_(prices) {}

    void say(const std::string& line) const {
        const std::string whole = line + '\n';
        if (::write(pipe_, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size())) _exit(5);
    }

    void ready() {
        last_ = Holdings::of(engine::store());
        say("ready" + last_.text());
    }

    /// After each touch: the frames since the last call have saved what they changed.
    void note() {
        const Holdings now = Holdings::of(engine::store());
        if (now == last_) return;
        if (!isAmong(now, oneTradeOn(last_, prices_))) {
            say("fault in play, from" + last_.text() + " to" + now.text());
            _exit(4);
        }
        last_ = now;
        say("done" + now.text());
    }

private:
    int pipe_;
    const Prices& prices_;
    Holdings last_;
};

class Trader {
public:
    Trader(GameDriver& game, Random& dice, Reporter& reporter)
        : game_(game), dice_(dice), reporter_(reporter) {}

    void tradeForEver() {
        for (;;) {
            switch (dice_.below(4)) {
                case 0:
                    inShopScreen();
                    break;
                case 1:
                    inShopPopup();
                    break;
                default:
                    onHeroes();
                    break;
            }
            reporter_.note();
        }
    }

private:
    /// Touches, then looks at what they bought.
    void tapPicture(Pic picture) {
        game_.tapPicture(picture);
        reporter_.note();
    }
    void tap(engine::Vec2 point) {
        game_.tap(point);
        reporter_.note();
    }
    void run(float seconds) {
        game_.run(seconds);
        reporter_.note();
    }

    void home() {
        while (game_.popup()) game_.app().removeDialog(game_.popup());
        while (!game_.isOn<MenuScreen>()) game_.app().finishCurrentScreen();
        run(0.6F);
    }

    /// A refusal's box, and what it leads to, are not for this player.
    void closeBoxes() {
        while (game_.popup() && !game_.popup<ShopList>() && !game_.popup<UprankDia>())
            game_.app().removeDialog(game_.popup());
    }

    void inShopScreen() {
        if (!game_.isOn<ShopScreen>()) {
            home();
            game_.tapLabel(Txt::Shop);
            game_.settle();
        }
        for (int trades = dice_.between(1, 6); trades > 0; --trades) {
            if (dice_.chance(0.5F)) {
                game_.tapLabel(Txt::ShopGold);
                run(0.3F);
                tapPicture(shopGoldPic(dice_.below(5)));
            } else {
                game_.tapLabel(Txt::ShopItems);
                run(0.3F);
                const int cell = dice_.below(kBattleItemCount + 2);
                const Pic picture = cell < kBattleItemCount ? shopItemPic(BattleItem{cell})
                                                            : shopManaPic(cell - kBattleItemCount + 1);
                if (game_.pictures(picture).empty()) scrollItems();
                tapPicture(picture);
            }
            closeBoxes();
        }
    }

    /// To the other end of the page of items.
    void scrollItems() {
        const bool atTop = !game_.pictures(shopItemPic(BattleItem{0})).empty();
        game_.drag({360, atTop ? 300.F : 800.F}, {360, atTop ? 800.F : 300.F});
        run(2);
    }

    void inShopPopup() {
        home();
        const bool gold = dice_.chance(0.5F);
        tap(gold ? engine::Vec2{360, 1160} : engine::Vec2{120, 1160});
        run(0.3F);
        for (int trades = dice_.between(1, 6); trades > 0; --trades) {
            tapPicture(gold ? shopGoldPic(dice_.below(5)) : shopManaPic(dice_.between(1, 2)));
            closeBoxes();
        }
        game_.pressBack();
        run(0.3F);
    }

    void onHeroes() {
        if (!game_.isOn<HeroScreen>()) {
            home();
            game_.tapPicture(Pic::MenuHeroes);
            game_.settle();
        }
        const int hero = dice_.below(kHeroCount);
        journey::turnCarouselTo(game_, hero);
        run(0.4F);
        for (int trades = dice_.between(1, 4); trades > 0; --trades) {
            if (dice_.chance(0.3F) && !GameManager::Instance()->getStateLockHero(hero)) {
                tap(journey::kRankButton);
                run(0.3F);
                if (game_.popup<UprankDia>()) tap(journey::kConfirmRankButton);
            } else {
                tap(paysInGems(hero) ? journey::kGemButton : journey::kGoldButton);
            }
            run(0.4F);
            closeBoxes();
            if (game_.popup<UprankDia>()) game_.app().removeDialog(game_.popup());
        }
    }

    GameDriver& game_;
    Random& dice_;
    Reporter& reporter_;
};

/// The children's temporary folders go where the parent clears them, since a kill leaves them behind.
void becomeChild(const std::string& tempFolder) {
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(6);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    ::close(nowhere);
    setenv("TMPDIR", tempFolder.c_str(), 1);
}

[[noreturn]] void tradeUntilKilled(const std::string& dataFolder, std::uint64_t seed, int pipe,
                                   const Prices& prices) {
    Reporter reporter(pipe, prices);
    try {
        GameDriver game;
        game.setup.seed = seed;
        game.setup.dataFolder = dataFolder;
        // Saved with the first frame.
        restocked(Holdings::of(game.store()), prices).saveTo(game.store());
        game.start();
        reporter.ready();
        Random dice(seed);
        Trader(game, dice, reporter).tradeForEver();
    } catch (const std::exception& error) {
        reporter.say(std::string("fault in play: ") + error.what());
    }
    _exit(3);
}

[[noreturn]] void tellPrices(int pipe) {
    try {
        GameDriver game;
        game.start();
        const std::string line = textOf(pricesOfGame()) + '\n';
        if (::write(pipe, line.data(), line.size()) == static_cast<ssize_t>(line.size())) _exit(0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kills: %s\n", error.what());
    }
    _exit(3);
}

// The parent.

/// A child and the pipe from it. Whatever happens, the child is killed and reaped with this object.
class Child {
public:
    template <class Body>
    Child(const std::string& tempFolder, Body body) {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("no fork");
        if (pid_ == 0) {
            ::close(ends[0]);
            // Nothing may unwind into the parent's code.
            try {
                becomeChild(tempFolder);
                body(ends[1]);
            } catch (...) {
            }
            _exit(3);
        }
        ::close(ends[1]);
        pipe_ = ends[0];
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        kill();
        if (pipe_ >= 0) ::close(pipe_);
    }

    /// Waits until `deadline` for lines, and adds those that have come. False once the pipe has closed.
    bool read(Clock::time_point deadline, std::vector<std::string>& lines) {
        for (;;) {
            const auto left = std::max(deadline - Clock::now(), Clock::duration::zero());
            const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            const timespec wait{static_cast<time_t>(nanoseconds / 1'000'000'000),
                                static_cast<long>(nanoseconds % 1'000'000'000)};
            pollfd watched{pipe_, POLLIN, 0};
            const int ready = ppoll(&watched, 1, &wait, nullptr);
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) return true;
            std::array<char, 4096> bytes{};
            const ssize_t count = ::read(pipe_, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            pending_.append(bytes.data(), static_cast<std::size_t>(count));
            const std::size_t before = lines.size();
            for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;
                 pending_.erase(0, end + 1))
                lines.push_back(pending_.substr(0, end));
            if (lines.size() > before) return true;
        }
    }

    /// Kills and reaps it, and answers how it ended.
    int kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int pipe_ = -1;
    int status_ = 0;
    std::string pending_;
};

/// What SQLite's own check finds in the file: "ok" when it is whole.
std::string integrityOf(const std::string& path) {
    sqlite3* database = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &check, nullptr);
        answer = sqlite3_errmsg(database);
        if (check && sqlite3_step(check) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        sqlite3_finalize(check);
    }
    sqlite3_close(database);
    return answer;
}

class Killer {
public:
    explicit Killer(const BatchOptions& options)
        : options_(options), dice_(options.seed), round_(options.seed) {
        engine::setLogSink([this](std::string_view, std::string_view line) { logged_.append(line) += '\n'; });
        std::filesystem::create_directories(temp());
        std::filesystem::create_directories(data());
    }
    ~Killer() { engine::setLogSink({}); }

    int run() {
        const auto began = Clock::now();
        std::string fault = begin();
        for (; fault.empty() && kills_ < options_.count; ++kills_) {
            round_ = options_.seed + static_cast<std::uint64_t>(kills_);
            fault = killOnce();
            if (fault.empty()) fault = checkSave();
            std::filesystem::remove_all(temp());
            std::filesystem::create_directories(temp());
        }
        const std::chrono::duration<double> seconds = Clock::now() - began;
        if (!fault.empty()) std::printf("seed %" PRIu64 ": %s\n", round_, fault.c_str());
        std::printf(
            "{\"kills\": %d, \"opened\": %d, \"half_done\": %d, \"lost\": %d, \"trades\": %d, "
            "\"in_startup\": %d, \"one_more_saved\": %d, \"litter\": %d, \"seconds\": %.0f}\n",
            kills_, opened_, halfDone_, lost_, trades_, inStartup_, oneMoreSaved_, litter_, seconds.count());
        return fault.empty() ? 0 : 1;
    }

private:
    std::string temp() const { return work_ / "tmp"; }
    std::string data() const { return work_ / "data"; }
    std::string scratch() const { return work_ / "scratch"; }

    /// Learns the prices and lays out the starting holdings.
    std::string begin() {
        Child child(temp(), [](int pipe) { tellPrices(pipe); });
        std::vector<std::string> lines;
        const auto deadline = Clock::now() + std::chrono::seconds(kLongestStartSeconds);
        // Until it has ended by itself.
        while (Clock::now() < deadline && child.read(deadline, lines)) {
        }
        const int status = child.kill();
        if (lines.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return "the prices could not be read";
        const std::optional<Prices> prices = parsePrices(lines.front());
        if (!prices) return "the prices could not be read";
        prices_ = *prices;

        std::string error;
        std::unique_ptr<Store> store = Store::open(data(), error);
        if (!store) return error;
        Holdings::atStart().saveTo(*store);
        store->setInt(keys::kUnlockedLevel, kLevelCount - 1);
        last_ = Holdings::of(*store);
        return store->commit() ? "" : "cannot lay out the first save";
    }

    /// Starts the game, lets it trade for a random while, and kills it.
    std::string killOnce() {
        const bool inStartup = dice_.chance(0.125F);
        const double seconds = dice_.real(0, inStartup ? startupSeconds_ : kLongestLifeSeconds);
        const auto life = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));

        Child child(temp(), [&](int pipe) { tradeUntilKilled(data(), round_, pipe, prices_); });
        const auto forked = Clock::now();
        auto deadline = inStartup ? forked + life : forked + std::chrono::seconds(kLongestStartSeconds);
        std::vector<std::string> lines;
        bool started = false;
        bool open = true;
        while (open && Clock::now() < deadline) {
            open = child.read(deadline, lines);
            if (!started && !lines.empty()) {
                started = true;
                startupSeconds_ = std::chrono::duration<double>(Clock::now() - forked).count();
                if (!inStartup) deadline = Clock::now() + life;
            }
        }
        child.kill();
        while (open) open = child.read(Clock::now() + std::chrono::seconds(5), lines);
        if (!open && lines.empty() && !inStartup) return "the game ended before it started";
        if (!started && !inStartup) return "the game did not start in time";
        if (!started) ++inStartup_;
        return takeReport(lines);
    }

    std::string takeReport(const std::vector<std::string>& lines) {
        reported_ = last_;
        earlier_.clear();
        for (const std::string& line : lines) {
            std::istringstream in(line);
            std::string word;
            in >> word;
            if (word == "fault") return line;
            const std::optional<Holdings> owned = Holdings::parse(in);
            if (!owned) return "the game said " + line;
            if (word == "ready" && *owned != restocked(last_, prices_))
                return "the game started with" + owned->text() + " where the save held" + last_.text();
            if (word == "done") ++trades_;
            earlier_.push_back(std::exchange(reported_, *owned));
        }
        return {};
    }

    /// Opens a copy of the save as it was left, in the game's own way, and sees that it holds whole trades
    /// and every trade that the game saw saved.
    std::string checkSave() {
        namespace fs = std::filesystem;
        int drafts = 0;
        for (const auto& entry : fs::directory_iterator(data())) {
            const std::string name = entry.path().filename();
            if (name.find("damaged") != std::string::npos) return "the game set its save aside as " + name;
            if (name.starts_with(".draft-")) ++drafts;
        }
        // A kill may cut a write short, but the next start has to clear what it left.
        litter_ = std::max(litter_, drafts);
        if (drafts > 1) return engine::format("%d drafts of cut-short writes are piling up", drafts);
        fs::remove_all(scratch());
        fs::create_directories(scratch());
        for (const char* name : {"save.db", "save.db-wal"}) {
            if (fs::exists(fs::path(data()) / name))
                fs::copy_file(fs::path(data()) / name, fs::path(scratch()) / name);
        }
        if (const std::string answer = integrityOf(scratch() + "/save.db"); answer != "ok")
            return "SQLite finds the save damaged: " + answer;

        logged_.clear();
        std::string error;
        std::unique_ptr<Store> store = Store::open(scratch(), error);
        if (!store) return error;
        if (!logged_.empty()) return "the save opened with a complaint: " + logged_;
        ++opened_;
        const Holdings saved = Holdings::of(*store);
        if (const std::string why = whatDoesNotAddUp(saved, prices_); !why.empty()) {
            ++halfDone_;
            return "a trade is half done: " + why + "; the save holds" + saved.text();
        }
        // The save holds what the game saw saved last, or that and the trade that was being saved.
        const std::vector<Holdings> oneMore = oneTradeOn(reported_, prices_);
        if (saved != reported_ && !isAmong(saved, oneMore) && saved != restocked(last_, prices_)) {
            const bool lost = isAmong(saved, earlier_) || saved == last_;
            ++(lost ? lost_ : halfDone_);
            return (lost ? "a saved trade was lost: the game saw" : "a trade is half done: the game saw") +
                   reported_.text() + " saved, but the save holds" + saved.text();
        }
        if (saved != reported_) ++oneMoreSaved_;
        last_ = saved;
        return checkCopy();
    }

    /// The copy from the last good start must be as whole as the save.
    std::string checkCopy() {
        namespace fs = std::filesystem;
        const fs::path copy = fs::path(data()) / "save.db.copy";
        if (!fs::exists(copy)) return {};
        const std::string alone = scratch() + "/copy";
        fs::create_directories(alone);
        fs::copy_file(copy, alone + "/save.db");
        if (const std::string answer = integrityOf(alone + "/save.db"); answer != "ok")
            return "SQLite finds the copy damaged: " + answer;
        std::string error;
        std::unique_ptr<Store> store = Store::open(alone, error);
        if (!store) return "the copy does not open: " + error;
        if (const std::string why = whatDoesNotAddUp(Holdings::of(*store), prices_); !why.empty()) {
            ++halfDone_;
            return "a trade is half done in the copy: " + why;
        }
        return {};
    }

    const BatchOptions& options_;
    Random dice_;
    TempFolder work_;
    Prices prices_;
    std::string logged_;
    /// What the save held after the last kill, and what the game saw saved since.
    Holdings last_;
    Holdings reported_;
    std::vector<Holdings> earlier_;
    std::uint64_t round_;
    int kills_ = 0;
    int opened_ = 0;
    int halfDone_ = 0;
    int lost_ = 0;
    int trades_ = 0;
    int inStartup_ = 0;
    /// Kills that came after a trade was saved and before the game could tell.
    int oneMoreSaved_ = 0;
    /// The most drafts left in the folder at once.
    int litter_ = 0;
    /// How long the latest start took.
    double startupSeconds_ = 1;
};

}  // namespace

int killDuringTrades(const BatchOptions& options) {
    return Killer(options).run();
}
