#pragma once

#include <string>
#include <vector>

struct ScoreModel;

/// The status with which the Java layer reports a sign-in, or a list of scores, that went well.
constexpr int kStatusOk = 1;

// Receivers of the social network's answers. Each withdraws itself when it is destroyed.

class FBDelegate {
public:
    virtual void onLoginFb(int status, const std::string& accountId, const std::string& second,
                           const std::string& displayName, const std::string& fourth) = 0;

protected:
    ~FBDelegate();
};

class FBInviteFriendDelegate {
public:
    /// The ids of those invited for the first time.
    virtual void onInviteFriends(const std::vector<std::string>& ids) = 0;

protected:
    ~FBInviteFriendDelegate();
};

class FBgetScoreDelegate {
public:
    virtual void onGetScores(const std::vector<ScoreModel>& scores) = 0;

protected:
    ~FBgetScoreDelegate();
};

class FBSendScoreDelegate {
public:
    virtual void onSubmitScore(int score) = 0;

protected:
    ~FBSendScoreDelegate();
};

class FBLikeDelegate {
public:
    virtual void onLike(bool liked) = 0;

protected:
    ~FBLikeDelegate();
};
