#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/GlWindow.h"

/// The engine as the app's activity drives it. Apart from `surfaceAttributes`, everything is called on the
/// one thread that owns the drawing surface, which makes that the game thread.
namespace phone {

/// The values of a touch event's masked action on the phone. A second finger goes down and up as
/// `PointerDown` and `PointerUp`.
enum class TouchAction { Down = 0, Up = 1, Move = 2, Cancel = 3, PointerDown = 5, PointerUp = 6 };

/// The first call runs the game's start hook.
engine::SurfaceAttributes surfaceAttributes();

/// Starts and launches the game; returns what went wrong, or the empty text. `settings` is the "services"
/// object of docs/settings.md, or empty. With an empty `surface` the game runs unseen and silent. A game
/// that has ended (`frame` or `advance` gave false) is stopped first, so a new activity may start it again.
std::string start(engine::ServicesSetup services, const std::string& settings, engine::Size surface);
/// Saves and lets go of the game, in whatever state it is. The GL context the game drew into, if any, must
/// be current, or gone.
void stop();

// Without a running game these do nothing.

/// Moves the game on and draws it; false once the game wants to quit. For a surface that shows every frame.
bool frame(float dt);
/// For a surface that is drawn only when asked: `advance` moves the game on, again false once it wants to
/// quit; `frameWanted` says whether the picture would now look different from the last one drawn, and only
/// then need the host ask for `draw`; while a picture the next frame shows is still being decoded, the last
/// one is left up and no frame is wanted. Without a surface no frame is wanted.
bool advance(float dt);
bool frameWanted();
void draw();
void resize(engine::Size surface);
/// The surface's GL context is new, and took with it whatever the game had sent to the driver: the game
/// makes its own objects again, sends each picture again as it is next shown, and goes on where it was.
/// Harmless in the context the game already draws into. False when the game cannot draw in the new one.
bool surfaceCreated();
/// Lets go of every picture, sound and glyph page that nothing on screen holds; what is shown stays.
void trimMemory();
void setInBackground(bool inBackground);
/// In pixels from the upper left; `pointer` is the finger's id. The first finger down drives, the others
/// are not heard, and a cancel ends every finger.
void touch(TouchAction action, int pointer, engine::Vec2 pixel);
void pressBack();
/// Whether the on-screen keyboard should be up.
bool wantsKeyboard();
void type(const std::string& text);
void backspace();
/// What the on-screen keyboard covers once its slide of `duration` seconds is over, in pixels from the upper
/// left; an empty area when it covers nothing. The screen moves up by as much as the focused text box needs.
void setKeyboardArea(engine::Rect pixels, float duration);

}  // namespace phone
