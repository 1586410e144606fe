/*
 * Draws batches of textured quads through OpenGL ES 2 with one program and one shared index
 * buffer. `beginFrame` sets the state that stays fixed for a frame and the mapping from design
 * units. Each `draw` then applies its batch's texture, blending, scissor and stencil, and lets GL
 * read the vertices from the caller's memory. `renewContext` rebuilds the program and the buffer
 * when the context has been replaced; textures of the old context are forgotten and must be
 * created again. Every call needs the context to be current.
 */
#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

// `toClip` is 2 / design size, so x runs from -1 to 1: in a design 800 wide, 400 gives 400 ×
// 0.0025 - 1 = 0.
constexpr const char* kVertexShader = R"(
uniform vec2 toClip;
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 pointUv;
varying lowp vec4 pointColor;
void main() {
    gl_Position = vec4(position * toClip - 1.0, 0.0, 1.0);
    pointUv = uv;
    pointColor = color;
})";

// Medium precision may be too coarse to tell the texels of a large picture apart, so high
// precision is used where the hardware has it.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 pointUv;
varying vec4 pointColor;
void main() { gl_FragColor = texture2D(picture, pointUv) * pointColor; })";

// These numbers are tied to the shader's names in `buildProgram`, and the vertex pointers rely on
// them.
enum Attribute : GLuint { kPosition, kUv, kColor };
// Two triangles that share the diagonal from 0 to 2, so a quad's corners must come in order around
// it.
constexpr std::array<GLushort, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // A failed compilation is not asked about here, as it makes the link fail, which
    // `buildProgram` checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader; it lives as long as the program it is attached to.
    glDeleteShader(shader);
}

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    glDeleteProgram(program);
    return 0;
}

