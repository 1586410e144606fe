/*
 * Passes requests for the social network to the Java layer and brings its answers back to the
 * receiver remembered for that kind of request. A request stores its receiver before the Java
 * call, so an answer finds it in place. The answers for invitations and sent scores also go
 * through the service records. Receivers are plain pointers that are not owned, so the delegates'
 * destructors clear them.
 */
#include "FBHelper/FBHelper.h"

#include <algorithm>
#include <utility>

#include "Base/StringUtil.h"
#include "FBHelper/JavaCalls.h"
#include "Model/GameManager.h"
#include "ParserData/Json.h"
#include "ParserData/Readers.h"
#include "engine/core/PerRun.h"

using namespace engine;
namespace social = calls::social;

namespace {

// Compares addresses only, so it may be called with an object that is being destroyed. If a newer
// receiver has taken the place, it stays.
template <class Receiver>
void withdraw(Receiver*& pending, const Receiver* leaving) {
    if (pending == leaving) pending = nullptr;
}

// Gives an empty list when the parse yields no value.
std::vector<ScoreModel> readScores(const std::string& json) {
    const auto scores = parseJson(json, [](Json root) { return root["data"].list(&readers::score); });
    return scores.value_or(std::vector<ScoreModel>());
}

}  // namespace

// The derived part is already gone when this runs, so `onLoginFb` could no longer be called on the
// object; the pointer has to be cleared by now.
FBDelegate::~FBDelegate() {
    FBHelper::getInstance()->removeLoginDelegate(this);
}
FBInviteFriendDelegate::~FBInviteFriendDelegate() {
    FBHelper::getInstance()->removeInviteDelegate(this);
}
// The three delegates from here on have no public method for withdrawing, so they reach the
// helper's fields as friends.
FBgetScoreDelegate::~FBgetScoreDelegate() {
    withdraw(FBHelper::getInstance()->scoresReceiver_, this);
}
FBSendScoreDelegate::~FBSendScoreDelegate() {
    withdraw(FBHelper::getInstance()->submitReceiver_, this);
}
FBLikeDelegate::~FBLikeDelegate() {
    withdraw(FBHelper::getInstance()->likeReceiver_, this);
}

FBHelper* FBHelper::getInstance() {
    return &perRun<FBHelper>();
}

// A null receiver sends nothing and leaves an earlier sign-in and its receiver as they were.
void FBHelper::login(FBDelegate* receiver) {
    if (!receiver) return;
    loginPending_ = true;
    loginReceiver_ = receiver;
    java().call(social::kLogin);
}

void FBHelper::removeLoginDelegate(const FBDelegate* receiver) {
    withdraw(loginReceiver_, receiver);
}
bool FBHelper::isLogin() const {
    return java().call<bool>(social::kIsLogin);
}

// Shares its receiver with `appInvite`, so the later of the two calls decides who hears of the
// invited friends. Null is accepted: the request still goes out, but its answer is dropped.
void FBHelper::gameInvite(FBInviteFriendDelegate* receiver) {
    inviteReceiver_ = receiver;
    java().call(social::kGameInvite);
}

void FBHelper::appInvite(FBInviteFriendDelegate* receiver) {
    inviteReceiver_ = receiver;
    java().call(social::kAppInvite);
}

void FBHelper::removeInviteDelegate(const FBInviteFriendDelegate* receiver) {
    withdraw(inviteReceiver_, receiver);
}

void FBHelper::gameChallenge(const std::string& friendId, const std::string& message, int score) const {
    java().call(social::kGameChallenge, {friendId, message, score});
}

void FBHelper::getScores(FBgetScoreDelegate* receiver) {
    if (!receiver) return;
    scoresReceiver_ = receiver;
    java().call(social::kGetScores);
}

void FBHelper::submitScore(int score, FBSendScoreDelegate* receiver) {
    submitReceiver_ = receiver;
    java().call(social::kSubmitScore, {score});
}

void FBHelper::likeFB(bool like, const std::string& page, FBLikeDelegate* receiver) {
    likeReceiver_ = receiver;
    java().call(social::kLike, {like, page});
}

void FBHelper::logEvent(const std::string& name) const {
    java().call(social::kLogEvent, {name});
}

void FBHelper::logViewContent(const std::string& type, const std::string& id,
                              const std::string& description) const {
    java().call(social::kLogViewContent, {type, id, description});
}

void FBHelper::onLogin(int status, const std::string& accountId, const std::string& second,
                       const std::string& displayName, const std::string& fourth) {
    // The flag is cleared even if the receiver has withdrawn, so one `login` lets through one
    // answer at most. It is cleared before the call, so a receiver may start another sign-in from
    // inside it.
    if (std::exchange(loginPending_, false) && loginReceiver_) {
        loginReceiver_->onLoginFb(status, accountId, second, displayName, fourth);
    }
}

void FBHelper::onGameInvite(const std::string& ids) {
    // Without a receiver the ids are not recorded as invited either.
    if (!inviteReceiver_) return;
    inviteReceiver_->onInviteFriends(
        GameManager::Instance()->serviceRecords().addInvitedFriends(StringUtil::split(ids, '|')));
}

void FBHelper::onGetScores(int status, const std::string& json) {
    if (!scoresReceiver_) return;
    // A failed request reaches the receiver as an empty list, just like one without scores.
    scoresReceiver_->onGetScores(status == kStatusOk ? readScores(json) : std::vector<ScoreModel>());
}

void FBHelper::onSubmitScore(int score) {
    // The score is noted whether or not anybody waits for the answer.
    GameManager::Instance()->serviceRecords().noteScoreSent(score);
    if (submitReceiver_) submitReceiver_->onSubmitScore(score);
}

void FBHelper::onLikeFB(bool liked) {
    if (likeReceiver_) likeReceiver_->onLike(liked);
}
