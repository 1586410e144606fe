package com.games.helper.sound;

import com.games.Calls;

/** The app's player, as the game hands it music and effects. */
public final class SoundHelper {
    static void preloadMusic(String path) { Calls.note(path); }
    static void playMusic(String path, boolean loop) { Calls.note(path, loop); }
    static void stopMusic() { Calls.note(); }
    static void pauseMusic() { Calls.note(); }
    static void resumeMusic() { Calls.note(); }
    static void setMusicVolume(float volume) { Calls.note(volume); }
    static void playEffect(int id, String path, boolean loop, float volume) { Calls.note(id, path, loop, volume); }
    static void stopEffect(int id) { Calls.note(id); }
    static void stopAllEffects() { Calls.note(); }
    static void setEffectsVolume(float volume) { Calls.note(volume); }
    static void pauseAll() { Calls.note(); }
    static void resumeAll(boolean music) { Calls.note(music); }
}
