// The least that a game can be: a window with one picture and one label. The client's launch and memory are held
// against it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    constexpr int kWidth = 640, kHeight = 1136, kFontSize = 32;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (argc != 3 || TTF_Init() != 0 || SDL_CreateWindowAndRenderer(kWidth, kHeight, 0, &window, &renderer) != 0) {
        std::fprintf(stderr, "usage: bare-window PICTURE FONT\n%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }

    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    SDL_Surface* line = TTF_RenderUTF8_Blended(TTF_OpenFont(argv[2], kFontSize), "点击进入游戏", {255, 255, 255, 255});
    if (!picture || !line) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderCopy(renderer, SDL_CreateTextureFromSurface(renderer, line), nullptr, &line->clip_rect);
    SDL_RenderPresent(renderer);
    std::fputs("first frame drawn\n", stderr);

    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
}
