/*
 * Routes typed text to the one current receiver and tells observers when the keyboard opens,
 * closes or changes its area. Receivers and observers are plain pointers, kept valid by
 * destructors that take them off.
 */
#include "engine/scene/Keyboard.h"

#include <algorithm>
#include <utility>

#include "engine/core/PerRun.h"

namespace engine {

TextReceiver::~TextReceiver() {
    keyboard().detach(this);
}

KeyboardObserver::KeyboardObserver() {
    keyboard().observers_.push_back(this);
}

KeyboardObserver::~KeyboardObserver() {
    std::erase(keyboard().observers_, this);
}

void Keyboard::attach(TextReceiver* receiver) {
    // Passing from one receiver straight to another leaves the keyboard open, so observers hear
    // nothing.
    if (!std::exchange(receiver_, receiver)) notify(&KeyboardObserver::keyboardWillShow);
}

void Keyboard::detach(const TextReceiver* receiver) {
    if (receiver_ == receiver) hide();
}

void Keyboard::hide() {
    // The receiver is cleared first, so `isOpen` is already false for the observers.
    if (std::exchange(receiver_, nullptr)) notify(&KeyboardObserver::keyboardWillHide);
}

void Keyboard::setCoverage(const KeyboardNotice& coverage) {
    const bool moved = coverage.area != coverage_.area;
    coverage_ = coverage;
    if (!receiver_ || !moved) return;
    notify(coverage.area.empty() ? &KeyboardObserver::keyboardWillHide : &KeyboardObserver::keyboardWillShow);
}

void Keyboard::type(std::string_view text) {
    if (receiver_ && !text.empty()) receiver_->insertText(text);
}

void Keyboard::backspace() {
    if (receiver_) receiver_->deleteBackward();
}

void Keyboard::notify(void (KeyboardObserver::*event)(const KeyboardNotice&)) {
    for (KeyboardObserver* observer : std::vector(observers_)) {
        // An observer may destroy another one during the event; the copy still has its pointer, so
        // it is looked up before use.
        if (std::ranges::count(observers_, observer) > 0) (observer->*event)(coverage_);
    }
}

Keyboard& keyboard() {
    return perRun<Keyboard>();
}

}  // namespace engine
