#include "phone/Host.h"

#include <dlfcn.h>

#include <cstdio>

#include "App/AppDelegate.h"
#include "FBHelper/JavaCalls.h"
#include "FBHelper/ServiceSettings.h"
#include "ParserData/Json.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Keyboard.h"

using namespace engine;

namespace phone {
namespace {

/// Never destroyed by the process's exit, when neither the JVM nor the other statics can be relied on.
/// Every frame has been saved by then.
std::unique_ptr<Engine>& running() {
    static union Holder {
        Holder() : engine() {}
        ~Holder() {}
        std::unique_ptr<Engine> engine;
    } holder;
    return holder.engine;
}

/// The system log's writer, as the phone's liblog exports it: a priority, a tag and a line.
using SystemLog = int (*)(int priority, const char* tag, const char* text);
constexpr int kDebugPriority = 3;

/// Null where the library cannot be loaded, as off the phone.
SystemLog systemLog() {
    static const SystemLog found = []() -> SystemLog {
        void* library = dlopen("liblog.so", RTLD_NOW | RTLD_LOCAL);
        return library ? reinterpret_cast<SystemLog>(dlsym(library, "__android_log_write")) : nullptr;
    }();
    return found;
}

void writeLine(std::string_view tag, std::string_view line) {
    const std::string tagText(tag);
    const std::string lineText(line);
    if (const SystemLog write = systemLog()) {
        write(kDebugPriority, tagText.c_str(), lineText.c_str());
    } else {
        std::fprintf(stderr, "%s: %s\n", tagText.c_str(), lineText.c_str());
    }
}

}  // namespace

SurfaceAttributes surfaceAttributes() {
    if (!Application::current()) {
        setLogSink(&writeLine);
        corvatide_start();
    }
    return Application::current()->surfaceAttributes();
}

std::string start(ServicesSetup services, const std::string& settings, Size surface) {
    // The game has ended, and the activity that ran it with it; stopping it is left to no one.
    if (running() && director().ended()) stop();
    if (running()) return "the game is already running";
    ServiceSettings hosts;
    if (!settings.empty()) {
        const std::string fault =
            Json::findFault(settings, [&](Json root) { hosts = ServiceSettings::read(root); });
        if (!fault.empty()) return "bad settings: " + fault;
    }
    EngineSetup setup{.services = std::move(services)};
    // The app plays the sound with its own player.
    if (setup.services.java)
        setup.services.audio = makeJavaAudio(calls::sound::kMethods, setup.services.java);
    if (!Rect(surface).empty()) {
        setup.viewSize = surface;
        setup.device = makeGlDevice();
        if (!setup.device) return "the graphics driver cannot build the game's shaders";
    }
    std::string error;
    running() = Engine::start(std::move(setup), error);
    if (!running()) return error;
    // A surface drawn when asked keeps its last picture up while the next one's pictures are made ready.
    running()->setKeepsFramesBack(true);
    useServiceSettings(hosts);
    if (running()->launch()) return {};
    stop();
    return "the game did not launch: ask for the surface attributes first";
}

void stop() {
    running().reset();
}

bool frame(float dt) {
    const bool goesOn = advance(dt);
    draw();
    return goesOn;
}

bool advance(float dt) {
    if (!running()) return false;
    running()->step(dt);
    return !director().ended();
}

bool frameWanted() {
    return running() && running()->frameWanted();
}

void draw() {
    if (running()) running()->draw();
}

void resize(Size surface) {
    if (running()) director().setViewport(Rect(surface));
}

bool surfaceCreated() {
    if (!running()) return true;
    const bool drawn = running()->renewContext();
    if (!drawn) log("the graphics driver cannot build the game's shaders in the new context");
    return drawn;
}

void trimMemory() {
    if (running()) running()->trimMemory();
}

void setInBackground(bool inBackground) {
    if (running()) inBackground ? running()->enterBackground() : running()->enterForeground();
}

void touch(TouchAction action, int pointer, Vec2 pixel) {
    if (!running()) return;
    const Vec2 point = director().toDesign({pixel.x, director().viewport().height - pixel.y});
    InputDispatcher& input = director().input();
    switch (action) {
        case TouchAction::Down:
        case TouchAction::PointerDown:
            return input.touchBegan(point, pointer);
        case TouchAction::Up:
        case TouchAction::PointerUp:
            return input.touchEnded(point, pointer);
        case TouchAction::Move:
            return input.touchMoved(point, pointer);
        case TouchAction::Cancel:
            return input.touchCancelled();
    }
}

void pressBack() {
    if (!running()) return;
    director().input().keyPressed(Key::Back);
    director().input().keyReleased(Key::Back);
}

bool wantsKeyboard() {
    return running() && keyboard().isOpen();
}

void type(const std::string& text) {
    if (running()) keyboard().type(text);
}

void backspace() {
    if (running()) keyboard().backspace();
}

void setKeyboardArea(Rect pixels, float duration) {
    if (!running()) return;
    if (pixels.empty()) return keyboard().setCoverage({.duration = duration});
    const float height = director().viewport().height;
    const Vec2 lower = director().toDesign({pixels.x, height - pixels.maxY()});
    const Vec2 upper = director().toDesign({pixels.maxX(), height - pixels.y});
    keyboard().setCoverage({Rect(lower.x, lower.y, upper.x - lower.x, upper.y - lower.y), duration});
}

}  // namespace phone
