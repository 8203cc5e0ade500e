/*
 * Turns textures, text and batches of quads into SDL drawing calls and brings the finished frames
 * to a window or an off-screen target. A frame starts with beginFrame or beginKeptFrame, takes
 * clips and quads, and ends with present or presentChanged. The kept frame lives in a texture, or
 * in the window's back buffer when copyOut_ is set, and keptIsWhole_ says whether the next frame
 * may be drawn over it. Most calls reach SDL through handle(), which sets up the off-screen
 * renderer on first use. How a texture holds its alpha is settled at loading and decides its
 * blending and mipmaps later.
 */
#include "platform/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>

#include "base/Error.h"

namespace vesk {
namespace {

static_assert(sizeof(Color) == sizeof(SDL_Color), "colours are handed to SDL as they are");

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
// Art drawn at less than this share of its size gets mipmaps; they make every pixel of it dearer to draw.
constexpr float kMostShrinkWithoutMipmaps = 0.5f;

class SdlTexture final : public Texture {
public:
    SdlTexture(std::shared_ptr<SDL_Renderer> owner, SDL_Texture* handle, Size size, SdlRenderer::Alpha alpha,
               std::uint64_t serial)
        : Texture(serial), handle(handle), alpha(alpha), owner_(std::move(owner)), size_(size) {}
    // The body runs before owner_ is released, so the renderer still exists here even when this
    // texture is its last holder.
    ~SdlTexture() override { SDL_DestroyTexture(handle); }

    Size pixelSize() const override { return size_; }
    bool isOpaque() const override { return alpha == SdlRenderer::Alpha::None; }

