#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

struct Vertex {
    Vec2 position;  ///< in the design space
    Vec2 uv;        ///< (0, 0) is the picture's upper-left corner
    Color color;    ///< premultiplied
};

using Quad = std::array<Vertex, 4>;

/// What a run of quads has in common.
struct BatchState {
    enum class Stencil { Test, Raise, Lower };

    unsigned texture = 0;
    bool blended = true;
    std::optional<Rect> scissor;  ///< in the design space
    int stencilDepth = 0;         ///< draws only where this many stencils overlap
    Stencil stencil = Stencil::Test;

    bool operator==(const BatchState&) const = default;
};

/// The seam between the engine and the graphics driver. A run without one draws nothing.
class RenderDevice {
public:
    static constexpr std::size_t kMaxQuads = 4096;

    virtual ~RenderDevice() = default;

    virtual unsigned createTexture(const Image& image) = 0;
    /// Sends the given rows of `image` again.
    virtual void updateTexture(unsigned texture, const Image& image, int firstRow, int rowCount) = 0;
    virtual void destroyTexture(unsigned texture) = 0;

    /// Clears the surface and stretches the design space over `viewport` (pixels from the lower left).
    virtual void beginFrame(Rect viewport, Size design) = 0;
    /// Four vertices a quad, in order around it.
    virtual void draw(const BatchState& state, std::span<const Vertex> vertices) = 0;
    /// Waits until everything submitted has been drawn.
    virtual void finish() = 0;
    /// The viewport of the frame just drawn.
    virtual Image readPixels() = 0;
    /// What the textures with the driver take, in bytes.
    virtual std::size_t textureBytes() const = 0;

    /// For a context that may be new. When what the device made has gone with the old one, it forgets all
    /// of that without deleting any, counts a new context and makes its own objects again; in the context it
    /// already draws into it does nothing. False when its shaders do not build.
    virtual bool renewContext() = 0;
    /// Readies the driver for each kind of draw that frames send, for a driver that makes its code for a kind
    /// when it first meets one. Once for each context; the engine does it while the first frame's pictures
    /// decode, so that neither waits for the other.
    virtual void warmUp() {}
    /// Counts the contexts drawn into: a texture sent in an earlier one is gone, and must be sent again.
    unsigned context() const { return context_; }

protected:
    void countContext() { ++context_; }

private:
    unsigned context_ = 0;
};

/// A device for the OpenGL ES 2 context that is current on this thread; null when its shaders do not build.
std::unique_ptr<RenderDevice> makeGlDevice();

}  // namespace engine
