#pragma once

#include "FBHelper/FBDelegates.h"

/// The social network. Each kind of request has one receiver, which stays until the next such request or
/// until it withdraws. Game thread only.
class FBHelper {
public:
    static FBHelper* getInstance();

    void login(FBDelegate* receiver);
    void removeLoginDelegate(const FBDelegate* receiver);
    bool isLogin() const;

    void gameInvite(FBInviteFriendDelegate* receiver);
    void appInvite(FBInviteFriendDelegate* receiver);
    void removeInviteDelegate(const FBInviteFriendDelegate* receiver);
    void gameChallenge(const std::string& friendId, const std::string& message, int score) const;

    void getScores(FBgetScoreDelegate* receiver);
    void submitScore(int score, FBSendScoreDelegate* receiver);
    /// The Java layer has no method for achievements, so nothing is sent.
    void submitAchievement(const std::string& /*id*/) const {}
    void likeFB(bool like, const std::string& page, FBLikeDelegate* receiver);

    void logEvent(const std::string& name) const;
    void logViewContent(const std::string& type, const std::string& id, const std::string& description) const;

    // Answers from the Java layer.

    void onLogin(int status, const std::string& accountId, const std::string& second,
                 const std::string& displayName, const std::string& fourth);
    /// `ids` are joined by "|".
    void onGameInvite(const std::string& ids);
    void onGetScores(int status, const std::string& json);
    void onSubmitScore(int score);
    void onLikeFB(bool liked);
    void onAppInvite(bool /*sent*/) {}

private:
    friend class FBgetScoreDelegate;
    friend class FBSendScoreDelegate;
    friend class FBLikeDelegate;

    FBDelegate* loginReceiver_ = nullptr;
    FBInviteFriendDelegate* inviteReceiver_ = nullptr;
    FBgetScoreDelegate* scoresReceiver_ = nullptr;
    FBSendScoreDelegate* submitReceiver_ = nullptr;
    FBLikeDelegate* likeReceiver_ = nullptr;
    bool loginPending_ = false;
};