    SDL_Texture* const handle;
    const SdlRenderer::Alpha alpha;
    // Straight alpha cannot be filtered between sizes without darkening the edges, so text never gets mipmaps.
    mutable bool mayGetMipmaps = alpha != SdlRenderer::Alpha::Straight;

private:
    std::shared_ptr<SDL_Renderer> owner_;
    Size size_;
};

SDL_Rect toSdl(const Rect& pixels) {
    return {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
            static_cast<int>(pixels.height)};
}

// A premultiplied source is added as it is, and only the target is weakened by the source's alpha.
// White at alpha 128 is stored as 128, so over a target of 100 it gives 128 + 100 * 127 / 255,
// about 178. Blend::Add keeps the whole target instead.
SDL_BlendMode blendMode(Blend blend, bool premultiplied) {
    if (!premultiplied) return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_BlendFactor kept = blend == Blend::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

// A premultiplied texture needs its tint scaled by the tint's own alpha, or fading it out would
// leave its colours at full strength. For example (200, 100, 50, 128) becomes (100, 50, 25, 128).
Color premultiply(Color color) {
    const auto scaled = [&color](std::uint8_t part) { return static_cast<std::uint8_t>(part * color.a / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

template <class Function>
Function* glFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// SDL filters between four texels only, which makes art that is drawn at less than half its size sparkle.
bool isShrunkFar(const SdlTexture& texture, std::span<const Vertex> quad) {
    // The first edge of the first quad stands for the whole batch. Its uv span times the texture's
    // size is its length in texels: an edge across 400 texels drawn 150 pixels long is below the
    // limit of 200, so it counts as shrunk far.
    const Vec2 edge = quad[1].position - quad[0].position, texels = quad[1].uv - quad[0].uv;
    const float across = std::abs(texels.x) * texture.pixelSize().width,
                down = std::abs(texels.y) * texture.pixelSize().height;
    return edge.length() < kMostShrinkWithoutMipmaps * std::max(across, down);
}

void addMipmaps(SDL_Texture* texture) {
    constexpr float kSharpeningBias = -0.7f;
    const auto generate = glFunction<void(GLenum)>("glGenerateMipmap");
    const auto setParameter = glFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    float across = 0, down = 0;
    if (!generate || !setParameter || SDL_GL_BindTexture(texture, &across, &down) != 0) return;
    if (across == 1 && down == 1) {  // else the driver keeps it in a form that has no mipmaps
        generate(GL_TEXTURE_2D);
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        // A negative bias picks a more detailed level than the size alone would. Art drawn at a
        // quarter of its size would use level 2, and with the bias uses 1.3.
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpeningBias);
    }
    SDL_GL_UnbindTexture(texture);
}

// Left to itself malloc moves ever larger blocks into the heap, where the pictures that come and go leave holes that
// are never given back to the system.
void keepPicturesOutOfTheHeap() {
    constexpr int kLargestHeapBlock = 128 * 1024;
    // A picture of 256 x 256 at four bytes a pixel takes 256 KiB, above this limit, so it gets a
    // mapping of its own that returns to the system when freed. Setting the value also stops glibc
    // from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    // Or the heap's top is given back after every frame and faulted in again for the next.
    constexpr int kSpareHeap = 2 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, kSpareHeap);
}

// Without a graphics card the CPU fills every pixel, and the copy of a whole kept frame to the window costs about as
// much as drawing a still screen afresh. There the frame is kept where it is drawn, in the back buffer of an X window,
// which is never swapped: only the boxes that changed are copied out.
using CopyOut = void(void* display, unsigned long drawable, int x, int y, int width, int height);
CopyOut* inPlaceCopier(bool openGl) {
    // Needs the renderer's OpenGL context to be current, as the driver's name is asked from it
    // below. A null result, also when the driver lacks the copy function, means that frames are
    // kept in a texture.
    if (!openGl || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return nullptr;
    const auto name = glFunction<const GLubyte*(GLenum)>("glGetString");
    const auto* renderer = name ? reinterpret_cast<const char*>(name(GL_RENDERER)) : nullptr;
    const std::string_view drawnBy = renderer ? renderer : "";
    const bool software = drawnBy.starts_with("llvmpipe") || drawnBy.starts_with("softpipe");
    return software ? glFunction<CopyOut>("glXCopySubBufferMESA") : nullptr;
}

SDL_Window* openOffScreenWindow(Size pixels) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // Override priority wins over a driver named in the environment. When video is already
        // running this block is skipped, and the hidden window is made with the driver in use.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event that a signal becomes
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot draw off screen: {}", SDL_GetError());
        SDL_GL_LoadLibrary(nullptr);  // for good, rather than once for every window
    }
    SDL_Window* window = SDL_CreateWindow("vesk", 0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                                          SDL_WINDOW_HIDDEN);
    if (!window) throw Error("cannot draw off screen: {}", SDL_GetError());
    return window;
}

Surface newSurface(int width, int height) {
    // The format has 32 bits but no alpha, so saved pictures are opaque. SDL_SoftStretchLinear
    // needs 32-bit surfaces of one format on both sides, which saveImage gets by making both here.
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    if (!surface) throw Error("cannot make a picture of {} x {}: {}", width, height, SDL_GetError());
    return surface;
}

bool writeImage(SDL_Surface& image, const std::filesystem::path& path) {
    constexpr int kJpegQuality = 90;
    std::error_code ignored;
    // A failure here is ignored, because saving into a folder that does not exist then fails and
    // is reported by saveImage. An ending other than .jpg or .jpeg, in either case, gives a PNG.
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::string ending = path.extension();
    const bool jpeg = SDL_strcasecmp(ending.c_str(), ".jpg") == 0 || SDL_strcasecmp(ending.c_str(), ".jpeg") == 0;
    return (jpeg ? IMG_SaveJPG(&image, path.c_str(), kJpegQuality) : IMG_SavePNG(&image, path.c_str())) == 0;
}

std::string typefaceIn(const std::string& assetFolder) {
    return assetFolder + "/font.ttf";
}

}  // namespace

// The window is attached at once, so handle() finds a renderer and does not open an off-screen
// window of the empty size passed on here.
SdlRenderer::SdlRenderer(SDL_Window* window, const std::string& assetFolder) : SdlRenderer(Size{}, assetFolder) {
    attach(window, true);
}

SdlRenderer::SdlRenderer(Size pixels, const std::string& assetFolder)
    : typeface_(typefaceIn(assetFolder)), offScreenSize_(pixels) {}

void SdlRenderer::checkTypeface(const std::string& assetFolder) {
    Typeface(typefaceIn(assetFolder)).open();
}

void SdlRenderer::attach(SDL_Window* window, bool waitsForDisplay) {
    keepPicturesOutOfTheHeap();
    // Batching is read when the renderer is created and the scale quality when each texture is, so
    // both hints are set before either exists.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) {
        // Copied first, as destroying the window may change SDL's error. The window belongs to
        // this class from the call on, so it is destroyed on failure too.
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window);
        throw Error("cannot draw: {}", reason);
    }
    // Runs when the last holder lets go, which may be a texture that outlives this object. The
    // renderer goes before the window it draws into.
    renderer_.reset(renderer, [window](SDL_Renderer* last) {
        SDL_DestroyRenderer(last);
        SDL_DestroyWindow(window);
    });
    SDL_RendererInfo info{};
    openGl_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
    if (!waitsForDisplay) return;
    // The context made with the renderer tells which display and drawable to copy to. If a
    // function or either value is missing, copyOut_ ends up null and frames are kept in a texture.
    const auto display = glFunction<void*()>("glXGetCurrentDisplay");
    const auto drawable = glFunction<unsigned long()>("glXGetCurrentDrawable");
    copyOut_ = display && drawable ? inPlaceCopier(openGl_) : nullptr;
    if (copyOut_) {
        display_ = display();
        drawable_ = drawable();
        if (!display_ || !drawable_) copyOut_ = nullptr;
    }
}

