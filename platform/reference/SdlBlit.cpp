/*
 * Wraps caller-owned pixel buffers as SDL surfaces without copying them, and blits the picture
 * with its colour key onto the destination. Surfaces frees both wrappers when the blitter goes.
 */
#include "SdlBlit.h"

#include <SDL.h>

#include <stdexcept>

namespace platform {

struct SdlKeyedBlit::Surfaces {
    SDL_Surface* picture = nullptr;
    SDL_Surface* dest = nullptr;
    ~Surfaces() {
        SDL_FreeSurface(picture);
        SDL_FreeSurface(dest);
    }
};

namespace {

SDL_Surface* Wrap(const PixelView& view) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(view.pixels, view.width, view.height, 32,
                                                        view.pitch * 4, SDL_PIXELFORMAT_RGB888);
    if (!s)
        throw std::runtime_error(SDL_GetError());
    return s;
}

} // namespace

SdlKeyedBlit::SdlKeyedBlit(const PixelView& picture, uint32_t key, bool rle, const PixelView& dest)
    : FSurfaces(std::make_unique<Surfaces>()) {
    FSurfaces->picture = Wrap(picture);
    // If this wrap throws, the already-built FSurfaces member is destroyed and frees the picture.
    FSurfaces->dest = Wrap(dest);
    // Blending off: SDL's keyed path is many times slower when it also blends.
    SDL_SetSurfaceBlendMode(FSurfaces->picture, SDL_BLENDMODE_NONE);
    SDL_SetColorKey(FSurfaces->picture, SDL_TRUE, key);
    if (rle)
        SDL_SetSurfaceRLE(FSurfaces->picture, 1);
}

SdlKeyedBlit::~SdlKeyedBlit() = default;

void SdlKeyedBlit::blit(int x, int y) {
    // SDL_BlitSurface reads only x and y of the destination rectangle and clips the copy to the
    // destination surface.
    SDL_Rect at{x, y, 0, 0};
    SDL_BlitSurface(FSurfaces->picture, nullptr, FSurfaces->dest, &at);
}

} // namespace platform
