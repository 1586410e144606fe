#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ParserData/Records.h"

namespace engine {
class Store;
}

/// Where the player stands with the day's gift, the online gift, the wheel's turns and the gift codes. It
/// decides which gift is due and moves on; crediting the gift is for the caller.
class GiftState {
public:
    /// `store` must outlive this object.
    explicit GiftState(engine::Store& store) : store_(store) {}

    /// Forgets the gift codes as well: the service sends them again.
    void load();

    int dailyStep() const { return dailyStep_; }
    void checkDaily();
    /// True while today's gift has not been taken.
    bool dailyReady();
    /// The gift of the current step, or an empty one when the table is too short; moves on to the next step.
    DailyGiftM takeDaily(const std::vector<DailyGiftM>& gifts);
    /// Remembers that today's gift was taken.
    void markDailyTaken();

    int onlineStep() const { return onlineStep_; }
    void countDownOnline(float seconds);
    /// Whole seconds to wait; 0 when the gift is ready.
    int onlineWait() const { return onlineShown_; }
    OnlineGiftM takeOnline(const std::vector<OnlineGiftM>& gifts);
    void restartOnlineWait();

    /// Grants the day's free turn first, when that is due.
    int wheelTurns();
    void useWheelTurn();
    void addWheelTurns(int turns);

    void pushCode(GiftCodeM code);
    /// Null for a code that is unknown, inactive or used. Good until the next `pushCode`.
    const GiftCodeM* findCode(std::string typed);
    /// Remembers a code as used.
    void markRedeemed(std::string code);

private:
    /// The delivered codes, which may run to many thousands: the texts as delivered, and of each lower-cased
    /// text the first code that is active.
    struct GiftCodes {
        std::unordered_set<std::string> delivered;
        std::unordered_map<std::string, GiftCodeM> active;
    };

    void setOnlineWait(float seconds);
    /// The gift of the current step, or an empty one when the list is too short; moves on to the next step.
    template <class Gift>
    Gift takeStep(const std::vector<Gift>& gifts, int& step, const char* stepKey);
    bool wasRedeemed(const std::string& code) const;

    engine::Store& store_;
    int dailyStep_ = 0;
    bool dailyReady_ = false;
    int onlineStep_ = 0;
    float onlineSeconds_ = 0;
    int onlineShown_ = 0;
    GiftCodes codes_;
};
