/*
 * Drains SDL's event queue and turns the events into calls on the director, its input, the
 * keyboard and the engine. Both pump and pumpUntil hand what they take to handle, which passes
 * window, button and key events to methods of their own. Those methods share two flags: touching_
 * holds from a press inside the viewport until its release or a minimise, and minimised_ decides
 * whether pump waits or polls.
 */
#include "desktop/Controls.h"

#include <SDL.h>

#include <utility>

#include "desktop/Window.h"
#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Keyboard.h"

using namespace engine;

namespace desktop {

void Controls::pump() {
    // An input method composes text only while there is a field to take it.
    if (keyboard().isOpen() != static_cast<bool>(SDL_IsTextInputActive())) {
        keyboard().isOpen() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // The condition is read afresh for each event, so a restore handled here turns waiting back
    // into polling, and a quit ends the loop before another wait could block.
    SDL_Event event;
    while (!director().ended() && (minimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) handle(event);
}

void Controls::pumpUntil(std::chrono::steady_clock::time_point due) {
    using namespace std::chrono;
    pump();
    SDL_Event event;
    while (!director().ended()) {
        // Rounded up, because 0.4 ms cut down to 0 would return before the frame is due; it
        // becomes a wait of 1 ms.
        const auto left = ceil<milliseconds>(due - steady_clock::now()).count();
        if (left <= 0 || SDL_WaitEventTimeout(&event, static_cast<int>(left)) == 0) return;
        handle(event);
        // The wait takes a single event, so pump drains those queued behind it. If that event
        // minimised the window, pump blocks until it is back, and `due` may then be long past.
        pump();
    }
}

void Controls::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            director().end();
            break;
        case SDL_WINDOWEVENT:
            onWindow(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            onButton(event);
            break;
        case SDL_MOUSEMOTION:
            if (touching_) director().input().touchMoved(toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            onKey(event);
            break;
        case SDL_TEXTINPUT:
            keyboard().type(event.text.text);
            break;
        default:
            break;
    }
}

void Controls::onWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            director().setViewport(window_.viewport());
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // Whatever covered the window may have taken the picture with it.
            engine_.forgetDrawnFrame();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            setMinimised(false);
            break;
        default:
            break;
    }
}

void Controls::onButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    if (button.button != SDL_BUTTON_LEFT) return;
    if (button.state == SDL_PRESSED) {
        // A press outside the viewport starts no touch, so its motion and release are ignored too.
        // A touch begun inside may move and end anywhere.
        touching_ = window_.viewport().contains(window_.toPixels(button.x, button.y));
        if (touching_) director().input().touchBegan(toDesign(button.x, button.y));
    } else if (std::exchange(touching_, false)) {
        director().input().touchEnded(toDesign(button.x, button.y));
    }
}

void Controls::onKey(const SDL_Event& event) {
    const SDL_Keycode code = event.key.keysym.sym;
    const bool down = event.key.state == SDL_PRESSED;
    const bool repeated = event.key.repeat != 0;

    // Decided on the first press alone: if the field closes while the key is held, the repeats and
    // the release still take the editing branch.
    if (code == SDLK_BACKSPACE && down && !repeated) erasing_ = keyboard().isOpen();
    if (code == SDLK_BACKSPACE && erasing_) {
        if (down) keyboard().backspace();
    } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
        // SDL sends no text event for Return, so the line break is typed here, once more for each
        // repeat.
        if (down) keyboard().type("\n");
    } else if ((code == SDLK_ESCAPE || code == SDLK_BACKSPACE) && !repeated) {
        const Key key = code == SDLK_ESCAPE ? Key::Back : Key::Backspace;
        down ? director().input().keyPressed(key) : director().input().keyReleased(key);
    }
}

void Controls::setMinimised(bool minimised) {
    // Several window events may report the same state, and only a real change may reach the
    // engine.
    if (std::exchange(minimised_, minimised) == minimised) return;
    // Clearing the flag here also makes a later mouse release find no touch to end.
    if (std::exchange(touching_, false)) director().input().touchCancelled();
    minimised ? engine_.enterBackground() : engine_.enterForeground();
}

Vec2 Controls::toDesign(int x, int y) const {
    return director().toDesign(window_.toPixels(x, y));
}

}  // namespace desktop
