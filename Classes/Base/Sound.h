#pragma once

#include "ParserData/ResIds.h"

/// Gives the effect's id, or 0 when effects are switched off or turned all the way down.
int playSoundEffect(Sfx sound, bool loop = false);
void stopSoundEffect();
void stopSoundEffect(int id);
/// Stops every other effect and plays at full volume, whatever the settings say.
void playSoundNew(Sfx sound);
void stopSoundNew();

/// Replaces the music with a looping track.
void playSoundBg(Sfx music);
/// Plays a track once. While an ad shows it is only remembered, for `playPendingShowAds`.
void playMusic(Sfx music);
/// Plays the remembered track, and says whether there was one.
bool playPendingShowAds();
/// An ad has opened, and the music pauses; or it has closed, and the remembered track plays, or else the
/// music resumes.
void setAdShowing(bool showing);
void pauseSoundBG();
void resumeSoundBG();
void stopSoundBg();
bool isPlayingBG();
void muteSound(bool muted);

/// Volumes run from 0 to 1 and are saved as they are set.
float getValueMusic();
float getValueEff();
void setValueMusic(float volume);
void setValueEff(float volume);
/// Puts the saved volumes into effect.
void getMemSetting();
