// The player's finger and keys.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Keyboard.h"
#include "support/GameDriver.h"

using namespace engine;

namespace {

// Climbs from the node itself to the nearest `MenuItem`, and gives null when there is none up to
// the root.
const MenuItem* buttonAround(const Node* node) {
    while (node && !dynamic_cast<const MenuItem*>(node)) node = node->parent();
    return static_cast<const MenuItem*>(node);
}

}  // namespace

void GameDriver::press(Vec2 point, int finger) {
    director().input().touchBegan(point, finger);
    step();
}

void GameDriver::moveTo(Vec2 point, int finger) {
    director().input().touchMoved(point, finger);
    step();
}

void GameDriver::release(Vec2 point, int finger) {
    director().input().touchEnded(point, finger);
    step();
}

void GameDriver::tap(Vec2 point) {
    press(point);
    release(point);
}

void GameDriver::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    // Steps of equal length, the last one on `to` itself: 60 units in 6 frames touch 10, 20 and so
    // on to 60. The release then happens where the finger already is.
    for (int i = 1; i <= frames; ++i) moveTo(lerp(from, to, static_cast<float>(i) / frames));
    release(to);
}

void GameDriver::pressKey(Key key) {
    director().input().keyPressed(key);
    director().input().keyReleased(key);
    step();
}

void GameDriver::type(std::string_view text) {
    // A character at a time, as a keyboard sends them.
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. "é" is C3 A9, and A9 &
    // C0 is 80, so both bytes go out in one call. The whole text takes a single frame.
    while (!text.empty()) {
        std::size_t length = 1;
        while (length < text.size() && continues(text[length])) ++length;
        keyboard().type(text.substr(0, length));
        text.remove_prefix(length);
    }
    step();
}

void GameDriver::backspace() {
    keyboard().backspace();
    step();
}

void GameDriver::tapNode(const Node* node) {
    if (!node) fail("nothing to tap");
    const Node* button = buttonAround(node);
    tap((button ? button : node)->worldBounds().centre());
}

void GameDriver::tapLabel(const ui::Text& text, std::size_t nth) {
    settle();
    // Searched after `settle`, as positions taken during a slide would be out of date by the tap.
    tapMatch(labels(text, app().inputFocus()), nth, "label \"" + text.value + "\"");
}

void GameDriver::tapPicture(Pic picture, std::size_t nth) {
    settle();
    tapMatch(pictures(picture, app().inputFocus()), nth, format("picture %d", static_cast<int>(picture)));
}

void GameDriver::tapMatch(std::vector<Node*> matches, std::size_t nth, const std::string& wanted) {
    // `nth` counts from 0, so with two matches 2 is already too many.
    if (nth >= matches.size()) fail(format("found %zu of %s to tap", matches.size(), wanted.c_str()));
    const std::vector<MenuItem*> live = buttons();
    // The partition is stable, so drawing order holds within both groups. If A is disabled and B
    // and C are live, the order A, B, C becomes B, C, A, and `nth` 0 taps B. A match outside a
    // button counts as not live.
    std::stable_partition(matches.begin(), matches.end(),
                          [&](Node* node) { return std::ranges::count(live, buttonAround(node)) > 0; });
    tapNode(matches[nth]);
}