void setEnabled(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

class GlDevice final : public RenderDevice {
public:
    ~GlDevice() override {
        // GL ignores the name 0, so a device whose program failed to link can be destroyed as
        // well.
        glDeleteBuffers(1, &indexBuffer_);
        glDeleteProgram(program_);
    }

    /// Makes the program and the index buffer in the current context.
    bool build() {
        program_ = buildProgram();
        std::vector<GLushort> indices;
        for (std::size_t quad = 0; quad < kMaxQuads; ++quad) {
            // Quad 1 gets 4, 5, 6, 4, 6, 7. The indices have 16 bits, so `kMaxQuads` must not
            // exceed 16384.
            for (const GLushort corner : kQuadIndices)
                indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
        glGenBuffers(1, &indexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, kIndexBytes, indices.data(), GL_STATIC_DRAW);
        // The names in this table belong to the context before, and the new one has met no kind of
        // draw yet.
        textureBytes_.clear();
        warmedUp_ = false;
        return program_ != 0;
    }

    bool renewContext() override {
        if (ownsContext()) return program_ != 0;
        countContext();
        // The old names are dropped without deleting them: in the new context the same numbers may
        // belong to someone else's objects.
        program_ = 0;
        indexBuffer_ = 0;
        return build();
    }

    std::size_t textureBytes() const override {
        std::size_t total = 0;
        for (const auto& [texture, bytes] : textureBytes_) total += bytes;
        return total;
    }

    unsigned createTexture(const Image& image) override {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // GL's default filter wants mipmaps, and without them the texture would sample as black.
        // ES 2 also demands clamping for sides that are not powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Without pixels this only reserves the storage, whose content is undefined until
        // `updateTexture` fills it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.empty() ? nullptr : image.pixels.data());
        textureBytes_[texture] = static_cast<std::size_t>(image.width) * image.height * sizeof(Color);
        return texture;
    }

    // Replaces whole rows. The image must be as wide as the texture, since ES 2 cannot skip part
    // of a row in memory, and the rows must lie within both.
    void updateTexture(unsigned texture, const Image& image, int firstRow, int rowCount) override {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, image.width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                        &image.at(0, firstRow));
    }

    void destroyTexture(unsigned texture) override {
        glDeleteTextures(1, &texture);
        textureBytes_.erase(texture);
    }

    void beginFrame(Rect viewport, Size design) override {
        // Comes first because `glUniform2f` writes to the program in use.
        applyFixedState();
        viewport_ = viewport;
        // For the scissor, which GL wants in pixels. A 400 × 300 design in an 800 × 600 viewport
        // at (0, 50) takes (100, 100) to (200, 250).
        toPixels_ = Affine::of({viewport.x, viewport.y}, 0,
                               {viewport.width / design.width, viewport.height / design.height});
        glViewport(rounded(viewport.x), rounded(viewport.y), rounded(viewport.width),
                   rounded(viewport.height));
        glUniform2f(glGetUniformLocation(program_, "toClip"), 2 / design.width, 2 / design.height);
        // A clear obeys the scissor and the colour mask, so what the last batch left must be reset
        // first. The viewport does not limit a clear, so the bars around it turn black too.
        apply(BatchState{});
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        stencilCleared_ = false;
    }

    void draw(const BatchState& state, std::span<const Vertex> vertices) override {
        // Few frames clip by stencil, and only they pay for clearing it.
        if (state.stencil == BatchState::Stencil::Raise && !stencilCleared_) {
            // The scissor would confine the clear to its box; `apply` sets it again below.
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_STENCIL_BUFFER_BIT);
            stencilCleared_ = true;
        }
        apply(state);
        // There must be at least one vertex, four to each quad, and no more than `kMaxQuads`
        // quads.
        const Vertex& first = vertices.front();
        // With no array buffer bound these are plain addresses, read during `glDrawElements`, so
        // the vertices need not outlive this call.
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        // Eight vertices make 8 / 4 × 6 = 12 indices. The null pointer is an offset of zero into
        // the bound index buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * kQuadIndices.size()),
                       GL_UNSIGNED_SHORT, nullptr);
    }

    void finish() override { glFinish(); }

    /// A driver that draws on the processor builds its code for each kind of draw when it first meets it,
    /// which would fall in the first frames shown. So each kind that frames send is drawn once here, over a
    /// pixel that the first frame clears: opaque and blended, inside a stencil and outside, marking and
    /// unmarking one, from pictures with and without sides that are powers of two.
    void warmUp() override {
        if (warmedUp_ || program_ == 0) return;
        warmedUp_ = true;
        applyFixedState();
        toPixels_ = Affine();
        glViewport(0, 0, 1, 1);
        // Makes the design one unit square, so the corners below fill the one-pixel viewport.
        glUniform2f(glGetUniformLocation(program_, "toClip"), 2, 2);
        std::array<Vertex, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Gives (0, 0), (1, 0), (1, 1), (0, 1), the round order that the indices expect.
            const Vec2 corner{static_cast<float>(i == 1 || i == 2), static_cast<float>(i >= 2)};
            corners[i] = {corner, corner, colors::kWhite};
        }
        const auto drawWith = [&](BatchState state) {
            state.scissor = Rect(0, 0, 1, 1);
            draw(state, corners);
        };
        for (const auto& [width, height] : {std::pair{2, 2}, {3, 3}, {2, 3}, {3, 2}}) {
            const GLuint texture = createTexture(Image::filled(width, height, colors::kWhite));
            for (const bool blended : {false, true}) {
                for (const int depth : {0, 1})
                    drawWith({.texture = texture, .blended = blended, .stencilDepth = depth});
            }
            // Raises the stencil from 0 to 1 and then lowers it to 0, so the next texture starts
            // from the same value.
            drawWith({.texture = texture, .stencil = BatchState::Stencil::Raise});
            drawWith({.texture = texture, .stencilDepth = 1, .stencil = BatchState::Stencil::Lower});
            destroyTexture(texture);
        }
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glFinish();
    }

    Image readPixels() override {
        Image image = Image::filled(rounded(viewport_.width), rounded(viewport_.height));
        glReadPixels(rounded(viewport_.x), rounded(viewport_.y), image.width, image.height, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.pixels.data());
        // GL delivers the bottom row first. Of five rows, 0 swaps with 4 and 1 with 3, and the
        // middle one stays.
        for (int y = 0; y < image.height / 2; ++y) {
            Color* row = &image.at(0, y);
            std::swap_ranges(row, row + image.width, &image.at(0, image.height - 1 - y));
        }
        return image;
    }

