#pragma once

#include <cstdint>
#include <span>
#include <string>

/// The device's browser, store and share sheet, and the games service. Game thread only.
class GameHelper {
public:
    /// Starts the games-service sign-in; the result comes to `onLoginGG`.
    static void login();
    static void submitScore(int score, const std::string& leaderboard);
    static void showLeaderBoard(const std::string& leaderboard);

    static void openWeb(const std::string& url);
    static void rate();
    /// The Java layer words the message itself.
    static void shareApp(const std::string& /*title*/ = {}, const std::string& /*text*/ = {});
    static void shareImg(const std::string& path, const std::string& text);
    static void gotoStore(const std::string& package);
    static void callPhone(const std::string& number);
    static void showFanpage(const std::string& pageId);
    static std::string getGCMID();
    static bool checkInstallStep1(const std::string& package);
    static bool checkInstallStep2(const std::string& package);
    static void reSizeImg(std::span<const std::uint8_t> bytes, const std::string& path, int width,
                          int height);
    static void reSizeImg(const std::string& path, int width, int height);

    // Answers from the Java layer.

    /// A type below 1 means no connection.
    static void onChangeNetwork(int type);
    static void onLoginGG(int status, const std::string& accountId, const std::string& second,
                          const std::string& displayName, const std::string& fourth);
};
