/*
 * Passes each audio call on to a static method of the app's player, with paths resolved and
 * volumes clamped on the way. Nothing is read back: the wanted, paused and suspended flags on this
 * side answer the game's questions and decide what resumes after a stay in the background.
 */
#include "engine/audio/JavaAudio.h"

#include <algorithm>

#include "engine/io/Files.h"

namespace engine {
namespace {

float clamped(float volume) {
    return std::clamp(volume, 0.F, 1.F);
}

class JavaAudio : public Audio {
public:
    JavaAudio(const JavaSoundMethods& methods, std::shared_ptr<JavaBackend> java)
        : methods_(methods), java_(std::move(java)) {}

    void preloadMusic(const std::string& path) override {
        java().call(methods_.preloadMusic, {files().fullPath(path)});
    }

    void playMusic(const std::string& path, bool loop) override {
        musicWanted_ = true;
        // A pause belongs to the track it was asked for, so a new track starts without it.
        musicPaused_ = false;
        java().call(methods_.playMusic, {files().fullPath(path), loop});
    }

    void stopMusic() override {
        musicWanted_ = false;
        java().call(methods_.stopMusic);
    }

    void pauseMusic() override {
        musicPaused_ = true;
        java().call(methods_.pauseMusic);
    }

    void resumeMusic() override {
        musicPaused_ = false;
        // While the app is in the background its player stays paused; coming back resumes it.
        if (!suspended_) java().call(methods_.resumeMusic);
    }

    // A track that has played to its end still counts as playing, until `stopMusic` or
    // `pauseMusic` is called.
    bool isMusicPlaying() const override { return musicWanted_ && !musicPaused_; }

    void setMusicVolume(float volume) override { java().call(methods_.setMusicVolume, {clamped(volume)}); }

    int playEffect(const std::string& path, bool loop, float volume) override {
        // The id is chosen here and sent along, so the game has it without waiting for the player.
        // Counting up first makes the first id 1.
        const int id = ++lastId_;
        java().call(methods_.playEffect, {id, files().fullPath(path), loop, clamped(volume)});
        return id;
    }

    void stopEffect(int id) override {
        if (id > 0) java().call(methods_.stopEffect, {id});
    }

    void stopAllEffects() override { java().call(methods_.stopAllEffects); }

    void setEffectsVolume(float volume) override {
        java().call(methods_.setEffectsVolume, {clamped(volume)});
    }

    void setSuspended(bool suspended) override {
        // A repeated call must not reach the player as a second `pauseAll` or `resumeAll`.
        if (suspended == suspended_) return;
        suspended_ = suspended;
        if (suspended) return java().call(methods_.pauseAll);
        // What the game paused itself stays paused when the app comes back.
        java().call(methods_.resumeAll, {musicWanted_ && !musicPaused_});
    }

private:
    const Java& java() const { return java_; }

    JavaSoundMethods methods_;
    Java java_;
    int lastId_ = 0;
    bool musicWanted_ = false;
    bool musicPaused_ = false;
    bool suspended_ = false;
};

}  // namespace

std::shared_ptr<Audio> makeJavaAudio(const JavaSoundMethods& methods, std::shared_ptr<JavaBackend> java) {
    return std::make_shared<JavaAudio>(methods, std::move(java));
}

}  // namespace engine
