/*
 * Checks that drawing only the changed parts of a frame gives the same picture as drawing all of
 * it, and that it saves work. The tests paint into arrays of pixels through a software renderer
 * that has a screen and a kept frame. Lists of boxes become quads, a painter compares them with
 * those of the frame before and chooses how to draw, and the renderer counts the pixels written
 * and the ways of presenting. The last test goes through a whole director in place of a bare
 * painter.
 */
#include <gmock/gmock.h>

#include <array>

#include "base/Random.h"
#include "engine/Director.h"
#include "engine/FramePainter.h"
#include "engine/Node.h"

namespace vesk {
namespace {

constexpr int kWidth = 64, kHeight = 48;
constexpr Rect kOutput{0, 0, kWidth, kHeight};

// A texture of one colour. Changing colour and serial together stands for a new texture made at the same address.
struct PlainTexture : Texture {
    explicit PlainTexture(Color color, std::uint64_t serial) : Texture(serial), color(color) {}
    Size pixelSize() const override { return {1, 1}; }
    // Follows the alpha of the colour, so a painter may rely on an opaque texture hiding what lies
    // under it only when that is so here.
    bool isOpaque() const override { return color.a == 255; }
    Color color;
};

using Picture = std::array<Color, kWidth * kHeight>;

// Fills each pixel whose centre lies in a quad's bounds, as a graphics card would for these upright quads.
class PixelRenderer : public Renderer {
public:
    Size outputSize() const override { return {kWidth, kHeight}; }
    float advance(char32_t) override { return 1; }
    std::shared_ptr<Texture> loadTexture(const std::string&) override { return nullptr; }
    std::shared_ptr<Texture> renderText(std::string_view, int, int) override { return nullptr; }

    // A straight frame goes to the screen and bypasses the kept one, which then no longer holds
    // the latest frame. Clearing the flag forces the next kept frame to start afresh.
    void beginFrame() override {
        ++straightFrames;
        target_ = &screen_;
        keptIsWhole_ = false;
        target_->fill(kBlack);
    }
    bool beginKeptFrame(bool overLast) override {
        target_ = &kept_;
        // Must be read before the flag is set on the next line. The result tells the painter
        // whether the old pixels are still there; on false the frame has been cleared to black and
        // everything has to be drawn.
        const bool drawsOver = overLast && keptIsWhole_;
        keptIsWhole_ = true;
        if (!drawsOver) target_->fill(kBlack);
        return drawsOver;
    }
    void setClip(const Rect& pixels) override { clip_ = pixels; }
    void drawQuads(const Texture* texture, std::span<const Vertex> vertices, Blend blend) override {
        for (std::size_t first = 0; first < vertices.size(); first += 4) {
            // The first corner's colour serves for the whole quad, which is enough because quadOf
            // gives all four corners the same one.
            Color color = vertices[first].color;
            if (texture) color = tinted(static_cast<const PlainTexture*>(texture)->color, color);
            // The pixels whose centres lie inside both the quad and the clip.
            const Rect box = boundsOf(vertices.subspan(first, 4)).intersection(clip_).intersection(kOutput);
            for (int y = firstCentre(box.y); y + 0.5f < box.top(); ++y) {
                for (int x = firstCentre(box.x); x + 0.5f < box.right(); ++x) {
                    mix((*target_)[y * kWidth + x], color, blend);
                    ++pixelsWritten;
                }
            }
        }
    }
    void present() override {
        ++wholePresents;
        // A kept frame is copied to the screen in full; a straight one is there already.
        if (target_ == &kept_) screen_ = kept_;
        target_ = &screen_;
    }
    // Shows only these boxes of the kept frame: the rest of the screen keeps what it showed.
    void presentChanged(std::span<const Rect> boxes) override {
        // After a straight frame there is nothing to copy box by box, so this counts as a whole
        // present and leaves presentedBoxes as it was.
        if (target_ != &kept_) return present();
        presentedBoxes.assign(boxes.begin(), boxes.end());
        for (const Rect& changed : boxes) {
            const Rect box = changed.intersection(kOutput);
            for (int y = firstCentre(box.y); y + 0.5f < box.top(); ++y) {
                for (int x = firstCentre(box.x); x + 0.5f < box.right(); ++x)
                    screen_[y * kWidth + x] = kept_[y * kWidth + x];
            }
        }
        target_ = &screen_;
    }
    void saveImage(const std::string&, const Rect&, float) override {}