SDL_Renderer* SdlRenderer::handle() {
    if (!renderer_) attach(openOffScreenWindow(offScreenSize_), false);
    return renderer_.get();
}

// Asking for the size sets nothing up: before the first drawing call, or when SDL cannot tell, the
// answer is the size given to the constructor.
Size SdlRenderer::outputSize() const {
    int width = 0, height = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) return offScreenSize_;
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::shared_ptr<Texture> SdlRenderer::upload(SDL_Surface& surface, Alpha alpha) {
    SDL_Texture* texture = SDL_CreateTexture(handle(), kPixelFormat, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h);
    if (!texture) return nullptr;
    // The pixels are copied without conversion, so the surface must already be in kPixelFormat.
    SDL_UpdateTexture(texture, nullptr, surface.pixels, surface.pitch);
    const Size size{static_cast<float>(surface.w), static_cast<float>(surface.h)};
    return std::make_shared<SdlTexture>(renderer_, texture, size, alpha, ++texturesMade_);
}

std::shared_ptr<Texture> SdlRenderer::loadTexture(const std::string& path) {
    // Sets up the renderer first, because openGl_ is known only after that and decides below how
    // the alpha is stored.
    handle();
    const Surface file(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!file) return nullptr;
    const Surface image(SDL_ConvertSurfaceFormat(file.get(), kPixelFormat, 0), SDL_FreeSurface);
    if (!image) return nullptr;
    // The file's own format is asked, as the converted image has an alpha channel in any case. A
    // palette or a colour key may hide clear pixels, so only a file with neither, and with no
    // alpha mask, counts as opaque.
    if (!file->format->Amask && !file->format->palette && !SDL_HasColorKey(file.get()))
        return upload(*image, Alpha::None);
    if (!openGl_) return upload(*image, Alpha::Straight);

    // Filtering would otherwise mix the black of clear texels into every edge. Only OpenGL can blend the result.
    SDL_PremultiplyAlpha(image->w, image->h, kPixelFormat, image->pixels, image->pitch, kPixelFormat, image->pixels,
                         image->pitch);
    return upload(*image, Alpha::Premultiplied);
}

std::shared_ptr<Texture> SdlRenderer::renderText(std::string_view line, int pixelSize, int outline) {
    ++counts_.linesRasterised;
    const Surface image = typeface_.render(line, pixelSize, outline);
    return image ? upload(*image, Alpha::Straight) : nullptr;
}

