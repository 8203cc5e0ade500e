// The busiest frame of a twelve-card fight, updated and submitted, against the bare submission of the same quads.
// Read as a ratio: the first should cost at most twice the second.
#include <benchmark/benchmark.h>

#include "app/StartUp.h"
#include "base/Files.h"
#include "drive/Driver.h"
#include "frame/Client.h"
#include "platform/SdlRenderer.h"
#include "screens/battle/Battle.h"

namespace vesk {
namespace {

// Draws with SDL, and can keep what one frame submitted.
class Recorder : public Renderer {
public:
    struct Batch {
        const Texture* texture;
        std::vector<Vertex> vertices;
        Blend blend;
    };

    explicit Recorder(Renderer& real) : real_(real) {}

    Size outputSize() const override { return real_.outputSize(); }
    float advance(char32_t character) override { return real_.advance(character); }
    std::shared_ptr<Texture> loadTexture(const std::string& path) override { return real_.loadTexture(path); }
    std::shared_ptr<Texture> renderText(std::string_view line, int pixelSize, int outline) override {
        return real_.renderText(line, pixelSize, outline);
    }
    void beginFrame() override { real_.beginFrame(); }
    void setClip(const Rect& pixels) override { real_.setClip(pixels); }
    void drawQuads(const Texture* texture, std::span<const Vertex> vertices, Blend blend) override {
        if (recording) batches.push_back({texture, {vertices.begin(), vertices.end()}, blend});
        real_.drawQuads(texture, vertices, blend);
    }
    void present() override { real_.present(); }
    void saveImage(const std::string&, const Rect&, float) override {}

    bool recording = false;
    std::vector<Batch> batches;

private:
    Renderer& real_;
};

// A storm of blades over six cards, held at its second hit.
class BusiestFrame {
public:
    BusiestFrame() {
        constexpr int kStormOfBlades = 210006, kFramesToSecondHit = 120;
        BattleReplay replay{.turns = {{{2, kStormOfBlades, {}}}}};
        for (int entry = 1; entry <= slot::kPerSide; ++entry) {
            replay.cards.push_back({slot::ofEntry(entry), 12000 + entry, 9000, 9000, 4});
            replay.cards.push_back({slot::ofEntry(entry, true), 11000 + entry, 9000, 9000, 4});
            replay.turns[0][0].effects.push_back({slot::ofEntry(entry, true), ReplayEffectType::Damage, 4321});
        }
        startUp(client);
        client.frame(0);
        startGivenBattle({.replay = replay});
        for (int frame = 0; frame < kFramesToSecondHit; ++frame) client.frame(1.0 / 60);

        recorder.recording = true;
        client.director.draw();
        recorder.recording = false;
    }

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
        fight.client.frame(0);
        fight.client.director.draw();
    }
}

void battleFrameQuadsAlone(benchmark::State& state) {
    BusiestFrame fight;
    SdlRenderer& sdl = fight.driver.renderer();
    double quads = 0;
    for (const auto& batch : fight.recorder.batches) quads += static_cast<double>(batch.vertices.size()) / 4;
    state.counters["quads"] = quads;
    for (auto _ : state) {
        sdl.beginFrame();
        for (const auto& batch : fight.recorder.batches) sdl.drawQuads(batch.texture, batch.vertices, batch.blend);
        sdl.present();
    }
}

BENCHMARK(battleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(battleFrameQuadsAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vesk
