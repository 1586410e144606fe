/*
 * Answers the game's Java calls within the process, from a fixed set of answers. Gift availability
 * and the device id are returned by call itself; the rest goes to perform, which starts the effect
 * and hands any callback to later, so that the game's call returns first. Many of these callbacks
 * hold `this`, so the object must outlive whatever it has scheduled.
 */
#include "desktop/DesktopJava.h"

#include "Base/StringUtil.h"
#include "FBHelper/AdDelegates.h"
#include "FBHelper/FBDelegates.h"
#include "FBHelper/JavaCallbacks.h"
#include "FBHelper/JavaCalls.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace std::chrono_literals;

namespace desktop {
namespace {

constexpr auto kVideoLength = 500ms;

// An argument that is neither text nor an int adds nothing to the line. The text "level" and the
// number 3 give "analytics: level 3".
void logAnalytics(JavaArguments arguments) {
    std::string line = "analytics:";
    for (const JavaValue& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) line += ' ' + *text;
        if (const auto* number = std::get_if<int>(&argument)) line += ' ' + std::to_string(*number);
    }
    log("%s", line.c_str());
}

}  // namespace

std::optional<JavaValue> DesktopJava::call(const JavaMethod& method, JavaArguments arguments) {
    if (method == calls::ads::kHasGift || method == calls::ads::kIsGiftForShow) return true;
    if (method == calls::activity::kGetDeviceId) return answers_.deviceId;
    perform(method, arguments);
    // The bridge reads the empty result as false, 0 or no text, which is the answer to every other question.
    return JavaValue();
}

void DesktopJava::perform(const JavaMethod& method, JavaArguments arguments) {
    if (method == calls::ads::kShowGift) {
        playVideo();
    } else if (method == calls::remote::kGetConfigAds) {
        later(0ms, [this] { deliverConfiguration(); });
    } else if (method == calls::remote::kGetGiftCode) {
        later(0ms, [this] { deliverGiftCodes(); });
    } else if (method == calls::games::kLogin) {
        later(0ms, [this] {
            callbacks::onGamesLogin(kStatusOk, answers_.accountId, "", "", answers_.displayName);
        });
    } else if (method == calls::social::kLogin) {
        later(0ms, [this] {
            callbacks::onSocialLogin(kStatusOk, answers_.accountId, "", answers_.displayName, "");
        });
    } else if (method == calls::social::kGameInvite) {
        later(0ms, [] { callbacks::onGameInvite(""); });
    } else if (method == calls::device::kOpenWeb) {
        // The first argument must exist and be text: front needs a list that is not empty, and
        // std::get throws for another type.
        openLink(std::get<std::string>(arguments.front()));
    } else if (std::string_view(method.name).starts_with("log") && !arguments.empty()) {
        // The prefix is tested last, so that a login method whose name also starts with "log"
        // would be taken by its own branch above. A method that matches nothing is passed over
        // silently.
        logAnalytics(arguments);
    }
}

void DesktopJava::playVideo() {
    const auto report = [](AdEvent event) { callbacks::onShowGift(static_cast<int>(event), 0); };
    later(0ms, [=] { report(AdEvent::Opened); });
    later(kVideoLength, [=] {
        // Both reports share one scheduled answer, so the reward comes before the close whatever
        // order later gives to separate answers. With Opened due at 0 ms, these two are due at 500
        // ms.
        report(AdEvent::Rewarded);
        report(AdEvent::Closed);
    });
}

void DesktopJava::openLink(const std::string& url) {
    // A link may come from a server, and the system would open a file or start a program for other schemes.
    std::string lowered = url;
    // Schemes ignore case, so "HTTPS:" must pass as well. Only this copy is lowered, since the
    // case of a path can matter: the browser gets the link as it came.
    StringUtil::lower(lowered);
    if (lowered.starts_with("http://") || lowered.starts_with("https://")) {
        later(0ms, [this, url] { openInBrowser(url); });
    } else {
        log("not opening a link that is neither http nor https: %s", url.c_str());
    }
}

void DesktopJava::deliverConfiguration() const {
    if (const auto& ads = answers_.ads) {
        callbacks::onConfigAds(ads->moreGamesLink, ads->networks, ads->opponentsLink,
                               {ads->videosPerDay, ads->videoSpacingMs, ads->unused, ads->fullSpacingMs,
                                ads->appVersion, ads->spareStored, ads->spareNumber},
                               ads->spareText, ads->onlineSwitch);
    }
    if (const auto& battle = answers_.battle) {
        // The numbers go by position without names, so a change of order here would compile and
        // still give the battle wrong values.
        callbacks::onConfigPlay({battle->hpDivisorPercent, battle->defenseDivisor, battle->bossFireTenths,
                                 battle->hpPercent, battle->defensePercent, battle->attackPercent});
    }
    // The boss goes before the hero, the reverse of their order in FighterLinks; both are strings,
    // so the compiler would not notice a swap.
    for (const auto& links : answers_.fighterLinks)
        callbacks::onLinkHero(links.index, links.boss, links.hero);
    for (const auto& link : answers_.levelLinks) callbacks::onLinkLevel(link.index, link.level);
}

void DesktopJava::deliverGiftCodes() const {
    constexpr int kActive = 1;
    for (const auto& gift : answers_.giftCodes) {
        // Defaults are sent as well: a code with nothing but 50 gold goes out as 1, 50, 0, -1, 0,
        // -1, 0, 0.
        callbacks::addGiftCode(gift.code, {kActive, gift.gold, gift.gems, gift.item, gift.itemCount,
                                           gift.cardHero, gift.cardCount, gift.hero});
    }
}

}  // namespace desktop
