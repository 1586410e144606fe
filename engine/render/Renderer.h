#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Blend { Normal, Additive };

/// Where and in what tint a node is drawn.
struct Pen {
    Affine transform;  ///< from the node's space to the design space
    Color tint;
    Blend blend = Blend::Normal;

    /// The tint as a vertex wants it. Added light is a premultiplied colour that covers nothing, so both
    /// kinds of blending share a batch.
    Color vertexColor() const {
        const Color color = tint * Color{tint.a, tint.a, tint.a, 255};
        return blend == Blend::Additive ? color.withAlpha(0) : color;
    }
};

/// How much of the screen a frame covers, counted in whole screens: what a GPU pays to fill it. A quad counts
/// where it lies inside the area it may draw on, whatever its picture leaves clear.
struct FrameFill {
    double screens = 0;
    /// Of those, what is blended with what lies below, which costs a read as well as a write.
    double blended = 0;
};

/// Gathers quads into as few draw calls as their order allows, and drops what nobody would see: quads off
/// screen, what an opaque quad drawn later hides, and the parts of a large picture that show nothing. The
/// opaque parts of a picture are drawn without blending. A frame is gathered first and sent to the device
/// only when asked, so that one that would look like the last one sent can be left out.
class Renderer {
public:
    explicit Renderer(RenderDevice& device);

    /// A frame that `mayWait` is asked for with `wanted`, and so may be kept back for what it lacks: it makes
    /// what its drawing needs (glyphs, pictures for the driver) until `makingSpent`, and leaves the rest for
    /// the frames after; one that may not `make` leaves all of it. A frame to be sent at once is made whole.
    void beginFrame(Rect viewport, Size design, bool mayWait = false, bool make = true);
    void endFrame();
    /// Whether the frame just gathered would look different from the last one sent.
    bool changed() const;
    /// Whether every picture of the frame just gathered is decoded and with the driver, so that sending it
    /// waits for none. Meanwhile decoded pictures go to the driver, a few milliseconds' worth a call; a frame
    /// that has spent more than a little of that is kept back one frame more, so that the frame shown sends
    /// little. A frame is kept back so for a moment at most; after that it is sent whole, waiting for what it
    /// lacks.
    bool picturesReady();
    /// Whether the frame just gathered is new and, where frames are kept back, its pictures ready.
    bool wanted();
    /// Whether `wanted` keeps a frame back for its pictures. A host that draws at the display's pace wants
    /// it; a run stepped faster than real time, which would keep back frame after frame, does not.
    void setKeepsFramesBack(bool keeps) { keepsFramesBack_ = keeps; }
    /// Whether the last frame gathered was kept back for its pictures.
    bool keepsFrameBack() const { return keptBackSince_.has_value(); }
    /// Sets decoding, on other threads, each picture of the frame just gathered that is not ready.
    void wantMissingPictures();
    /// Sends the frame just gathered.
    void submit();

    /// Whether the frame being gathered has spent what it may on making what it draws, so that what it still
    /// lacks is left for the frames after. A frame to be sent at once makes all of it.
    bool makingSpent() const;
    /// Something of the frame being gathered is left for later, so that the frame is kept back until it is
    /// made.
    void noteLacking() { lacking_ = true; }
    /// Time that the frame being gathered has spent making what it draws.
    void noteMaking(std::chrono::steady_clock::duration spent) { making_ += spent; }
    /// The next frame counts as changed, whatever it shows: for a surface whose picture has been lost. A
    /// wait for pictures begins anew.
    void forgetSent() {
        sentOnce_ = false;
        keptBackSince_.reset();
    }

    /// Draws `frame` over `box` of the pen's space. A negative width or height mirrors it.
    void drawFrame(const Pen& pen, const SpriteFrame& frame, const Rect& box);
    /// Draws the part `uv` of a texture (y from the top) over `box`. Without a texture the box is filled.
    void drawRect(const Pen& pen, Texture* texture, const Rect& uv, const Rect& box);
    /// Draws a quad that is already in the design space; repeat a corner for a triangle.
    void drawQuad(Texture* texture, const Quad& quad);

