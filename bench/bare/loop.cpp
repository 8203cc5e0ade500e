// The least that a game loop can be: a window that shows one picture 60 times a second, or, when still, shows it once
// and then only reads its events at that pace. The client in a real window is held against it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    constexpr int kWidth = 640, kHeight = 1136;
    constexpr Uint64 kFramesPerSecond = 60;
    const bool still = argc == 3 && std::string_view(argv[2]) == "--still";
    if ((argc != 2 && !still) || SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "usage: bare-loop PICTURE [--still]\n%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare-loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    if (!picture) {
        std::fprintf(stderr, "bare-loop: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    const Uint64 ticksPerFrame = SDL_GetPerformanceFrequency() / kFramesPerSecond;
    for (Uint64 frame = 0, start = SDL_GetPerformanceCounter();; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return EXIT_SUCCESS;
        }
        if (frame == 0 || !still) {
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, picture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
        if (frame == 0) std::fputs("first frame drawn\n", stderr);
        const Uint64 due = start + (frame + 1) * ticksPerFrame, now = SDL_GetPerformanceCounter();
        if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000 / SDL_GetPerformanceFrequency()));
    }
}