    const Picture& screen() const { return screen_; }
    // Counts blended pixels only, not those cleared or copied to the screen.
    long pixelsWritten = 0;
    int straightFrames = 0;  // drawn whole, without keeping them
    int wholePresents = 0;
    std::vector<Rect> presentedBoxes;

private:
    // The first pixel whose centre is at or past the edge: for 2.3, ceil(1.8) = 2, with its centre
    // at 2.5. The loops stop before a centre that lies on the far edge, so two boxes that meet at
    // 2.5 do not both fill that pixel.
    static int firstCentre(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }
    static Color tinted(Color one, Color two) {
        // Dividing by 255 makes white neutral: 200 * 255 / 255 stays 200.
        const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
        return {times(one.r, two.r), times(one.g, two.g), times(one.b, two.b), times(one.a, two.a)};
    }
    // With 200 at alpha 128 over 30, Normal gives (200 * 128 + 30 * 127) / 255 = 115, and Add
    // gives 30 + 100 = 130. Add can pass 255 and is capped there. The pixel itself stays opaque.
    static void mix(Color& pixel, Color color, Blend blend) {
        const auto over = [&](std::uint8_t under, std::uint8_t above) {
            const int mixed =
                blend == Blend::Add ? under + above * color.a / 255 : (above * color.a + under * (255 - color.a)) / 255;
            return static_cast<std::uint8_t>(std::min(mixed, 255));
        };
        pixel = {over(pixel.r, color.r), over(pixel.g, color.g), over(pixel.b, color.b), 255};
    }

    Picture screen_{}, kept_{};
    Picture* target_ = &screen_;
    Rect clip_ = kOutput;
    // True while kept_ holds the complete latest frame, so that a new one may be drawn over it.
    bool keptIsWhole_ = false;
};

// A scene of boxes that a test moves about.
struct Box {
    Rect at;
    Color color;
    Blend blend = Blend::Normal;
    Rect clip = kOutput;
    // Not owned: the texture has to outlive the box and stay at its address.
    const PlainTexture* texture = nullptr;
};

// Carries the texture's serial beside its pointer, since the address alone does not tell a
// replaced texture from the old one. The corners go round the box, not row by row.
DrawnQuad quadOf(const Box& box) {
    const auto corner = [&](float x, float y) { return Vertex{{x, y}, box.color, {}}; };
    return {box.texture,
            box.texture ? box.texture->serial() : 0,
            box.blend,
            box.clip,
            {corner(box.at.x, box.at.y), corner(box.at.right(), box.at.y), corner(box.at.right(), box.at.top()),
             corner(box.at.x, box.at.top())}};
}

Picture paint(FramePainter& painter, PixelRenderer& renderer, const std::vector<Box>& boxes) {
    std::vector<DrawnQuad>& quads = painter.nextFrame();
    for (const Box& box : boxes) quads.push_back(quadOf(box));
    painter.paint(renderer, kOutput);
    // Presents the whole frame, so the result shows everything the painter kept, including faults
    // outside the boxes it redrew.
    renderer.present();
    return renderer.screen();
}

Box randomBox(Random& random, const std::array<PlainTexture, 2>& textures) {
    // Boxes may hang over the edges of the output. The values in braces are drawn from left to
    // right, so a seed gives the same boxes each time.
    Box box{{random.real(-8, kWidth), random.real(-8, kHeight), random.real(1, 8), random.real(1, 8)},
            {static_cast<std::uint8_t>(random.between(0, 255)), static_cast<std::uint8_t>(random.between(0, 255)),
             static_cast<std::uint8_t>(random.between(0, 255)), static_cast<std::uint8_t>(random.between(40, 255))}};
    if (random.chance(0.2)) box.blend = Blend::Add;
    if (random.chance(0.2)) box.clip = {8, 6, 24, 20};
    if (random.chance(0.3)) box.texture = &random.pick(textures);
    return box;
}

// Whatever changes from one frame to the next, the screen shows what drawing the whole frame afresh would show.
TEST(Painting, AFrameDrawnOverTheLastEqualsOneDrawnWhole) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        Random random(seed);
        std::array<PlainTexture, 2> textures{PlainTexture({200, 40, 40}, 1), PlainTexture({40, 200, 90}, 2)};
        // 1 and 2 are taken by the two textures; each replacement gets the next number.
        std::uint64_t serials = 2;
        // An opaque backdrop, as every screen has, or one that lets the black through.
        const PlainTexture backdrop({30, 30, 60, static_cast<std::uint8_t>(seed <= 2 ? 255 : 120)}, 100);
        std::vector<Box> boxes{{kOutput, kWhite, Blend::Normal, kOutput, &backdrop}};
        for (int count = 0; count < 12; ++count) boxes.push_back(randomBox(random, textures));

        // These two live through all 300 frames and so can draw over earlier ones. The pair made
        // inside the loop is new each time, has nothing to build on and gives the picture to
        // compare with.
        FramePainter painter;
        PixelRenderer renderer;
        for (int frame = 0; frame < 300; ++frame) {
            // Starts at 1, because the backdrop must stay at the bottom of the list; only its
            // alpha changes, in case 7.
            Box& some = boxes[random.between(1, static_cast<int>(boxes.size()) - 1)];
            switch (random.between(0, 8)) {
                case 0: some.at.x += random.real(-3, 3); break;
                case 1: some.color.a = static_cast<std::uint8_t>(random.between(0, 255)); break;
                case 2: std::swap(some, boxes[random.between(1, static_cast<int>(boxes.size()) - 1)]); break;
                case 3: boxes.push_back(randomBox(random, textures)); break;
                case 4:
                    // Leaves at least one box besides the backdrop, so the range from 1 to size -
                    // 1 is never empty.
                    if (boxes.size() > 2) boxes.erase(boxes.begin() + random.between(1, std::ssize(boxes) - 1));
                    break;
                case 5: some.clip = random.chance(0.5) ? kOutput : Rect{4, 4, 30, 16}; break;
                case 6:
                    // Assigned in place, so boxes that point at this texture stay valid and now
                    // show a new colour under a new serial.
                    textures[random.between(0, 1)] = PlainTexture(randomBox(random, textures).color, ++serials);
                    break;
                case 7: boxes[0].color.a = boxes[0].color.a == 255 ? 180 : 255; break;  // the backdrop fades
                default: break;  // a frame in which nothing changes
            }
            FramePainter whole;
            PixelRenderer fresh;
            ASSERT_EQ(paint(painter, renderer, boxes), paint(whole, fresh, boxes))
                << "seed " << seed << ", frame " << frame;
        }
    }
}

