/*
 * Reads the network list and hands out its entries in a circle.
 */
#include "FBHelper/AdRotation.h"

#include "Base/StringUtil.h"

void AdRotation::assign(std::string_view list) {
    const std::vector<std::string> items = StringUtil::split(list, ',');
    if (items.empty()) return;
    networks_.clear();
    for (const std::string& item : items) networks_.push_back(StringUtil::toInt(item));
    // The place in the round survives a new list if it still fits: a cursor of 2 stays with three
    // networks but returns to 0 with two.
    if (cursor_ >= networks_.size()) cursor_ = 0;
}

int AdRotation::take() {
    const int network = current();
    cursor_ = (cursor_ + 1) % networks_.size();
    return network;
}
