// The busiest frame of a twelve-card fight, updated and submitted, against a bare SDL loop drawing the same quads.
// Read as a ratio: the first should cost at most twice the second.
#include <SDL_image.h>

#include "Drawing.h"
#include "app/StartUp.h"
#include "base/Files.h"
#include "drive/Driver.h"
#include "frame/Client.h"
#include "platform/SdlRenderer.h"
#include "screens/battle/Battle.h"

namespace vesk {
namespace {

// Draws with SDL, and can keep what one frame submitted as plain SDL textures and vertices.
class Recorder : public Renderer {
public:
    // One drawQuads call in the form that SDL_RenderGeometry takes. A null texture stands for
    // quads of plain colour.
    struct Batch {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        SDL_BlendMode blend;
    };

    explicit Recorder(SdlRenderer& real) : real_(real) {}

    Size outputSize() const override { return real_.outputSize(); }
    float advance(char32_t character) override { return real_.advance(character); }
    // Loads the picture twice: the renderer's own texture goes back to the caller, and a plain SDL
    // copy is filed under its address, where record() finds it.
    std::shared_ptr<Texture> loadTexture(const std::string& path) override {
        auto texture = real_.loadTexture(path);
        plain_[texture.get()] = IMG_LoadTexture(real_.handle(), path.c_str());
        return texture;
    }
    // The recorder rasterises the line a second time with its own typeface, so that the bare loop
    // shows the same text from a plain texture.
    std::shared_ptr<Texture> renderText(std::string_view line, int pixelSize, int outline) override {
        auto texture = real_.renderText(line, pixelSize, outline);
        const Surface image = typeface_.render(line, pixelSize, outline);
        plain_[texture.get()] = SDL_CreateTextureFromSurface(real_.handle(), image.get());
        return texture;
    }
    void beginFrame() override { real_.beginFrame(); }
    void setClip(const Rect& pixels) override { real_.setClip(pixels); }
    // Every call reaches the real renderer; recording only adds a copy. In the timed frames the
    // flag is off and costs one test.
    void drawQuads(const Texture* texture, std::span<const Vertex> vertices, Blend blend) override {
        if (recording) record(texture, vertices, blend);
        real_.drawQuads(texture, vertices, blend);
    }
    void present() override { real_.present(); }
    void saveImage(const std::string&, const Rect&, float) override {}

    bool recording = false;
    std::vector<Batch> batches;

private:
    void record(const Texture* texture, std::span<const Vertex> vertices, Blend blend) {
        // Looking up a null texture gives null, which the bare loop draws untextured.
        Batch batch{plain_[texture], {}, {}, blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND};
        for (const auto& [position, color, uv] : vertices) {
            batch.vertices.push_back({{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
        }
        // Each four vertices are one quad, split into two triangles along the diagonal from its
        // first to its third corner. Eight vertices give 0,1,2,0,2,3 and then 4,5,6,4,6,7.
        for (int first = 0; first < std::ssize(vertices); first += 4) {
            batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        batches.push_back(std::move(batch));
    }

    SdlRenderer& real_;
    Typeface typeface_{assetFolder() + "/font.ttf"};
    std::map<const Texture*, SDL_Texture*> plain_;  // the renderer frees them at its end
};

// A storm of blades over six cards, held at its second hit.
class BusiestFrame {
public:
    BusiestFrame() {
        // 120 frames of 1/60 s carry the fight two seconds in.
        constexpr int kStormOfBlades = 210006, kFramesToSecondHit = 120;
        BattleReplay replay{.turns = {{{2, kStormOfBlades, {}}}}};
        for (int entry = 1; entry <= slot::kPerSide; ++entry) {
            // With 9000 health and 4321 damage each, every target is left with 4679, so the replay
            // needs no deaths.
            replay.cards.push_back({slot::ofEntry(entry), 12000 + entry, 9000, 9000, 4});
            replay.cards.push_back({slot::ofEntry(entry, true), 11000 + entry, 9000, 9000, 4});
            replay.turns[0][0].effects.push_back({slot::ofEntry(entry, true), ReplayEffectType::Damage, 4321});
        }
        startUp(client);
        client.frame(0);
        startGivenBattle({.replay = replay});
        for (int frame = 0; frame < kFramesToSecondHit; ++frame) client.frame(1.0 / 60);

        // Only this one draw is kept, so the batches hold exactly one frame.
        recorder.recording = true;
        client.director.draw();
        recorder.recording = false;
        // Waits for the drawing of the preparation, which would otherwise run on into the measured
        // loop.
        finishDrawing(driver.renderer().handle());
    }

    // The order of these members matters: the recorder needs the driver's renderer and the client
    // needs both, and they are destroyed in reverse.
    Driver driver;  // lends its services
    const Services& lent = driver.client().services;
    Recorder recorder{driver.renderer()};
    Client client{{},
                  {lent.clock, lent.random, recorder, lent.audio, nullptr, lent.http, lent.preferences,
                   lent.credentials, lent.native, lent.messages},
                  shippedTablesOnce(),
                  assetFolder()};
};

void battleFrame(benchmark::State& state) {
    BusiestFrame fight;
    for (auto _ : state) {
        // A step of zero seconds runs the client's work without moving the fight on, so every
        // iteration draws the same moment.
        fight.client.frame(0);
        fight.client.director.forgetDrawnFrame();  // a real fight changes all over in every frame
        fight.client.director.draw();
        finishDrawing(fight.driver.renderer().handle());
    }
}

void battleFrameOfBareSdl(benchmark::State& state) {
    // Built in full only for its recorded batches and its renderer, which must outlive the loop.
    BusiestFrame fight;
    SDL_Renderer* renderer = fight.driver.renderer().handle();
    for (auto _ : state) {
        SDL_RenderClear(renderer);
        for (const auto& [texture, vertices, indices, blend] : fight.recorder.batches) {
            // SDL takes the blend mode from the texture for textured geometry and from the
            // renderer for the rest. It is set for each batch, as one texture may be drawn in both
            // modes.
            texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
            SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
        }
        SDL_RenderPresent(renderer);
        finishDrawing(renderer);
    }
}

BENCHMARK(battleFrame)->Apply(timeAllThreads);
BENCHMARK(battleFrameOfBareSdl)->Apply(timeAllThreads);

}  // namespace
}  // namespace vesk
