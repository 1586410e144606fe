#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Something that can be typed into. It gives the keyboard up when it is destroyed.
class TextReceiver {
public:
    virtual ~TextReceiver();
    /// A chunk of UTF-8; the done key is a newline.
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
};

struct KeyboardNotice {
    Rect area;           ///< where the keyboard ends up, in the design space
    float duration = 0;  ///< of its slide, in seconds
};

/// Hears the keyboard come and go for as long as it exists.
class KeyboardObserver {
public:
    KeyboardObserver();
    KeyboardObserver(const KeyboardObserver&) = delete;
    KeyboardObserver& operator=(const KeyboardObserver&) = delete;
    virtual ~KeyboardObserver();

    virtual void keyboardWillShow(const KeyboardNotice& notice) = 0;
    virtual void keyboardWillHide(const KeyboardNotice& notice) = 0;
};

/// The on-screen keyboard of a phone, or the real one of a desktop. It is open while it has a receiver.
class Keyboard {
public:
    void attach(TextReceiver* receiver);
    /// Closes the keyboard if `receiver` has it.
    void detach(const TextReceiver* receiver);
    void hide();
    bool isOpen() const { return receiver_ != nullptr; }
    bool isAttachedTo(const TextReceiver* receiver) const { return receiver_ == receiver; }

    // For the host.

    /// What the keyboard covers when it is open: nothing, unless the host says otherwise. A phone learns it
    /// once the keyboard is up, so a change while it is open is told as a show, or as a hide when it covers
    /// nothing.
    void setCoverage(const KeyboardNotice& coverage);
    void type(std::string_view text);
    void backspace();

private:
    friend class KeyboardObserver;

    void notify(void (KeyboardObserver::*event)(const KeyboardNotice&));

    TextReceiver* receiver_ = nullptr;
    KeyboardNotice coverage_;
    std::vector<KeyboardObserver*> observers_;
};

Keyboard& keyboard();

}  // namespace engine
