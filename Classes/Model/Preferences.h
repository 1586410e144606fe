#pragma once

#include <string>
#include <string_view>

namespace engine {
class Store;
}
struct PlayerModel;

/// What the player has chosen or seen, beside the game itself: the sound, the sign-in, the game server's
/// address and the lessons already shown. Each is kept in the store under its own key.
class Preferences {
public:
    explicit Preferences(engine::Store& store) : store_(store) {}

    void setMuted(bool muted);
    /// Between 0 and 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    /// The account that the player is signed in with, how, and whether the sign-in stands.
    void saveSignIn(const PlayerModel& player);
    /// Only the account and how it signs in, as the game server tells them.
    void saveAccount(const PlayerModel& player);
    /// Where the game server was last reached.
    void setServerHost(std::string_view host);

    /// Marks a lesson as shown, and answers whether it had been shown before.
    bool markTutorialSeen(std::string_view key);
    /// The battle lesson is shown every time; this counts how often.
    void countTutorialBattle();

private:
    engine::Store& store_;
};
