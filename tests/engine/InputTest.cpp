#include "engine/Stage.h"

namespace engine {
namespace {

class InputTest : public Stage {
protected:
    /// Notes its name in lower case for a key or a touch that begins, in upper case for a touch that ends.
    Node* listening(Node* parent, char name, int z = 0, bool swallows = false) {
        Node* node = parent->add(make<Node>(), {0, 0}, z);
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

TEST_F(InputTest, ExitCallbacksMayRemoveTheirOwnNodeItsSiblingsAndItsParent) {
    Node* parent = scene()->add(make<Node>(), {0, 0});
    Node* first = parent->add(make<Node>(), {0, 0});
    Node* second = parent->add(make<Node>(), {0, 0});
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
