/*
 * Feeds touches, finger ids and key presses to the input dispatcher and checks which nodes hear
 * them and in what order. Callbacks append characters to the shared string `heard`, so one
 * comparison shows who was asked, how often and in which turn. The tests build nodes under the
 * scene first, then drive the dispatcher, with frames stepped in between where a node has come or
 * gone.
 */
#include "engine/Stage.h"

namespace engine {
namespace {

class InputTest : public Stage {
protected:
    /// Notes its name in lower case for a key or a touch that begins, in upper case for a touch that ends.
    Node* listening(Node* parent, char name, int z = 0, bool swallows = false) {
        Node* node = parent->add(make<Node>(), {0, 0}, z);
        // The name is appended before the test for empty, so a begin returns true each time and
        // the node goes on to hear the end. Whether nodes behind are asked too depends on
        // `swallows` alone.
        node->listen(
            {.touchBegan = [=, this](const Touch&) { return !(heard += name).empty(); },
             .touchEnded = [=, this](const Touch&) { heard += static_cast<char>(std::toupper(name)); },
             .swallowsTouches = swallows,
             .keyReleased = [=, this](Key) { heard += name; }});
        return node;
    }

    std::string heard;
};

TEST_F(InputTest, WhatIsDrawnLaterIsAskedFirstUntilOneSwallowsAndNothingHiddenIsAsked) {
    // Drawing runs e, d, c, b, a, since a child with negative z goes behind its parent. Asking
    // runs backwards from a and stops at d, which swallows, so e hears nothing; y is left out
    // because its parent is hidden.
    listening(scene(), 'e', -1);
    Node* parent = listening(scene(), 'c');
    listening(parent, 'd', -1, true);
    listening(parent, 'b');
    listening(scene(), 'a');
    Node* hidden = listening(scene(), 'x');
    listening(hidden, 'y');
    hidden->setVisible(false);
    tap({1, 1});
    EXPECT_EQ(heard, "abcdABCD");
}

TEST_F(InputTest, OnePressReachesNeitherAListenerAddedNorOneRemovedByIt) {
    Node* removed = listening(scene(), 'r');
    Node* popup = scene()->add(make<Node>(), {0, 0});
    // With equal z, the popup added last is asked before 'r', and its callback changes the tree
    // while the press is still being delivered. Neither 'r' nor the new 'n' may hear that press;
    // 'n' hears the next.
    popup->listen({.keyReleased = [&](Key) {
        popup->removeFromParent();
        removed->removeFromParent();
        listening(scene(), 'n', -1);
    }});
    director().input().keyReleased(Key::Back);
    EXPECT_EQ(heard, "");
    step();
    director().input().keyReleased(Key::Back);
    EXPECT_EQ(heard, "n");
}

TEST_F(InputTest, ANodeThatLeavesInMidTouchHearsNoMoreOfIt) {
    Node* node = listening(scene(), 'a');
    director().input().touchBegan({1, 1});
    node->removeFromParent();
    step(2);
    director().input().touchEnded({1, 1});
    EXPECT_EQ(heard, "a");
}

// Each step is a finger going down (d), moving (m) or lifting (u), or a cancel of all (c), with the finger's
// id after it. The listener notes a begin as 'a', an end as 'A' and a move and a cancel as below.
TEST_F(InputTest, TheFirstFingerDownDrivesUntilItLiftsAndTheOthersAreNotHeard) {
    // In the second case finger 1 goes down while 0 drives, so its move and lift stay silent even
    // after 0 has lifted; only a fresh d1 begins again. In the third, a repeated d0 cancels the
    // touch under way and begins another: a, x, a, A.
    const struct {
        const char* steps;
        const char* heard;
    } cases[] = {
        {"d0 d1 m1 u1 m0 u0", "a.A"},
        {"d0 d1 u0 m1 u1 d1 u1", "aAaA"},
        {"d0 d0 u0", "axaA"},
        {"d3 d0 c m3 u3 d0 u0", "axaA"},
    };
    Node* node = listening(scene(), 'a');
    // This second listener on the same node claims the touch without noting it, so a begin still
    // adds a single 'a'.
    node->listen({.touchBegan = [](const Touch&) { return true; },
                  .touchMoved = [this](const Touch&) { heard += '.'; },
                  .touchCancelled = [this](const Touch&) { heard += 'x'; }});
    for (const auto& [steps, expected] : cases) {
        // Only the text is reset between cases. The dispatcher carries on, so a case has to end
        // with its fingers lifted.
        heard.clear();
        for (std::string_view rest = steps; !rest.empty();) {
            const char kind = rest[0];
            const int finger = kind == 'c' ? 0 : rest[1] - '0';
            // A step takes three characters with its space, a cancel two. The last step has no
            // space after it, and removing more than is left would be undefined behaviour, hence
            // the min.
            rest.remove_prefix(std::min(rest.size(), kind == 'c' ? std::size_t{2} : std::size_t{3}));
            InputDispatcher& input = director().input();
            if (kind == 'd') input.touchBegan({1, 1}, finger);
            if (kind == 'm') input.touchMoved({2, 2}, finger);
            if (kind == 'u') input.touchEnded({2, 2}, finger);
            if (kind == 'c') input.touchCancelled();
        }
        EXPECT_EQ(heard, expected) << steps;
    }
}

TEST_F(InputTest, ExitCallbacksMayRemoveTheirOwnNodeItsSiblingsAndItsParent) {
    Node* parent = scene()->add(make<Node>(), {0, 0});
    Node* first = parent->add(make<Node>(), {0, 0});
    Node* second = parent->add(make<Node>(), {0, 0});
    // The callback runs inside removeAllChildren and removes nodes that call is still working
    // through. "12" shows that each exit callback ran once, however often its node was removed.
    first->setExitCallback([&] {
        heard += '1';
        first->removeFromParent();
        second->removeFromParent();
        parent->removeFromParent();
    });
    second->setExitCallback([&] { heard += '2'; });
    scene()->removeAllChildren();
    EXPECT_EQ(heard, "12");
    EXPECT_TRUE(scene()->children().empty());
}

}  // namespace
}  // namespace engine
