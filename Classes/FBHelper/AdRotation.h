#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

/// Ad networks in the order they are tried, round and round.
class AdRotation {
public:
    /// Takes a list such as "2,0,1". A text without items changes nothing.
    void assign(std::string_view list);
    void clear() { networks_.clear(); }

    std::size_t size() const { return networks_.size(); }
    bool empty() const { return networks_.empty(); }

    /// The network whose turn it is. Neither call may be made while the list is empty.
    int current() const { return networks_.at(cursor_); }
    /// Returns it and moves on.
    int take();

private:
    std::vector<int> networks_;
    std::size_t cursor_ = 0;
};
