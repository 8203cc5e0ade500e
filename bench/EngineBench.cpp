// What a frame costs, drawn off screen with real art and the real typeface.
#include <SDL_image.h>
#include <fmt/core.h>

#include "Drawing.h"
#include "base/Files.h"
#include "base/Random.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "platform/Window.h"

namespace vesk {
namespace {

// The window's 640 by 1136 pixels are 320 by 568 points, the area over which crowd() scatters its
// nodes.
constexpr int kPixelsPerPoint = 2;
constexpr int kSprites = 500, kLabels = 100, kFontSize = 10;
constexpr double kFrame = 1.0 / 60;
constexpr const char* kPictures[] = {"90001_head", "90002_head", "90003_head", "90004_head", "ui_3/Icon_HeadBoxBg_03"};

Window openWindow() {
    // Has to come before the window is made, since SDL picks its video driver when video starts.
    // The override priority beats an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return Window(kWindowWidth, kWindowHeight, assetFolder());
}

struct Stage {
    Stage() {
        director.replaceScene(std::make_unique<Node>());
        // Runs the director once without moving time, before anyone asks for the running scene.
        director.advance(0);
    }

    Node& scene() { return *director.runningScene(); }

    // No two neighbours show the same picture, so nothing can be batched.
    void crowd() {
        Random random;
        const auto somewhere = [&] { return Vec2{random.real(0, 320), random.real(0, 568)}; };
        // Going round the five pictures, sprites 0 and 5 share one but 0 and 1 never do.
        for (int i = 0; i < kSprites; ++i)
            scene().add<Sprite>(kPictures[i % std::size(kPictures)]).setPosition(somewhere());
        // The number makes each label's text different, so no two can share a rasterised line.
        for (int i = 0; i < kLabels; ++i)
            scene().add<Label>(fmt::format("镖师 {} 级", i), kFontSize).setPosition(somewhere());
        // These two frames are drawn before any measuring, which keeps first-time work such as
        // rasterising out of the loops.
        frame();
        frame();
    }

    void frame() {
        director.advance(kFrame);
        window.draw(director);
        finishDrawing(window.renderer().handle());
    }

