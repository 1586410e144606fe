#pragma once

#include <string>

#include "engine/scene/Node.h"

/// A short message near the bottom of the screen. One shows at a time; the others wait their turn.
class Toast : public engine::Node {
public:
    static Toast* create(std::string text, float seconds);
    static void show(std::string text, float seconds);

    Toast(std::string text, float seconds) : text_(std::move(text)), seconds_(seconds) {}

    const std::string& text() const { return text_; }

private:
    void appear();
    void end();

    std::string text_;
    float seconds_;
};
