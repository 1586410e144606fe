#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeBudget.h"
#include "engine/render/Image.h"

namespace engine {

class RenderDevice;

/// A picture that can be drawn. It goes to the graphics driver when it is first shown.
class Texture : public RefCounted {
public:
    enum class Use { Fixed, Patchable };

    explicit Texture(Image image, Use use = Use::Fixed);
    /// A picture file that is decoded only when it is first shown, or prepared. `measured` holds its size.
    Texture(const Image& measured, std::string encoded);
    ~Texture() override;

    Size size() const { return {image_.width, image_.height}; }
    /// Whether every pixel covers what lies below. Until the picture is decoded that is not known, and it
    /// counts as see-through, which draws the same.
    bool opaque() {
        if (!opacityKnown_) {
            if (!decoded()) return false;
            prepare();
        }
        return image_.opaque;
    }
    /// What the pixels that drawing the part `uv` (texture coordinates, y from the top) may sample cover of
    /// what lies below. What is not known, as with `opaque`, counts as some.
    Image::Cover coverWithin(const Rect& uv);
    /// Whether what `coverWithin` says is known and stays so: the picture has been decoded and is never
    /// patched.
    bool coverSettled() const { return opacityKnown_ && use_ == Use::Fixed; }
    /// Tells this texture from every other of the run, one made later at the same address included.
    std::uint64_t serial() const { return serial_; }
    /// Decodes the picture now rather than at its first showing. One that cannot be decoded shows nothing.
    /// A decoding begun by `decodeSoon` is waited for, or taken over when it has not started yet.
    void prepare();
    /// Has the picture decoded on another thread, so that its first showing need not wait for it.
    void decodeSoon();
    /// Whether the picture is decoded, so that `handle` would not wait for that.
    bool decoded() const;
    /// Whether the driver has the whole picture, so that `handle` costs nothing but a patch.
    bool uploaded() const { return current() && sentRows_ == image_.height; }
    /// Sends the decoded picture to the driver a band of rows at a time until `budget` is spent (one band at
    /// least), so that a large one is spread over several frames. Says whether all of it is there. A picture
    /// not yet decoded begins to be, and sends nothing.
    bool upload(RenderDevice& device, const TimeBudget& budget);

    /// Copies `piece` in, its upper-left corner at (x, y). Only for a patchable texture.
    void patch(int x, int y, const Image& piece);
    /// Counts the patches, so that a frame showing the texture can tell that it looks different.
    unsigned revision() const { return revision_; }

    /// The driver's name for the texture, brought up to date.
    unsigned handle(RenderDevice& device);
    /// Frees the pixels of a texture that will never be drawn.
    void dropPixels();
    /// Goes back to the file's bytes: the decoded pixels are let go and decoded again when the picture is
    /// next sent to the driver. Pixels made in memory have nothing to go back to, and stay.
    void letGoOfPixels();
    /// Forgets the driver's object without deleting it, for a context that has gone and taken it along. The
    /// next showing sends the whole picture again.
    void forgetDriver();

    /// Keeps the bytes of the file that `image` was decoded from, so that its pixels can be let go.
    void keepSource(std::string encoded);

    /// Lets go of the decoded pixels, or of those being decoded, and of the driver's copy too, so that the
    /// picture is decoded again from its file when it is next wanted. Only a picture with its file's bytes
    /// can; says whether it did.
    bool forgetPixels();
    bool hasSource() const { return source_ != nullptr; }
    /// Whether a decoding is under way on another thread.
    bool decoding() const;
    /// Whether its pixels are decoded, here or with the driver.
    bool holdsPixels() const;
    /// Whether a frame sent to the driver has drawn it since it was last decoded.
    bool shown() const { return shown_; }
    /// Whether it was asked for ahead of its showing, so that its pixels stay until they are forgotten.
    bool keptAhead() const { return keptAhead_; }
    void setKeptAhead() { keptAhead_ = true; }

private:
    struct Decoding;

    /// Whether the driver object belongs to the device's present context.
    bool current() const;

    Image image_;
    /// The file's bytes, kept to decode the picture again; null for pixels made in memory.
    std::shared_ptr<const std::string> source_;
    bool pending_ = false;  // the pixels are to be decoded from `source_`
    bool opacityKnown_ = false;
    bool shown_ = false;
    bool keptAhead_ = false;
    std::shared_ptr<Decoding> decoding_;
    Use use_;
    RenderDevice* device_ = nullptr;
    unsigned context_ = 0;  // the device's context that `handle_` belongs to
    unsigned handle_ = 0;
    int sentRows_ = 0;   // the rows of the first upload that the driver has
    int staleFrom_ = 0;  // the rows patched since the last upload
    int staleTo_ = 0;
    unsigned revision_ = 0;
    std::uint64_t serial_;
};

/// A rectangle of a texture, counted from its upper left. Without a texture it shows nothing.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;

    static SpriteFrame whole(Texture* texture);

    /// The rectangle in texture coordinates, drawn in by half a texel wherever the picture goes on beyond
    /// it, so that filtering never picks up the neighbouring frame.
    Rect uv() const;
};

}  // namespace engine
