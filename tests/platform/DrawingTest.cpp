/*
 * Checks drawing, window input and sound against the real SDL libraries. Drawing tests paint into
 * a small output, save it as a picture and read the pixels back. Window tests push SDL events into
 * the queue and pump them into a scene. Audio tests ask the mixer how many channels play or are
 * paused. Hints that choose a driver come before the object that starts SDL, since a driver is
 * picked at that start.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "base/Error.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/FramePainter.h"
#include "platform/SdlAudio.h"
#include "platform/Window.h"

namespace vesk {
namespace {

// The renderer has this same size, so one unit of a quad is one pixel of the saved picture.
constexpr Rect kOutput{0, 0, 64, 64};

class Drawing : public testing::Test {
protected:
    void fill(const Rect& box, Color color, const Texture* texture = nullptr, Blend blend = Blend::Normal) {
        std::vector<Vertex> quad;
        // The corners go round the box, not row by row, and the texture is stretched over the
        // whole of it.
        for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            quad.push_back({{box.x + uv.x * box.width, box.y + uv.y * box.height}, color, uv});
        }
        renderer_.drawQuads(texture, quad, blend);
    }

    // Each column gets the colour that the function gives, as 0xAARRGGBB.
    std::shared_ptr<Texture> columns(int side, Uint32 (*colorAt)(int x)) {
        const Surface image(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888),
                            SDL_FreeSurface);
        for (SDL_Rect column{0, 0, 1, side}; column.x < side; ++column.x) {
            // The surface is ARGB8888, so the number is the pixel as it stands and needs no
            // mapping.
            SDL_FillRect(image.get(), &column, colorAt(column.x));
        }
        IMG_SavePNG(image.get(), file_.c_str());
        // The picture goes through a file because textures are loaded by path. The same file is
        // written again by the next call and by redAt.
        return renderer_.loadTexture(file_);
    }

    int redAt(int x, int y) {
        renderer_.saveImage(file_, kOutput, 1);
        const Surface saved(IMG_Load(file_.c_str()), SDL_FreeSurface);
        // Rows are stepped by pitch, as they may be padded. The first byte of a pixel is its red.
        return static_cast<Uint8*>(saved->pixels)[y * saved->pitch + x * saved->format->BytesPerPixel];
    }

    TemporaryFolder folder_;
    // Built from the folder's path, so it must stay declared after the folder.
    std::string file_ = folder_.path() + "/picture.png";
    SdlRenderer renderer_{Size{kOutput.width, kOutput.height}, assetFolder()};
};

TEST_F(Drawing, ClipsAndBlends) {
    const auto grey = columns(4, [](int) { return 0xFF646464; });
    renderer_.beginFrame();
    renderer_.setClip({0, 0, 64, 32});
    fill(kOutput, {100, 0, 0});
    fill({0, 0, 16, 64}, {255, 255, 255, 128}, grey.get(), Blend::Add);
    fill({16, 0, 16, 64}, {0, 255, 255, 128}, grey.get());
    // An empty clip lets nothing through. If it meant no clip, the white fill would turn all the
    // pixels read below to 255.
    renderer_.setClip({});
    fill(kOutput, kWhite);

    // The ground is 100. Adding white times grey 100 at half strength gives 100 + 50, while a
    // colour without red laid over it at half strength leaves 50.
    EXPECT_NEAR(redAt(8, 8), 150, 2);
    EXPECT_NEAR(redAt(24, 8), 50, 2);
    EXPECT_EQ(redAt(40, 8), 100);
    // Below the clip of 32 rows, where the red ground was never drawn.
    EXPECT_EQ(redAt(40, 40), 0);
}

TEST_F(Drawing, ShrunkArtIsAveragedAndItsEdgesDoNotDarken) {
    // One column in four is white. Drawn at an eighth of the size, each pixel covers eight
    // columns, two of them white, so the average is 255 / 4, about 64.
    const auto stripes = columns(256, [](int x) { return x % 4 == 0 ? 0xFFFFFFFF : 0xFF000000; });
    // The clear half is black underneath. Blending it in by colour alone would give about 191 at
    // the seam over white; weighted by its opacity it must stay white.
    const auto halfClear = columns(2, [](int x) { return x == 0 ? 0xFFFFFFFF : 0; });
    renderer_.beginFrame();
    fill({0, 0, 32, 32}, kWhite, stripes.get());
    fill({0, 32, 64, 32}, kWhite);
    fill({0, 32, 64, 32}, kWhite, halfClear.get());

    EXPECT_NEAR(redAt(10, 10), 64, 8);
    EXPECT_GE(redAt(32, 48), 253);
}

// Drawing only what changed, into the frame kept from the last, gives the very pixels of a frame drawn whole.
TEST_F(Drawing, AFrameDrawnOverTheKeptOneEqualsOneDrawnWhole) {
    // The brightest channel reaches 0x40 + 15 * 10 = 214, so no column carries over into the next
    // channel.
    columns(16, [](int x) { return 0xFF203040 + static_cast<Uint32>(x) * 0x0A0A0A; });
    const std::string groundFile = folder_.path() + "/ground.png";
    // Moved aside because every saved frame overwrites file_, and the second renderer has yet to
    // load the ground.
    std::filesystem::rename(file_, groundFile);
    const auto quadOf = [](const Texture* texture, const Rect& box, Color color, Blend blend) {
        const auto corner = [&](float u, float v) {
            return Vertex{{box.x + u * box.width, box.y + v * box.height}, color, {u, v}};
        };
        return DrawnQuad{texture,
                         texture ? texture->serial() : 0,
                         blend,
                         kOutput,
                         {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}};
    };
    const auto frame = [&](FramePainter& painter, SdlRenderer& renderer, const Texture* ground, float x) {
        // The painter hands out the list to fill and then decides by itself what to repaint.
        std::vector<DrawnQuad>& quads = painter.nextFrame();
        quads.push_back(quadOf(ground, kOutput, kWhite, Blend::Normal));
        quads.push_back(quadOf(nullptr, {40, 40, 20, 20}, {0, 200, 0, 128}, Blend::Add));
        // Only this quad moves between frames. Its edges fall between pixels, so a repainted area
        // that was rounded too small would show in the comparison.
        quads.push_back(quadOf(ground, {x, 10.5f, 9, 7}, {255, 80, 80, 200}, Blend::Normal));
        painter.paint(renderer, kOutput);
        renderer.saveImage(file_, kOutput, 1);
        const Surface saved(IMG_Load(file_.c_str()), SDL_FreeSurface);
        const auto* bytes = static_cast<const Uint8*>(saved->pixels);
        return std::vector<Uint8>(bytes, bytes + saved->h * saved->pitch);
    };

    FramePainter painter;
    const auto mine = renderer_.loadTexture(groundFile);
    // The first frame only gives the painter something to keep; the second one is measured.
    frame(painter, renderer_, mine.get(), 5);
    renderer_.present();
    const long batchesBefore = renderer_.counts().batches;
    const std::vector<Uint8> kept = frame(painter, renderer_, mine.get(), 8.25f);
    // The moving quad stays between 5 and 17.25 across, and the green square begins at 40.
    // Repainting everything would take three batches, since the blend changes twice.
    EXPECT_LT(renderer_.counts().batches - batchesBefore, 3) << "the green square lies outside what changed";

    // A new renderer and a new painter have no frame to build on, so this one is drawn in full.
    SdlRenderer other{Size{kOutput.width, kOutput.height}, assetFolder()};
    FramePainter whole;
    const auto theirs = other.loadTexture(groundFile);
    EXPECT_EQ(kept, frame(whole, other, theirs.get(), 8.25f));
}

TEST_F(Drawing, TextIsAsWideAsItsAdvances) {
    constexpr int kSize = 21, kOutline = 2;
    float measured = 0;
    // Characters are taken as whole code points, since the Chinese ones are several bytes long in
    // UTF-8.
    for (const char32_t character : std::u32string_view(U"等级 Lv.1234567890"))
        measured += renderer_.advance(character);
    const Size plain = renderer_.renderText("等级 Lv.1234567890", kSize, 0)->pixelSize();
    const Size outlined = renderer_.renderText("等级 Lv.1234567890", kSize, kOutline)->pixelSize();
    // Advances are given for a size of 1 and scaled here. The slack is for rounding to whole
    // pixels.
    EXPECT_NEAR(plain.width, measured * kSize, 1.5);
    EXPECT_EQ(outlined, (Size{plain.width + 2 * kOutline, plain.height + 2 * kOutline}));
}

TEST_F(Drawing, BadFilesAreReported) {
    writeFileAtomically(file_, "no picture");
    EXPECT_EQ(renderer_.loadTexture(file_), nullptr);
    renderer_.beginFrame();
    // The path runs through a file as if it were a folder, so it cannot be written.
    EXPECT_THROW(renderer_.saveImage(file_ + "/inside-a-file.png", kOutput, 1), Error);
    // The folder holds no typeface, so no character can be measured.
    EXPECT_THROW(SdlRenderer(Size{}, folder_.path()).advance(U'侠'), Error);
}

// A window of 640 x 960 pixels, two to a point, that gets its events from the test.
class WindowInput : public testing::Test {
protected:
    // Needs no display. The override priority wins over a driver set in the environment.
    static void SetUpTestSuite() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }

    WindowInput() {
        director_.replaceScene(std::make_unique<Node>());
        // The tests use runningScene() straight away, so one step of zero length is run here after
        // the scene is handed over.
        director_.advance(0);
    }

    bool send(SDL_Event event) {
        SDL_PushEvent(&event);
        // The result is false once the window is asked to close.
        return window_.pump(director_);
    }
    void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            send({.button = {.type = type, .button = button, .x = x, .y = y}});
        }
    }
    void key(SDL_Keycode code, Uint16 modifiers = 0) {
        send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}});
    }

    Window window_{640, 960, assetFolder()};
    // Takes the renderer and the window from window_, which therefore has to be declared first.
    Director director_{{assetFolder(), window_.renderer(), &window_}};
};

TEST_F(WindowInput, TheLeftButtonTouchesInDesignPoints) {
    int taps = 0;
    director_.runningScene()->add<Button>().onTap([&] { ++taps; }).setSize({20, 20}).setPosition(50, 400);
    click(100, 160, SDL_BUTTON_RIGHT);
    // The window counts pixels from the top, the scene points from the bottom. Pixel row 160 is
    // 480 - 80 = 400 points up, where the button is; row 800 is only 80 up and would hit it if the
    // flip were missing.
    click(100, 800);
    EXPECT_EQ(taps, 0);
    click(100, 160);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(send({.type = SDL_QUIT}));
}

TEST_F(WindowInput, TypesComposesAndPastes) {
    EditBox& box = director_.runningScene()->add<EditBox>();
    box.setSize({100, 20}).setPosition(160, 240);
    click(320, 480);
    EXPECT_TRUE(SDL_IsTextInputActive());

    send({.text = {.type = SDL_TEXTINPUT, .text = "ab"}});
    // Text still being composed is not part of the box's text until it is committed.
    send({.edit = {.type = SDL_TEXTEDITING, .text = "xia"}});
    key(SDLK_BACKSPACE);  // belongs to the IME
    EXPECT_EQ(box.text(), "ab");
    send({.text = {.type = SDL_TEXTINPUT, .text = "侠客"}});
    // The composition has ended with the commit, so this one deletes: the whole of 客, not one of
    // its bytes.
    key(SDLK_BACKSPACE);
    SDL_SetClipboardText("行");
    key(SDLK_v, KMOD_LCTRL);
    key(SDLK_RETURN);
    EXPECT_EQ(box.text(), "ab侠行");
    // Return has ended the typing.
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST(WindowSize, ALargerWindowThanTheDisplayIsFittedInItsShapeAndAnotherKeptExactly) {
    constexpr WindowSize kDisplay{720, 1200};
    // The tighter side sets the scale for both. 721 wide needs 720 / 721, which takes 1200 to
    // 1198.3; 5000 high needs 0.24, which takes 100 to 24.
    const std::pair<WindowSize, WindowSize> cases[] = {
        {{8192, 8192}, {720, 720}}, {{720, 1200}, {720, 1200}}, {{640, 960}, {640, 960}},
        {{721, 1200}, {720, 1198}}, {{1440, 100}, {720, 50}},   {{100, 5000}, {24, 1200}},
    };
    for (const auto& [wanted, fitted] : cases) {
        const WindowSize got = fitToDisplay(wanted, kDisplay);
        EXPECT_EQ(got, fitted) << wanted.width << "x" << wanted.height << " gave " << got.width << "x" << got.height;
    }
}

TEST(Audio, WithoutADeviceOrAFileItStaysSilent) {
    for (const char* driver : {"no such driver", "dummy"}) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        SdlAudio audio;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, std::string_view(driver) == "dummy");
        // Nothing is compared here: the calls have to return without throwing, with a device or
        // without, for a file that exists and for one that does not.
        for (const std::string& path : {assetFolder() + "/sound/button_01.ogg", std::string("/missing.ogg")}) {
            audio.playEffect(path, false);
            audio.playMusic(path, true);
        }
    }
}

TEST(Audio, PausesEverythingAndReachesSingleEffects) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SdlAudio audio;
    const std::string tap = assetFolder() + "/sound/button_01.ogg", close = assetFolder() + "/sound/guanbi.ogg";
    for (const std::string& path : {tap, tap, close}) audio.playEffect(path, true);
    audio.pauseEffects();
    audio.resumeEffect(close);
    // With -1 the mixer counts over all its channels: three were paused and one was resumed.
    EXPECT_EQ(Mix_Paused(-1), 2);
    audio.resumeEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
    audio.stopEffect(tap);
    // Stopping by path ends both copies of the tap and leaves the other sound.
    EXPECT_EQ(Mix_Playing(-1), 1);

    audio.playMusic(tap, true);
    audio.pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    // Starting music also lifts the pause, even for the same file.
    audio.playMusic(tap, true);
    EXPECT_FALSE(Mix_PausedMusic());
}

}  // namespace
}  // namespace vesk
