// What the engine needs from the machine. The platform layer implements it with SDL; tests bring their own.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace vesk {

class Texture {
public:
    // The serial tells a texture from one that a renderer makes later at the same address.
    explicit Texture(std::uint64_t serial = 0) : serial_(serial) {}
    virtual ~Texture() = default;
    virtual Size pixelSize() const = 0;
    virtual bool isOpaque() const { return false; }  // every texel, also when it is filtered
    std::uint64_t serial() const { return serial_; }

private:
    std::uint64_t serial_;
};

// In pixels from the top-left corner of the output; `uv` runs from 0 to 1, also from the top left.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

enum class Blend { Normal, Add };

class Renderer {
public:
    virtual ~Renderer() = default;

    // Measuring works without a window, so that a client that never draws never opens one.
    virtual Size outputSize() const = 0;            // pixels
    virtual float advance(char32_t character) = 0;  // as a share of the font size

    // Null when the file cannot be decoded.
    virtual std::shared_ptr<Texture> loadTexture(const std::string& path) = 0;
    // One line in white. With an outline it gives the widened shape, `outline` pixels larger on each side.
    virtual std::shared_ptr<Texture> renderText(std::string_view line, int pixelSize, int outline) = 0;

    virtual void beginFrame() = 0;  // clears to black, without a clip
    // Starts a frame drawn into a copy of the output that outlives it, and that `present` shows. With `overLast` it
    // holds what the last frame drew there, so that only what changed need be drawn again. It is cleared instead, and
    // the answer is false, without `overLast`, or when there is no such frame: it was drawn another way, or at another
    // size.
    virtual bool beginKeptFrame(bool overLast) {
        (void)overLast;
        beginFrame();
        return false;
    }
    // In whole pixels, with (x, y) the top-left corner.
    virtual void setClip(const Rect& pixels) = 0;
    // Four vertices a quad, in order round it. A null texture draws plain colour.
    virtual void drawQuads(const Texture* texture, std::span<const Vertex> vertices, Blend blend) = 0;
    virtual void present() = 0;
    // Shows the frame where these boxes hold what it changed; elsewhere the output still shows the last frame.
    virtual void presentChanged(std::span<const Rect> boxes) {
        (void)boxes;
        present();
    }
    // Saves that area of what was drawn since `beginFrame`, scaled; PNG or JPEG by the ending. Throws on failure.
    virtual void saveImage(const std::string& path, const Rect& pixels, float scale) = 0;
};

// Sounds are named as assets are. Without a device every call does nothing.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffects() = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

// Switches the system's text input and its IME on and off for the focused edit box.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    virtual void startTextInput(const Rect& boxPixels) = 0;
    virtual void stopTextInput() = 0;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Return, Escape };

}  // namespace vesk