    /// What `content` draws shows only inside `area` of the design space.
    void withScissor(const Rect& area, const std::function<void()>& content);
    /// What `content` draws shows only where `shape` draws.
    void withStencil(const std::function<void()>& shape, const std::function<void()>& content);

    /// Pixels of the window to one unit of the design space.
    Vec2 pixelScale() const { return pixelScale_; }
    /// The part of the design space that can be drawn on just now.
    Rect visibleArea() const { return state_.scissor.value_or(screen_); }
    /// Of the frame being drawn, or the last one.
    int drawCalls() const { return drawCalls_; }
    /// Of the last frame sent to the device.
    FrameFill sentFill() const { return sent_.fill; }

private:
    struct Batch {
        BatchState state;
        /// Held, so that another texture never takes its place at the same address.
        Ref<Texture> texture;
        unsigned revision;
        std::size_t first;
        std::size_t count;

        bool operator==(const Batch& other) const;
    };
    struct Frame {
        Rect viewport;
        Size design;
        std::vector<Batch> batches;
        std::vector<Vertex> vertices;
        FrameFill fill;
        /// Whether a picture was not yet decoded, so that what it covers was not known.
        bool guessesCover = false;

        bool operator==(const Frame& other) const;
    };

    /// Whether frames have been kept back for so long that the next must go, whole, whatever it waits for.
    bool waitedTooLong(std::chrono::steady_clock::time_point now) const;
    /// Leaves out what opaque quads drawn later hide: a quad wholly beneath one, and of an upright quad that
    /// is partly beneath one, the part beneath. Then counts the fill of what is left.
    void leaveOutHidden();
    /// Of the quads kept of each batch, draws a batch with an earlier one of the same state and picture when
    /// nothing drawn between them meets it, so that the frame takes fewer calls and looks the same.
    void joinApartBatches(std::vector<std::vector<Quad>>& kept);
    /// Of a large see-through quad, draws only the parts whose picture shows something; false when it is
    /// not worth it.
    bool drawShowingParts(Texture& texture, const Quad& quad);
    /// The parts of `quad` whose picture shows something, in rows of cells; false, with none, when no cell
    /// is clear.
    static bool findShowingParts(Texture& texture, const Quad& quad, std::vector<Quad>& parts);
    struct ShownParts;
    /// Draws the parts found of a quad; says whether it was cut.
    bool addShowingParts(Texture& texture, const ShownParts& shown);
    void addQuad(Texture* texture, const Quad& quad, bool blended);
    bool isVisible(const Quad& quad) const;
    /// Whether it lies near enough to the part in view to be drawn soon.
    bool isNear(const Quad& quad) const;
    static bool overlaps(const Quad& quad, const Rect& area);
    void countFill(const Quad& quad, const BatchState& state);
    void setStencil(BatchState::Stencil mode, int depth);
    /// The quad that lowers the stencil again where the shape drawn from `firstVertex` on raised it.
    Quad boxAround(std::size_t firstVertex) const;
    void flush();

    /// A quad that `drawShowingParts` has looked over, told by its picture and its corners.
    struct PartsKey {
        std::uint64_t texture;
        Quad quad;

        bool operator==(const PartsKey& other) const;
    };
    struct PartsKeyHash {
        std::size_t operator()(const PartsKey& key) const;
    };
    struct ShownParts {
        std::vector<Quad> parts;
        bool cut = false;
        /// The last frame that drew it: what the last frame did not draw is forgotten.
        std::uint64_t frame = 0;
    };

    RenderDevice& device_;
    Ref<Texture> white_;
    std::unordered_map<PartsKey, ShownParts, PartsKeyHash> shownParts_;
    std::uint64_t frameNumber_ = 0;
    Rect screen_;
    Vec2 pixelScale_{1, 1};
    BatchState state_;
    Ref<Texture> batchTexture_;
    std::size_t batchStart_ = 0;
    Frame gathered_;
    Frame sent_;
    bool sentOnce_ = false;
    /// Since when the frames gathered have been kept back for their pictures.
    std::optional<std::chrono::steady_clock::time_point> keptBackSince_;
    bool keepsFramesBack_ = false;
    bool mayWait_ = false;
    bool mayMake_ = true;
    bool lacking_ = false;
    std::chrono::steady_clock::duration making_{};
    int drawCalls_ = 0;
};

}  // namespace engine
