/*
 * Reads the service addresses from JSON and installs them for the current run. Absent members keep
 * their defaults, and unclaimed keys are checked when fields is destroyed as read returns.
 */
#include "FBHelper/ServiceSettings.h"

#include <algorithm>

#include "FBHelper/SettingsFields.h"
#include "engine/core/PerRun.h"
#include "engine/io/Http.h"

ServiceSettings ServiceSettings::read(const Json& object) {
    constexpr int kLastPort = 65535;
    ServiceSettings settings;
    SettingsFields fields(object);
    fields.read("httpHost", settings.httpHost);
    // Port 0 is outside the accepted range.
    fields.read("httpPort", settings.httpPort, 1, kLastPort);
    fields.read("gameServerHost", settings.gameServerHost);
    fields.read("gameServerPort", settings.gameServerPort, 1, kLastPort);
    fields.read("probePage", settings.probePage);
    fields.read("pictureHost", settings.pictureHost);
    fields.read("socialAppPackage", settings.socialAppPackage);
    fields.read("socialAppPagePrefix", settings.socialAppPagePrefix);
    fields.read("socialWebPagePrefix", settings.socialWebPagePrefix);
    fields.read("certificateAuthorities", settings.certificateAuthorities);
    if (const Json list = fields["adTexts"]; list.exists()) {
        const std::vector<std::string> texts = list.list([](const Json& text) { return text.text(); });
        // The target array has a fixed length, so copying a longer list would write past its end.
        if (list.require(texts.size() == settings.adTexts.size(), "must hold eleven texts")) {
            std::ranges::copy(texts, settings.adTexts.begin());
        }
    }
    return settings;
}

// Adds no slash of its own, so the argument must begin with one.
std::string ServiceSettings::httpUrl(std::string_view pathAndQuery) const {
    return "http://" + httpHost + ':' + std::to_string(httpPort) + std::string(pathAndQuery);
}

ServiceSettings& serviceSettings() {
    return engine::perRun<ServiceSettings>();
}

void useServiceSettings(ServiceSettings settings) {
    // Must come before the move, which may leave the certificate string empty.
    engine::http().setCertificateAuthorities(settings.certificateAuthorities);
    serviceSettings() = std::move(settings);
}
