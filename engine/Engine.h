#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Services.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

struct EngineSetup {
    ServicesSetup services;
    /// None: nothing is ever drawn.
    std::unique_ptr<RenderDevice> device;
    /// The view's size in pixels. None: the application makes its own view.
    std::optional<Size> viewSize;
    /// None: different every time.
    std::optional<std::uint64_t> seed;
};

/// One run of the game, one at a time. A host starts it, launches the application, and then for each frame
/// passes on the input (`director().input()`, `keyboard()`), calls `step` and `draw`, until
/// `director().ended()`.
class Engine {
public:
    /// Null, with one line for the player in `error`, when the services cannot be opened.
    static std::unique_ptr<Engine> start(EngineSetup setup, std::string& error);

    Engine(std::unique_ptr<Services> services, std::unique_ptr<RenderDevice> device);
    /// Takes the scene down, destroys everything that belongs to the run, and saves.
    ~Engine();

    /// Tells the installed application that the engine is ready; false without one.
    bool launch();
    void enterBackground();
    void enterForeground();

    /// Moves the game on, then commits the frame's writes and frees what nothing holds.
    void step(float dt);
    /// Draws the scene, whatever it shows.
    void draw();
    /// Whether the scene would now look different from the last frame drawn: anything that moved, appeared,
    /// went, changed its tint, text or picture. False in a run that draws nothing or while stopped; and,
    /// where the host asks for it, for a moment while a picture that the new frame shows is still being
    /// decoded or sent to the driver, so that the last frame stays up rather than the game waiting for it.
    bool frameWanted();
    /// Whether the last frame asked for is being kept back until its pictures are ready.
    bool keepsFrameBack() const;
    /// Whether `frameWanted` may keep a frame back so: for a host that draws at the display's pace.
    void setKeepsFramesBack(bool keeps);
    /// Draws the scene only when `frameWanted`, and says whether it did: a host presents only then.
    bool drawIfWanted();
    /// The next frame is drawn whatever it shows, for a surface that has lost its picture.
    void forgetDrawnFrame();
    /// For a surface whose GL context may be new. When it is, everything the driver held has gone with the
    /// old one: the device makes its own objects again, and every picture goes to the driver again as it is
    /// next shown, decoded again from its file where its pixels were let go. Harmless in the same context.
    /// False when the shaders do not build in the new one.
    bool renewContext();
    /// Lets go of every picture, sound, skeleton and glyph page that nothing shown holds; each is made again
    /// when it is next asked for.
    void trimMemory();

    /// Both null in a run that draws nothing.
    RenderDevice* device() const { return device_.get(); }
    Renderer* renderer() const { return renderer_.get(); }

private:
    void endFrame();
    /// Walks the scene into the renderer. A frame that `mayWait` may leave what is slow to make for later.
    void gather(bool mayWait);
    /// For a launch or a new context: the driver is warmed up while the frame's pictures decode.
    void readyDevice();

    std::unique_ptr<Services> services_;
    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<Renderer> renderer_;
    /// The picture being sent to the driver ahead of its first showing; it goes before the device.
    Ref<Texture> upload_;
    /// Whether the last step took long, until a frame has been gathered after it; what steps take as a rule.
    bool longStep_ = false;
    std::chrono::steady_clock::duration usualStep_{};
    /// Whether the last frame gathered left what its pictures need to the next.
    bool leftMaking_ = false;
};

}  // namespace engine
