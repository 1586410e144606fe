#pragma once

#include <string>

#include "Base/Toast.h"

/// The short messages of the way into a versus match.
namespace notices {

constexpr char kLoginFailed[] = "Login fail!";
constexpr char kNotEnoughGold[] = "You not enough gold to play!";
constexpr char kNoOpponents[] = "Has error when connect, please try again later!";

inline void show(const std::string& text) {
    Toast::show(text, 1.5F);
}

}  // namespace notices