    // Declared before the director, which draws with its renderer and so must be destroyed first.
    Window window = openWindow();
    Director director{{assetFolder(), window.renderer()}};
};

void frameOfEngine(benchmark::State& state) {
    Stage stage;
    stage.crowd();
    // A reference, so it shows the running count; subtracting the value from before the loop
    // leaves out what crowd() rasterised.
    const SdlRenderer::Counts& counts = stage.window.renderer().counts();
    const long before = counts.linesRasterised;
    for (auto _ : state) {
        stage.director.forgetDrawnFrame();  // as the bare loop does, it draws every quad of every frame
        stage.frame();
    }
    state.counters["linesRasterised"] = static_cast<double>(counts.linesRasterised - before);
}

// The same quads from a plain array, with plain textures.
void frameOfBareSdl(benchmark::State& state) {
    // The stage supplies the places and texts, so both benchmarks show the same kind of crowd. Its
    // own director is not drawn in the loop.
    Stage stage;
    stage.crowd();
    SDL_Renderer* renderer = stage.window.renderer().handle();  // it frees the textures at its end
    Typeface typeface(assetFolder() + "/font.ttf");
    std::map<std::string, SDL_Texture*> pictures;
    for (const char* name : kPictures) {
        pictures[name] = IMG_LoadTexture(renderer, stage.director.assets().picture(name)->path.c_str());
    }

    std::vector<std::pair<SDL_Texture*, SDL_FRect>> quads;
    for (const Node* node : stage.scene().children()) {
        const Rect box = node->worldBox();
        // Points become pixels and the y axis is turned over, as SDL counts down from the top. A
        // box whose top is at 568 points lands at 1136 - 568 * 2 = 0, one at 284 lands at 568.
        SDL_FRect place{box.x * kPixelsPerPoint, kWindowHeight - box.top() * kPixelsPerPoint,
                        box.width * kPixelsPerPoint, box.height * kPixelsPerPoint};
        if (const auto* label = dynamic_cast<const Label*>(node)) {
            // Rasterised at 10 * 2 = 20 pixels, the size it has on screen. The height then comes
            // from the image, so that the copy is not stretched to the label's box.
            const Surface line = typeface.render(label->text(), kFontSize * kPixelsPerPoint, 0);
            place.h = static_cast<float>(line->h);
            quads.emplace_back(SDL_CreateTextureFromSurface(renderer, line.get()), place);
        } else {
            // The cast relies on crowd() adding nothing but sprites and labels.
            quads.emplace_back(pictures.at(static_cast<const Sprite*>(node)->pictureName()), place);
        }
    }

    for (auto _ : state) {
        SDL_RenderClear(renderer);
        for (const auto& [texture, place] : quads) SDL_RenderCopyF(renderer, texture, nullptr, &place);
        SDL_RenderPresent(renderer);
        finishDrawing(renderer);
    }
}

void frameWhileMinimised(benchmark::State& state) {
    Stage stage;
    stage.crowd();
    SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    // Only queued here; the first pump() in the loop takes it out.
    SDL_PushEvent(&minimise);
    const SdlRenderer::Counts& counts = stage.window.renderer().counts();
    const long before = counts.frames;
    for (auto _ : state) {
        stage.window.pump(stage.director);
        stage.director.advance(kFrame);
        stage.window.draw(stage.director);
    }
    // Frames that the renderer counted during the loop, to be read beside the number of
    // iterations.
    state.counters["framesDrawn"] = static_cast<double>(counts.frames - before);
}

// Scrolls steadily through the table, from the middle so that a search from either end would show.
void scrollTable(benchmark::State& state) {
    constexpr float kRowHeight = 60, kPointsPerFrame = 20;
    Stage stage;
    const auto fill = [](TableCell& cell, bool isNew) {
        // A cell's children are built once. When the cell is reused for another row only the text
        // changes, and tag 1 finds the label again.
        if (isNew) {
            cell.add<Sprite>(kPictures[0]).setPosition(40, kRowHeight / 2);
            cell.add<Label>().setPosition(160, kRowHeight / 2).setTag(1);
        }
        static_cast<Label*>(cell.childByTag(1))->setText(fmt::format("第 {:05} 名", cell.index()));
    };
    TableView& table = stage.scene().add<TableView>(windowSize());
    table.setSource({[&state] { return static_cast<int>(state.range(0)); }, [](int) { return kRowHeight; }, fill});
    table.setOffset(table.minOffset() / 2);
    stage.frame();

    float step = kPointsPerFrame;
    for (auto _ : state) {
        // Turns round before a step would pass either end: 10 points short of the maximum, a step
        // of 20 becomes -20.
        if (table.offset() + step > table.maxOffset() || table.offset() + step < table.minOffset()) step = -step;
        table.setOffset(table.offset() + step);
        stage.frame();
    }
}

// Setting a guide bubble's text: a long line of our own, wrapped to the bubble.
void wrapBubbleLine(benchmark::State& state) {
    constexpr const char* kLine =
        "点“自动添加”，从阵容外挑五位资质最低、不到四星的镖师。再点“升级”，把他们传过来的功力都给师父，"
        "别落下一点：等级越高，亮出的镖旗越响。";
    Stage stage;
    // Without DoNotOptimize the compiler could drop a result that nobody uses.
    for (auto _ : state) benchmark::DoNotOptimize(wrapText(kLine, 11.5f, 174));
}

BENCHMARK(frameOfEngine)->Apply(timeAllThreads);
BENCHMARK(frameOfBareSdl)->Apply(timeAllThreads);
BENCHMARK(frameWhileMinimised)->Apply(timeAllThreads);
// Two lengths of the same table, so that any cost that grows with the number of rows shows.
BENCHMARK(scrollTable)->Arg(100)->Arg(10'000)->Apply(timeAllThreads);
BENCHMARK(wrapBubbleLine);

}  // namespace
}  // namespace vesk
