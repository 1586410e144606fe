#pragma once

#include <array>

#include "ParserData/ResIds.h"
#include "Socket/ChooserDialog.h"

struct Stake {
    int gold;
    const char* caption;
    Pic card;
};

/// The game server knows a stake by its place in this list.
constexpr std::array<Stake, 6> kStakes{{{500, "500", Pic::StakeCardLow},
                                        {1000, "1k", Pic::StakeCardLow},
                                        {2000, "2k", Pic::StakeCardMid},
                                        {5000, "5k", Pic::StakeCardMid},
                                        {10000, "10k", Pic::StakeCardHigh},
                                        {50000, "50k", Pic::StakeCardHigh}}};

/// Offers the stakes of a versus match. Whether the player can afford the one chosen is for the callback to
/// say.
class BetDia : public ChooserDialog {
public:
    using Callback = std::function<void(int stake, int index)>;

    static BetDia* create(Callback onChosen);
    explicit BetDia(Callback onChosen) : ChooserDialog(320, true), onChosen_(std::move(onChosen)) {}

private:
    void init();
    engine::Node* makeCard(int index);

    Callback onChosen_;
};
