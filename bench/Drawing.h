// What the benchmarks that draw have in common.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace vesk {

constexpr int kWindowWidth = 640, kWindowHeight = 1136;

// Reading a pixel back waits for the drawing, which would otherwise go on after the measured time.
inline void finishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// Counts the graphics driver's threads too. Unlike the wall clock, this hardly depends on what else is running.
inline void timeAllThreads(benchmark::internal::Benchmark* benchmark) {
    benchmark->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace vesk