private:
    static constexpr auto kIndexBytes =
        static_cast<GLsizeiptr>(kMaxQuads * kQuadIndices.size() * sizeof(GLushort));

    /// Whether the program and the index buffer are still there, and so the context the same. In a new
    /// one, a name the app has used for its own objects would not pass for them.
    bool ownsContext() const {
        if (program_ == 0 || glIsProgram(program_) == GL_FALSE || glIsBuffer(indexBuffer_) == GL_FALSE) {
            return false;
        }
        // A program of the app's that took over the number would lack this uniform.
        if (glGetUniformLocation(program_, "toClip") < 0) return false;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        GLint size = 0;
        glGetBufferParameteriv(GL_ELEMENT_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
        // Likewise a foreign buffer would hardly have this very size.
        return size == kIndexBytes;
    }

    /// Set at each frame, since the app may draw into the same context between frames.
    void applyFixedState() const {
        glUseProgram(program_);
        // Colours come premultiplied. A source with alpha 0 but some colour simply adds its light,
        // so adding needs no other blend function.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glActiveTexture(GL_TEXTURE0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // With a buffer of the app's still bound, the vertex addresses would be taken as offsets
        // into it.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        for (const GLuint attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
    }

    // Sets everything each time without comparing it to the last batch, so nothing carries over
    // from one to the next.
    void apply(const BatchState& state) const {
        glBindTexture(GL_TEXTURE_2D, state.texture);
        setEnabled(GL_BLEND, state.blended);
        applyScissor(state.scissor);
        applyStencil(state);
    }

    void applyScissor(const std::optional<Rect>& scissor) const {
        setEnabled(GL_SCISSOR_TEST, scissor.has_value());
        if (!scissor) return;
        const Rect box = toPixels_.bounds(*scissor);
        // The edges are rounded, not the size, so boxes that touch stay touching. From 10.4 to
        // 20.6 gives 10 to 21, 11 pixels wide, where the rounded width would be 10.
        const int left = rounded(box.x);
        const int bottom = rounded(box.y);
        glScissor(left, bottom, rounded(box.maxX()) - left, rounded(box.maxY()) - bottom);
    }

    static void applyStencil(const BatchState& state) {
        const bool paints = state.stencil == BatchState::Stencil::Test;
        const GLboolean mask = paints ? GL_TRUE : GL_FALSE;
        // Marking changes the stencil alone and must leave no colour.
        glColorMask(mask, mask, mask, mask);
        setEnabled(GL_STENCIL_TEST, !paints || state.stencilDepth > 0);
        // Raising at depth 1 turns 1 into 2 only inside the outer shape, so nested clips
        // intersect. Lowering is given the inner depth and turns 2 back into 1.
        glStencilFunc(GL_EQUAL, state.stencilDepth, 0xff);
        const GLenum change = state.stencil == BatchState::Stencil::Raise ? GL_INCR : GL_DECR;
        glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
    }

    GLuint program_ = 0;
    GLuint indexBuffer_ = 0;
    std::map<GLuint, std::size_t> textureBytes_;
    Rect viewport_;
    Affine toPixels_;
    bool stencilCleared_ = false;
    bool warmedUp_ = false;
};

}  // namespace

// Needs a current context. Null when the program does not link.
std::unique_ptr<RenderDevice> makeGlDevice() {
    auto device = std::make_unique<GlDevice>();
    if (!device->build()) return nullptr;
    return device;
}

}  // namespace engine
