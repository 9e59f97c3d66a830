/*
 * Draws and measures UTF-8 text with SDL_ttf on the game's 0x00RRGGBB pixels. Fonts open on first
 * use, keyed by family, point size and bold, through FontResolver, which is itself made only when
 * first needed; they stay cached until the renderer goes. A family that fails throws once, and
 * after that its text draws and measures as nothing. Glyphs are rendered white, and only their
 * alpha is used to blend the caller's colour into the target.
 */
#include "TtfTextRenderer.h"

#include "FontResolver.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace platform {

namespace {

// The desktop's classic font size unit: 12 points make a 16 pixel em.
constexpr unsigned Dpi = 96;

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct SurfaceFreer {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// The +127 rounds to nearest: src 255, dst 0 and alpha 128 give (32640+127)/255 = 128.
uint32_t blendChannel(uint32_t src, uint32_t dst, uint32_t alpha) {
    return (src * alpha + dst * (255 - alpha) + 127) / 255;
}

uint32_t blend(uint32_t rgb, uint32_t dst, uint32_t alpha) {
    uint32_t out = 0;
    // Only the three colour bytes are blended; the top byte of the result stays 0.
    for (int shift : {0, 8, 16})
        out |= blendChannel((rgb >> shift) & 0xFF, (dst >> shift) & 0xFF, alpha) << shift;
    return out;
}

class TtfTextRenderer : public TextRenderer {
  public:
    explicit TtfTextRenderer(std::optional<FontResolver> resolver)
        : FResolver(std::move(resolver)) {
        if (TTF_Init() != 0)
            throw FontError(std::string("The font engine could not start: ") + TTF_GetError());
    }
    ~TtfTextRenderer() override {
        // The fonts must close before TTF_Quit, so the cache is emptied here, ahead of member
        // destruction.
        FFonts.clear();
        TTF_Quit();
    }
    TtfTextRenderer(const TtfTextRenderer&) = delete;
    TtfTextRenderer& operator=(const TtfTextRenderer&) = delete;

    void draw(const PixelView& target, const FontSpec& spec, uint32_t rgb, int x, int y,
              std::string_view text) override {
        if (text.empty())
            return;
        TTF_Font* face = font(spec);
        if (!face)
            return;
        const std::string utf8(text);
        std::unique_ptr<SDL_Surface, SurfaceFreer> glyphs(
            TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!glyphs)
            return; // nothing visible to draw, e.g. only characters the face lacks
        if (SDL_MUSTLOCK(glyphs.get()))
            SDL_LockSurface(glyphs.get());

        // Clipping example: x = -5 and a 20 pixel wide text fill target columns 0 to 14 from glyph
        // columns 5 to 19.
        const int x0 = std::max(x, 0);
        const int y0 = std::max(y, 0);
        const int x1 = std::min(x + glyphs->w, target.width);
        const int y1 = std::min(y + glyphs->h, target.height);
        const auto* format = glyphs->format;
        for (int ty = y0; ty < y1; ++ty) {
            const auto* src = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(glyphs->pixels) + (ty - y) * glyphs->pitch);
            uint32_t* dst = target.pixels + static_cast<ptrdiff_t>(ty) * target.pitch;
            for (int tx = x0; tx < x1; ++tx) {
                // Alpha is taken through the surface's own masks, not an assumed byte order.
                const uint32_t alpha = (src[tx - x] & format->Amask) >> format->Ashift;
                if (alpha != 0)
                    dst[tx] = blend(rgb, dst[tx], alpha);
            }
        }
        if (SDL_MUSTLOCK(glyphs.get()))
            SDL_UnlockSurface(glyphs.get());
    }

    int textWidth(const FontSpec& spec, std::string_view text) override {
        // Empty text measures 0 without opening a font; font may still throw FontError on first
        // use.
        TTF_Font* face = text.empty() ? nullptr : font(spec);
        if (!face)
            return 0;
        const std::string utf8(text);
        int w = 0;
        TTF_SizeUTF8(face, utf8.c_str(), &w, nullptr);
        return w;
    }

    int textHeight(const FontSpec& spec) override {
        TTF_Font* face = font(spec);
        return face ? TTF_FontHeight(face) : 0;
    }

  private:
    using Key = std::tuple<std::string, int, bool>;

    // The face asked for, or none for a family that could not be had: its trouble is
    // reported once, by the throw, and its texts are left out from then on instead of
    // stopping every frame that shows one.
    TTF_Font* font(const FontSpec& spec) {
        Key key{spec.family, spec.sizePoints, spec.bold};
        if (auto found = FFonts.find(key); found != FFonts.end())
            return found->second.get();
        // Once a family has failed, every size and weight of it is skipped.
        if (FMissingFamilies.contains(spec.family))
            return nullptr;
        try {
            return open(spec, std::move(key));
        } catch (const FontError&) {
            // Recorded before rethrowing, so only this first failure reaches the caller.
            FMissingFamilies.insert(spec.family);
            throw;
        }
    }

    TTF_Font* open(const FontSpec& spec, Key key) {
        if (!FResolver)
            FResolver.emplace(); // loading the font configuration takes a while; only when needed
        const FontFace face = FResolver->resolve(spec.family, spec.bold);
        std::unique_ptr<TTF_Font, FontCloser> opened(
            TTF_OpenFontIndexDPI(face.path.c_str(), spec.sizePoints, face.index, Dpi, Dpi));
        if (!opened)
            throw FontError("Font '" + spec.family + "' could not be opened from " + face.path +
                            ": " + TTF_GetError());
        // Synthetic bold only when fontconfig found no bold face.
        if (spec.bold && !face.bold)
            TTF_SetFontStyle(opened.get(), TTF_STYLE_BOLD);
        return FFonts.emplace(std::move(key), std::move(opened)).first->second.get();
    }

    std::optional<FontResolver> FResolver;
    std::map<Key, std::unique_ptr<TTF_Font, FontCloser>> FFonts;
    std::set<std::string> FMissingFamilies;
};

} // namespace

std::unique_ptr<TextRenderer> createTtfTextRenderer(std::optional<FontResolver> resolver) {
    return std::make_unique<TtfTextRenderer>(std::move(resolver));
}

} // namespace platform
