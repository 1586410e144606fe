/*
 * Types into text boxes on a bare widget stage, with the manager passing touches on to them. A
 * touch on a box gives it the keyboard, and keys then change its text and move its cursor. The
 * manager also shifts the root node so that the box in use stays above the keyboard.
 */
#include <chrono>

#include "Base/TextFieldLayer.h"
#include "Base/TextFieldManager.h"
#include "engine/WidgetStage.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// The members are initialised in the order they are declared, and addBox uses both root and
// manager, so box has to come after them.
class TextInputTest : public WidgetStage {
protected:
    TextFieldLayer* addBox(Vec2 position) {
        auto* added = root->add(TextFieldLayer::create("Code", kFont, 20, {200, 50}), position);
        manager->addTextField(added);
        return added;
    }

    Node* root = scene()->add(make<Node>(), {});
    Ref<TextFieldManager> manager = TextFieldManager::create(root);
    TextFieldLayer* box = addBox({0, 100});
    // The first box covers x 0 to 200 and y 100 to 150, so this point lies on it and the other far
    // outside.
    static constexpr Vec2 kOnBox{50, 120};
    static constexpr Vec2 kOutside{500, 500};
};

TEST_F(TextInputTest, TheLimitStopsTypingButNotAChunk) {
    box->setMaxChar(3);
    manager->onTouch(kOnBox);
    // The first letter takes several bytes but counts as one character, so with a limit of 3 the
    // "d" is the first key refused.
    for (const char* key : {"ế", "b", "c", "d"}) keyboard().type(key);
    EXPECT_EQ(box->getString(), "ếbc");
    box->clearText();
    EXPECT_EQ(box->getString(), "");
    // Text set in one piece is not cut, though five characters are over the limit.
    box->setString("12345");
    EXPECT_EQ(box->getString(), "12345");
}

TEST_F(TextInputTest, TheCursorFollowsTheEndOfTheText) {
    const Label* field = box->getTextFieldTTF();
    manager->onTouch(kOnBox);
    EXPECT_EQ(box->cursor()->x(), 20);
    EXPECT_EQ(field->textColor(), (Color{160, 160, 160, 230}));

    box->setHAlignment(Align::Centre);
    // Typing must bring the cursor back to full opacity even when the blink had just hidden it.
    step(119);  // the dark end of a blink
    for (int i = 0; i < 30; ++i) keyboard().type("8");
    step(10);
    // Thirty digits are too wide for the box, so the end of the text is kept in view at 180, 20
    // short of the box's edge, with the cursor one further on.
    EXPECT_EQ(field->worldBounds().maxX(), 180);
    EXPECT_EQ(box->cursor()->x(), 181);
    EXPECT_EQ(box->cursor()->opacity(), 255);
    for (int i = 0; i < 28; ++i) keyboard().backspace();
    step();
    // The two digits left fit again, so they return to the middle of the 200 wide box.
    EXPECT_EQ(field->worldBounds().centre().x, 100);

    auto* area = TextFieldLayer::createMutilLine("", kFont, 20, {100, 110});
    area->setString("88888 8");
    EXPECT_EQ(area->getTextFieldTTF()->size(), Size(60, 69));
    EXPECT_EQ(area->cursor()->y(), 20.5F + 23);
    // The cursor is near the left edge again because the last digit has moved to a new line.
    EXPECT_LT(area->cursor()->x(), 35);
}

TEST_F(TextInputTest, AKeyCostsNoMoreInALongText) {
    manager->onTouch(kOnBox);
    const auto began = std::chrono::steady_clock::now();
    // If each key cost time in proportion to the text, this many would overrun the two seconds. Of
    // 20,000 digits, 19,990 are deleted, which leaves ten.
    for (int i = 0; i < 20'000; ++i) keyboard().type("8");
    step();
    for (int i = 0; i < 19'990; ++i) keyboard().backspace();
    step();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
    EXPECT_EQ(box->getString(), "8888888888");
    EXPECT_EQ(box->cursor()->x(), box->getTextFieldTTF()->worldBounds().maxX() + 1);
}

TEST_F(TextInputTest, TheDoneKeyRunsTheActionOrEndsTheTyping) {
    manager->onTouch(kOnBox);
    keyboard().type("abc");
    std::string sent;
    box->setActionDone([&](const std::string& text) { sent = text; });
    // A newline counts as the done key and is not added to the text. With an action set, the
    // keyboard stays open; without one, it closes.
    keyboard().type("\n");
    EXPECT_EQ(sent, "abc");
    EXPECT_TRUE(keyboard().isOpen());

    box->setActionDone({});
    keyboard().type("\n");
    EXPECT_FALSE(keyboard().isOpen());
    EXPECT_FALSE(box->cursor()->visible());
}

TEST_F(TextInputTest, TouchesMoveTheFocus) {
    TextFieldLayer* centred = addBox({100, 300});
    // Placed by its centre, the box spans x 0 to 200 and y 275 to 325, so the touch at (10, 280)
    // hits it. Placed by its corner it would start at (100, 300) and be missed.
    centred->setPlacedByAnchor(true);
    EXPECT_FALSE(manager->onTouch(kOutside));
    EXPECT_TRUE(manager->onTouch({10, 280}));
    EXPECT_TRUE(centred->getTextFieldTTF()->hasKeyboard());
    EXPECT_TRUE(manager->onTouch(kOnBox));
    EXPECT_FALSE(centred->cursor()->visible());
    // The same touch returned false before. Now it counts as handled, because there is a keyboard
    // to close.
    EXPECT_TRUE(manager->onTouch(kOutside));
    EXPECT_FALSE(keyboard().isOpen());

    centred->setVisible(false);
    EXPECT_FALSE(manager->onTouch({10, 280}));
    manager->disableTouch();
    EXPECT_FALSE(manager->onTouch(kOnBox));
}

TEST_F(TextInputTest, TheRootKeepsTheFocusedBoxAboveTheKeyboard) {
    addBox({0, 0});
    keyboard().setCoverage({{0, 0, 720, 400}, 0.2F});
    const auto rootAfterTouching = [&](Vec2 point) {
        // The root may already have moved, so the point is converted from its coordinates to where
        // the box is now.
        manager->onTouch(root->toWorld(point));
        step(15);
        return root->y();
    };
    // The keyboard reaches up to 400 and the box starts at 100, so the root rises by 300.
    EXPECT_EQ(rootAfterTouching(kOnBox), 300);
    EXPECT_EQ(rootAfterTouching({50, 20}), 450);
    EXPECT_EQ(rootAfterTouching(kOutside), 0);
    rootAfterTouching(kOnBox);
    manager->closeKeyboard();
    // Closing through the manager puts the root back at once, with no step in between.
    EXPECT_EQ(root->y(), 0);
}

}  // namespace
