#pragma once

#include <vector>

#include "engine/scene/Keyboard.h"
#include "engine/scene/Node.h"

class TextFieldLayer;

/// Gives the keyboard to the box that is touched, and moves the boxes' parent so that the keyboard does not
/// cover that box. Its owner holds it in a `Ref` and passes touches on to it.
class TextFieldManager : public engine::RefCounted, public engine::KeyboardObserver {
public:
    /// The root rests where it is now. It is not held, so it may own the manager.
    static TextFieldManager* create(engine::Node* root);

    explicit TextFieldManager(engine::Node* root);
    ~TextFieldManager() override;

    void addTextField(TextFieldLayer* box);
    /// Lets go of the boxes; the owner then drops its `Ref`.
    void requestRelease();

    /// Answers whether the touch, in the design space, opened or closed the keyboard or hit a box.
    bool onTouch(engine::Vec2 location);
    void closeKeyboard();
    void enableTouch() { touchEnabled_ = true; }
    void disableTouch();

    /// How far a keyboard whose top edge is at `keyboardTop` reaches above the bottom of `box`.
    static float getDiffY(const TextFieldLayer* box, int keyboardTop);

    void keyboardWillShow(const engine::KeyboardNotice& notice) override;
    void keyboardWillHide(const engine::KeyboardNotice& notice) override;
    virtual void keyboardWillShowWithH(float height, float seconds);
    virtual void keyboardWillHideWithH(float height, float seconds);

private:
    float covered(const TextFieldLayer* box) const;
    void makeRoomFor(const TextFieldLayer* box);
    void moveRoot(engine::Vec2 position, float seconds);

    engine::Weak<engine::Node> root_;
    engine::Vec2 restPosition_;
    std::vector<engine::Ref<TextFieldLayer>> boxes_;
    TextFieldLayer* focused_ = nullptr;
    float keyboardHeight_ = 0;
    bool touchEnabled_ = true;
};