TEST(Painting, OnlyWhatChangedIsDrawnAgain) {
    FramePainter painter;
    PixelRenderer renderer;
    std::vector<Box> boxes{{kOutput, {30, 30, 60}}, {{30, 20, 10, 10}, {200, 0, 0, 128}}, {{2, 2, 4, 4}, kWhite}};
    paint(painter, renderer, boxes);
    paint(painter, renderer, boxes);
    boxes[2].at.x += 1;
    // Counting starts after two equal frames. The 4 by 4 box moved by one pixel touches 5 * 4 = 20
    // pixels, far below the limit of 64 * 48 / 8 = 384.
    renderer.pixelsWritten = 0;
    paint(painter, renderer, boxes);
    EXPECT_GT(renderer.pixelsWritten, 0);
    EXPECT_LT(renderer.pixelsWritten, kWidth * kHeight / 8);

    // Frames that change all over are drawn whole, straight to the output.
    for (int frame = 0; frame < 3; ++frame) {
        // The backdrop's green goes from 30 to 0, 50 and 100, and as it fills the output, every
        // pixel is touched each time.
        for (Box& box : boxes) box.color.g = static_cast<std::uint8_t>(frame * 50);
        paint(painter, renderer, boxes);
    }
    // The count runs from the renderer's start, so this also shows that none of the calm frames
    // above was drawn straight.
    EXPECT_EQ(renderer.straightFrames, 2);  // the first of them is kept, in case the next is calm
    FramePainter whole;
    PixelRenderer fresh;
    EXPECT_EQ(renderer.screen(), paint(whole, fresh, boxes));
}

// A frame like the last is not shown at all; the next change is shown where it lies, and the screen is then right.
TEST(Painting, AFrameThatChangesNothingIsNotShown) {
    PixelRenderer renderer;
    Director director({testing::TempDir() + "vesk-painting-assets", renderer});
    auto scene = std::make_unique<Node>();
    scene->add<ColorLayer>(Color{30, 30, 60});
    Node& mover = scene->add<ColorLayer>(Color{200, 0, 0}, Size{40, 40});
    mover.setPosition(100, 100);
    director.replaceScene(std::move(scene));
    director.advance(0);
    const Viewport viewport(director.designSize(), renderer.outputSize());
    // Reads the screen at the middle of a box, turned from scene units into pixels, to stay clear
    // of edges that may fall between pixels.
    const auto colorAt = [&](const Rect& box) {
        const Vec2 centre = viewport.toPixel({box.x + box.width / 2, box.y + box.height / 2});
        return renderer.screen()[static_cast<int>(centre.y) * kWidth + static_cast<int>(centre.x)];
    };
    // Taken before the move, to check later that the place left behind shows the backdrop again.
    const Rect before = mover.worldBox();

    director.draw();
    EXPECT_EQ(renderer.wholePresents, 1);
    const Picture first = renderer.screen();
    // Three draws without a change: the number of whole presents stays at 1 and no boxes are
    // presented either.
    for (int frame = 0; frame < 3; ++frame) director.draw();
    EXPECT_EQ(renderer.wholePresents, 1);
    EXPECT_THAT(renderer.presentedBoxes, testing::IsEmpty());
    EXPECT_EQ(renderer.screen(), first);

    mover.setPosition(200, 200);
    director.draw();
    EXPECT_EQ(renderer.wholePresents, 1);
    ASSERT_THAT(renderer.presentedBoxes, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(colorAt(mover.worldBox()), (Color{200, 0, 0, 255}));
    EXPECT_EQ(colorAt(before), (Color{30, 30, 60, 255}));
    // Boxes that overlap are counted twice here, so the sum is at least the area shown.
    float shown = 0;
    for (const Rect& box : renderer.presentedBoxes) shown += box.width * box.height;
    EXPECT_LT(shown, kWidth * kHeight / 2);

    // A frame that was only saved as a picture is shown with the next, though that one changes nothing.
    mover.setPosition(100, 300);
    director.saveImage("picture.png", 1);
    director.draw();
    // The count goes from 1 to 2: the move reached only the saved picture, so this draw has to
    // bring the frame to the screen whole.
    EXPECT_EQ(renderer.wholePresents, 2);
    EXPECT_EQ(colorAt(mover.worldBox()), (Color{200, 0, 0, 255}));
}

}  // namespace
}  // namespace vesk
