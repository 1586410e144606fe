#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/GlWindow.h"

/// The engine as the app's activity drives it. Apart from `surfaceAttributes`, everything is called on the
/// one thread that owns the drawing surface, which makes that the game thread.
namespace phone {

/// The values of a touch event's action on the phone.
enum class TouchAction { Down, Up, Move, Cancel };

/// The first call runs the game's start hook.
engine::SurfaceAttributes surfaceAttributes();

/// Starts and launches the game; returns what went wrong, or the empty text. `settings` is the "services"
/// object of docs/settings.md, or empty. With an empty `surface` the game runs unseen and silent.
std::string start(engine::ServicesSetup services, const std::string& settings, engine::Size surface);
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
void setInBackground(bool inBackground);
/// In pixels from the upper left.
void touch(TouchAction action, engine::Vec2 pixel);
void pressBack();
/// Whether the on-screen keyboard should be up.
bool wantsKeyboard();
void type(const std::string& text);
void backspace();
/// What the on-screen keyboard covers once its slide of `duration` seconds is over, in pixels from the upper
/// left; an empty area when it covers nothing. The screen moves up by as much as the focused text box needs.
void setKeyboardArea(engine::Rect pixels, float duration);

}  // namespace phone
