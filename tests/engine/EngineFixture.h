// A director with a running scene and a renderer that only takes notes.
#pragma once

#include <gmock/gmock.h>

#include "engine/Director.h"
#include "engine/Layout.h"
#include "engine/LayoutLibrary.h"
#include "engine/TouchDispatcher.h"

namespace vesk {

// Stands in for a graphics card: textures are blanks of 10 by 10 pixels, nothing is drawn, and
// tests read back the vertices and the number of texts rendered.
class NotingRenderer : public Renderer {
public:
    struct BlankTexture : Texture {
        Size pixelSize() const override { return {10, 10}; }
    };

    Size output{640, 960};
    int textsRendered = 0;
    std::vector<Vertex> vertices;

    Size outputSize() const override { return output; }
    // Widths are in parts of the font size: two Chinese characters at size 20 measure 40, an ASCII
    // character half as much as a Chinese one.
    float advance(char32_t character) override { return character < 128 ? 0.5f : 1; }
    std::shared_ptr<Texture> loadTexture(const std::string&) override { return std::make_shared<BlankTexture>(); }
    std::shared_ptr<Texture> renderText(std::string_view, int, int) override {
        ++textsRendered;
        return std::make_shared<BlankTexture>();
    }
    // Leaves only the latest frame's vertices to look at, four for each quad.
    void beginFrame() override { vertices.clear(); }
    void setClip(const Rect&) override {}
    void drawQuads(const Texture*, std::span<const Vertex> quads, Blend) override {
        vertices.insert(vertices.end(), quads.begin(), quads.end());
    }
    void present() override {}
    void saveImage(const std::string&, const Rect&, float) override {}
};

class EngineFixture : public testing::Test {
protected:
    EngineFixture() {
        // Set before the first frame, so that errors from it are noted too.
        engine.onError = [this](const std::string& message) { errors.push_back(message); };
        engine.replaceScene(std::make_unique<Node>());
        frames(1);
    }
    // An error nobody expected fails the test; one that provokes errors must take them out of the
    // list before it ends.
    ~EngineFixture() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    Node& scene() { return *engine.runningScene(); }

    void frames(int count) {
        while (count-- > 0) engine.advance(1.0 / 60);
    }

    void tap(Vec2 point) {
        engine.touches().down(point);
        engine.touches().up(point);
    }

    // Ten even steps, a frame each; a slow drag then rests before it lets go.
    void drag(Vec2 from, Vec2 to, bool slow = true) {
        engine.touches().down(from);
        for (int step = 1; step <= 10; ++step) {
            engine.touches().move(mix(from, to, step / 10.f));
            frames(1);
        }
        // Twenty frames are a third of a second at rest.
        if (slow) frames(20);
        engine.touches().up(to);
    }

    Callback note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    Button& addButton(Node& parent, const std::string& name, Vec2 position) {
        Button& button = parent.add<Button>().onTap(note(name));
        button.setSize({40, 40}).setPosition(position);
        return button;
    }

    Layout& addLayout(const std::string& xml) {
        // Each call defines "sample" anew, so one test can try many layouts.
        engine.layouts().define("sample", xml);
        return scene().add<Layout>("sample");
    }

    // Declared before the engine, which is built on it and is destroyed first.
    NotingRenderer renderer;
    Director engine{{testing::TempDir() + "vesk-engine-assets", renderer}};
    std::vector<std::string> events, errors;
};

}  // namespace vesk
