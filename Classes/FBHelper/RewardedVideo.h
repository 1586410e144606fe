#pragma once

#include "FBHelper/AdvHelper.h"

/// Asks for a rewarded video on behalf of `receiver`, and tells the player with a toast why there is
/// none. True when the video starts.
bool offerRewardedVideo(AdsGiftDelegate* receiver);

/// Tells the player that the video they asked for could not be played.
void showVideoFailed(const char* message = "Video Not Available!");
