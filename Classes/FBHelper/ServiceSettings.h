#pragma once

#include <array>
#include <string>
#include <string_view>

class Json;

/// Where the game finds the outside world. The host fills them in after the engine has started and before
/// the game launches. The defaults contact nothing beyond this machine.
struct ServiceSettings {
    /// The HTTP service behind the login and the rankings.
    std::string httpHost = "127.0.0.1";
    int httpPort = 7982;
    std::string gameServerHost = "127.0.0.1";
    int gameServerPort = 8086;
    /// Any page that answers when the network is up.
    std::string probePage = "http://127.0.0.1:7982/";
    /// Serves the social network's profile pictures, over https.
    std::string pictureHost = "127.0.0.1";
    /// The ad networks' account and unit ids, in the order the Java layer takes them.
    std::array<std::string, 11> adTexts;
    /// The social network's own app, and what goes before a page's id to open it there or in the browser.
    std::string socialAppPackage;
    std::string socialAppPagePrefix;
    std::string socialWebPagePrefix;
    /// Whom https servers' certificates must be signed by: a file or a folder, as `engine::Http` takes it.
    std::string certificateAuthorities;

    /// From the object that docs/settings.md calls "services".
    static ServiceSettings read(const Json& object);

    /// The address of "/path?query" at the HTTP service.
    std::string httpUrl(std::string_view pathAndQuery) const;
};

/// This run's settings. Game thread only.
ServiceSettings& serviceSettings();
/// Makes them this run's, and hands the HTTP client its certificate authorities.
void useServiceSettings(ServiceSettings settings);
