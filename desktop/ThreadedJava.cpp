/*
 * Passes delayed answers to a work queue and links to SDL; a link that fails to open is only
 * logged.
 */
#include "desktop/ThreadedJava.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace desktop {

void ThreadedJava::later(std::chrono::milliseconds delay, std::function<void()> answer) {
    thread_.post(std::move(answer), delay);
}

void ThreadedJava::openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::log("cannot open %s: %s", url.c_str(), SDL_GetError());
}

}  // namespace desktop
