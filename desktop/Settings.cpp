/*
 * Loads the settings in two stages. The first reads the whole file into memory within a size
 * limit. The second has `Json::findFault` pass the parsed root to `readSettings`, which fills one
 * `Settings` through a reader function for each kind of nested object or list entry. A failure in
 * either stage puts one line in `error` and yields no settings, so a half-filled result never
 * reaches the caller.
 */
#include "desktop/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "FBHelper/SettingsFields.h"
#include "Model/GameTypes.h"

namespace desktop {
namespace {

/// Far more than any list of links and codes that a person writes, and far less than would be missed.
constexpr std::size_t kLargestFile = std::size_t{16} << 20;

FIRHelper::AdConfig readAds(const Json& object) {
    FIRHelper::AdConfig ads{
        .networks = "0", .videosPerDay = 20, .videoSpacingMs = 15000, .fullSpacingMs = 15000};
    SettingsFields fields(object);
    fields.read("networks", ads.networks);
    fields.read("videosPerDay", ads.videosPerDay);
    fields.read("videoSpacingMs", ads.videoSpacingMs, 0);
    fields.read("fullSpacingMs", ads.fullSpacingMs, 0);
    fields.read("appVersion", ads.appVersion);
    fields.read("moreGamesLink", ads.moreGamesLink);
    fields.read("opponentsLink", ads.opponentsLink);
    fields.read("onlineSwitch", ads.onlineSwitch);
    return ads;
}

JavaAnswers::Battle readBattle(const Json& object) {
    JavaAnswers::Battle battle;
    SettingsFields fields(object);
    // The two divisors are given 1 as their bound where the next field is given 0, because a
    // divisor of zero cannot be used.
    fields.read("hpDivisorPercent", battle.hpDivisorPercent, 1);
    fields.read("defenseDivisor", battle.defenseDivisor, 1);
    fields.read("bossFireTenths", battle.bossFireTenths, 0);
    fields.read("hpPercent", battle.hpPercent);
    fields.read("defensePercent", battle.defensePercent);
    fields.read("attackPercent", battle.attackPercent);
    return battle;
}

JavaAnswers::FighterLinks readFighterLinks(const Json& object) {
    SettingsFields fields(object);
    // Values in braces are worked out from left to right, so the index is looked at before the two
    // texts.
    return {fields["index"].index(kHeroCount), fields["hero"].textOrEmpty(), fields["boss"].textOrEmpty()};
}

JavaAnswers::LevelLink readLevelLink(const Json& object) {
    SettingsFields fields(object);
    return {fields["index"].index(kLevelCount), fields["level"].text()};
}

JavaAnswers::GiftCode readGiftCode(const Json& object) {
    SettingsFields fields(object);
    // The code is taken as the gift is built; the other fields are then read over the values the
    // gift starts with.
    JavaAnswers::GiftCode gift{fields["code"].text()};
    fields.read("gold", gift.gold, 0);
    fields.read("gems", gift.gems, 0);
    // Indices count from 0, so the highest that fits is one less than the count. The same holds
    // for the two heroes below.
    fields.read("item", gift.item, 0, kBattleItemCount - 1);
    fields.read("itemCount", gift.itemCount, 0);
    fields.read("cardHero", gift.cardHero, 0, kHeroCount - 1);
    fields.read("cardCount", gift.cardCount, 0);
    fields.read("hero", gift.hero, 0, kHeroCount - 1);
    return gift;
}

void readSettings(const Json& root, Settings& settings) {
    // An alias into `settings`, so that what is read below lands in the caller's object.
    JavaAnswers& java = settings.java;
    SettingsFields fields(root);
    fields.readObject("services", settings.services, &ServiceSettings::read);
    fields.read("accountId", java.accountId);
    fields.read("displayName", java.displayName);
    fields.read("deviceId", java.deviceId);
    fields.readObject("ads", java.ads, &readAds);
    fields.readObject("battle", java.battle, &readBattle);
    fields.readList("fighterLinks", java.fighterLinks, &readFighterLinks);
    fields.readList("levelLinks", java.levelLinks, &readLevelLink);
    fields.readList("giftCodes", java.giftCodes, &readGiftCode);
}

/// The file's bytes, or an empty optional with the reason in `error`. Only a regular file is read: a pipe or
/// a device may never end, or never begin.
std::optional<std::string> readSettingsFile(const std::string& path, std::string& error) {
    // Not blocking, so that opening a pipe with no writer returns at once.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat found {};
    // `fstat` runs only on a descriptor that did open. Both failures share this branch, which is
    // why the descriptor is closed here only when there is one.
    if (descriptor < 0 || ::fstat(descriptor, &found) != 0) {
        if (descriptor >= 0) ::close(descriptor);
        error = "cannot read the settings file " + path;
        return std::nullopt;
    }
    // The check is made on the open descriptor, not on the path, so the file judged is the file
    // read even if the path is replaced in between.
    if (!S_ISREG(found.st_mode)) {
        ::close(descriptor);
        error = "the settings file " + path + " is not a regular file";
        return std::nullopt;
    }
    // One byte more than is allowed tells a file that is too large, though it grows while it is read.
    std::string text(kLargestFile + 1, '\0');
    std::size_t got = 0;
    bool failed = false;
    // A read may bring fewer bytes than asked for, so the loop goes on until the end of the file
    // or a full buffer. The space asked for is never zero here, so an answer of 0 can only mean
    // the end.
    while (got < text.size()) {
        const ssize_t piece = ::read(descriptor, text.data() + got, text.size() - got);
        // A signal came before any byte did; `got` has not moved, so the same read is simply tried
        // again.
        if (piece < 0 && errno == EINTR) continue;
        failed = piece < 0;
        if (piece <= 0) break;
        got += static_cast<std::size_t>(piece);
    }
    ::close(descriptor);
    if (failed) {
        error = "cannot read the settings file " + path;
        return std::nullopt;
    }
    // Cuts off the zeros that were not overwritten. An empty file gives an empty text here, not an
    // error; judging it is left to the parser.
    text.resize(got);
    // The limit is 16777216 bytes and the buffer holds 16777217. A file of just the limit passes,
    // while one byte more fills the buffer and is refused without reading the rest.
    if (text.size() > kLargestFile) {
        error = "the settings file " + path + " is larger than 16 MB";
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::optional<Settings> Settings::load(const std::string& path, std::string& error) {
    const std::optional<std::string> read = readSettingsFile(path, error);
    // The reason is already in `error`.
    if (!read) return std::nullopt;
    const std::string& text = *read;
    Settings settings;
    // The callback writes straight into `settings`, which may be partly filled when a fault turns
    // up; it is returned only if the fault is empty.
    const std::string fault = Json::findFault(text, [&](Json root) { readSettings(root, settings); });
    if (fault.empty()) return settings;
    error = "bad settings file " + path + ": " + fault;
    return std::nullopt;
}

}  // namespace desktop
