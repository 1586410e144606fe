/*
 * Writes each setting to the store as soon as it is given, and holds no copy of its own.
 */
#include "Model/Preferences.h"

#include "Model/Counters.h"
#include "Model/PlayerModel.h"
#include "Model/StoreKeys.h"
#include "engine/io/Store.h"

void Preferences::setMuted(bool muted) {
    store_.setBool(keys::kMuted, muted);
}

void Preferences::setMusicVolume(float volume) {
    store_.setFloat(keys::kMusicVolume, volume);
}

void Preferences::setEffectsVolume(float volume) {
    store_.setFloat(keys::kEffectsVolume, volume);
}

void Preferences::saveSignIn(const PlayerModel& player) {
    store_.setString(keys::kUserName, player.userName);
    store_.setString(keys::kDisplayName, player.displayName);
    store_.setInt(keys::kLoginType, static_cast<int>(player.loginType));
    store_.setInt(keys::kLoginState, player.loginState);
}

// Leaves the stored display name and login state as they were, unlike saveSignIn.
void Preferences::saveAccount(const PlayerModel& player) {
    store_.setString(keys::kUserName, player.userName);
    store_.setInt(keys::kLoginType, static_cast<int>(player.loginType));
}

void Preferences::setServerHost(std::string_view host) {
    store_.setString(keys::kServerHost, host);
}

// Asking is what sets the mark: the first call for a key answers false, later ones true. Call it
// only when the lesson will really be shown.
bool Preferences::markTutorialSeen(std::string_view key) {
    if (store_.getInt(key) != 0) return true;
    store_.setInt(key, 1);
    return false;
}

void Preferences::countTutorialBattle() {
    // Widened before adding, so a count at the top of int stays there instead of overflowing.
    store_.setInt(keys::kTutorialBattle, saturate(std::int64_t{store_.getInt(keys::kTutorialBattle)} + 1));
}