void SdlRenderer::beginFrame() {
    if (drawingKept_) SDL_SetRenderTarget(handle(), nullptr);
    drawingKept_ = false;
    // In the back buffer this frame becomes the kept one. Otherwise it bypasses the kept texture,
    // which then lacks the latest picture, so the next kept frame must be drawn whole.
    keptIsWhole_ = keepsFramesInPlace();
    ++counts_.frames;
    clippedAway_ = false;
    SDL_RenderSetClipRect(handle(), nullptr);
    SDL_SetRenderDrawColor(handle(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(handle());
}

// True means that the last frame's pixels still stand and only what changed has to be drawn. False
// means that the target was cleared and the caller must draw everything, even if it asked to draw
// over the last frame.
bool SdlRenderer::beginKeptFrame(bool overLast) {
    SDL_Renderer* const renderer = handle();
    if (keepsFramesInPlace()) {
        if (!overLast || !keptIsWhole_) {
            beginFrame();
            return false;
        }
        ++counts_.frames;
        clippedAway_ = false;
        SDL_RenderSetClipRect(renderer, nullptr);
        return true;
    }
    const Size output = outputSize();
    int width = 0, height = 0;
    if (kept_) SDL_QueryTexture(kept_.get(), nullptr, nullptr, &width, &height);
    if (!kept_ || output != Size{static_cast<float>(width), static_cast<float>(height)}) {
        // The old texture must stop being the target before the assignment to kept_ destroys it.
        if (drawingKept_) SDL_SetRenderTarget(renderer, nullptr);
        drawingKept_ = keptIsWhole_ = false;
        kept_ = {SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, static_cast<int>(output.width),
                                   static_cast<int>(output.height)),
                 SDL_DestroyTexture};
        if (!kept_) {  // then every frame is drawn whole
            beginFrame();
            return false;
        }
        SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest);  // copied pixel for pixel, so filtering only costs
    }
    ++counts_.frames;
    clippedAway_ = false;
    if (!drawingKept_) SDL_SetRenderTarget(renderer, kept_.get());
    // Read before the next line sets keptIsWhole_. That flag is raised ahead of the drawing, so it
    // holds only if the caller draws a full frame after a false result.
    const bool drawsOver = overLast && keptIsWhole_;
    drawingKept_ = keptIsWhole_ = true;
    SDL_RenderSetClipRect(renderer, nullptr);
    if (!drawsOver) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
    }
    return drawsOver;
}

void SdlRenderer::setClip(const Rect& pixels) {
    clippedAway_ = pixels.empty();  // SDL would take an empty box for no clip at all
    const SDL_Rect box = toSdl(pixels);
    if (!clippedAway_) SDL_RenderSetClipRect(handle(), &box);
}

