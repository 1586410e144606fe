/*
 * Asks AdvHelper for a video and turns a refusal into a toast.
 */
#include "FBHelper/RewardedVideo.h"

#include "Base/Toast.h"
#include "ParserData/Res.h"

namespace {

constexpr float kRefusalSeconds = 2;
constexpr float kFailureSeconds = 1.5F;

std::string reasonFor(int refusal) {
    // A positive result is itself the number shown: 45 is put into the NextVideoIn text. Other
    // refusals have fixed texts.
    if (refusal > 0) return Res::getString(Txt::NextVideoIn, refusal);
    return Res::getString(refusal == AdvHelper::kNoMoreVideos ? Txt::NoMoreVideos : Txt::NoVideoReady);
}

}  // namespace

bool offerRewardedVideo(AdsGiftDelegate* receiver) {
    const int result = AdvHelper::showGift(receiver);
    if (result == AdvHelper::kVideoStarted) return true;
    Toast::show(reasonFor(result), kRefusalSeconds);
    return false;
}

void showVideoFailed(const char* message) {
    Toast::show(message, kFailureSeconds);
}