// Vertices come in fours, with the corners in order around each quad, since two triangles share
// the diagonal from the first to the third. A texture must be one made by this class, because it
// is cast without a check; null draws plain colours.
void SdlRenderer::drawQuads(const Texture* texture, std::span<const Vertex> vertices, Blend blend) {
    if (clippedAway_ || vertices.empty()) return;
    ++counts_.batches;
    const int indexCount = static_cast<int>(vertices.size() / 4 * 6);
    // The index list only grows and is used again by later batches. With 12 indices for two quads,
    // a batch of three needs 18, so first starts at 8 and 8, 9, 10, 8, 10, 11 are added.
    for (int first = static_cast<int>(indices_.size() / 6 * 4); std::ssize(indices_) < indexCount; first += 4) {
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    const auto* picture = static_cast<const SdlTexture*>(texture);
    const bool premultiplied = picture && picture->alpha == Alpha::Premultiplied;
    colors_.clear();
    for (const Vertex& vertex : vertices) colors_.push_back(premultiplied ? premultiply(vertex.color) : vertex.color);

    if (picture && picture->mayGetMipmaps && openGl_ && isShrunkFar(*picture, vertices.first(4))) {
        addMipmaps(picture->handle);
        // Cleared whether or not mipmaps could be made, so each texture is tried once.
        picture->mayGetMipmaps = false;
    }
    if (picture) {
        // When nothing can show through, plain copying gives the same pixels without the cost of
        // blending. One vertex with alpha 254 is enough to turn blending on.
        const bool covers = picture->alpha == Alpha::None && blend == Blend::Normal &&
                            std::ranges::all_of(colors_, [](Color color) { return color.a == SDL_ALPHA_OPAQUE; });
        SDL_SetTextureBlendMode(picture->handle, covers ? SDL_BLENDMODE_NONE : blendMode(blend, premultiplied));
    } else {
        SDL_SetRenderDrawBlendMode(handle(), blendMode(blend, false));
    }
    // Positions and uvs are read in place, a whole Vertex apart, while the colours come from their
    // own list. The count passed is indexCount, as indices_ may be longer from an earlier, larger
    // batch.
    SDL_RenderGeometryRaw(handle(), picture ? picture->handle : nullptr, &vertices[0].position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(Color), &vertices[0].uv.x,
                          sizeof(Vertex), static_cast<int>(vertices.size()), indices_.data(), indexCount, sizeof(int));
}

void SdlRenderer::copyOut(const Rect& pixels) {
    const Size output = outputSize();
    const Rect box = pixels.intersection({0, 0, output.width, output.height});
    if (box.empty()) return;
    // The copy counts its rows from the bottom. On an output 600 high, a box whose top() is 150
    // starts at row 450.
    copyOut_(display_, drawable_, static_cast<int>(box.x), static_cast<int>(output.height - box.top()),
             static_cast<int>(box.width), static_cast<int>(box.height));
}

void SdlRenderer::presentChanged(std::span<const Rect> boxes) {
    const Size output = outputSize();
    for (const Rect& box : boxes) {
        const Rect shown = box.intersection({0, 0, output.width, output.height});
        // Boxes are counted one by one, so pixels where two of them overlap count twice.
        counts_.pixelsShown += static_cast<long long>(shown.width) * static_cast<long long>(shown.height);
    }
    // A frame kept in a texture is shown whole, so there the boxes matter only for the count
    // above.
    if (!keepsFramesInPlace()) return showWhole();
    // SDL gathers drawing calls into batches, so they must reach the back buffer before parts of
    // it are copied out.
    SDL_RenderFlush(handle());
    for (const Rect& box : boxes) copyOut(box);
}

void SdlRenderer::present() {
    const Size output = outputSize();
    counts_.pixelsShown += static_cast<long long>(output.width) * static_cast<long long>(output.height);
    showWhole();
}

void SdlRenderer::showWhole() {
    if (keepsFramesInPlace()) {
        SDL_RenderFlush(handle());
        const Size output = outputSize();
        return copyOut({0, 0, output.width, output.height});
    }
    if (drawingKept_) {
        // Back on the window, the clip is lifted so that it cannot cut the copy. keptIsWhole_
        // stays as it is, which lets the next kept frame be drawn over this one although a swap
        // may lose the back buffer's contents.
        SDL_SetRenderTarget(handle(), nullptr);
        SDL_RenderSetClipRect(handle(), nullptr);
        SDL_RenderCopy(handle(), kept_.get(), nullptr, nullptr);
        drawingKept_ = false;
    }
    SDL_RenderPresent(handle());
}

void SdlRenderer::saveImage(const std::string& path, const Rect& pixels, float scale) {
    const SDL_Rect area = toSdl(pixels);
    Surface image = newSurface(area.w, area.h);
    // Reads the current target: the kept texture while a kept frame is being drawn, otherwise the
    // back buffer.
    bool saved = SDL_RenderReadPixels(handle(), &area, image->format->format, image->pixels, image->pitch) == 0;
    if (saved && scale != 1) {
        // Rounds to the nearest pixel but keeps at least one: at a scale of 0.1, 128 becomes 13,
        // and 3 becomes 1 rather than 0.
        const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
        Surface resized = newSurface(scaled(area.w), scaled(area.h));
        saved = SDL_SoftStretchLinear(image.get(), nullptr, resized.get(), nullptr) == 0;
        image = std::move(resized);
    }
    if (!saved || !writeImage(*image, path)) throw Error("cannot save {}: {}", path, SDL_GetError());
}

}  // namespace vesk
