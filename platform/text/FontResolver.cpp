/*
 * Maps a family name and a bold flag to a font file through fontconfig. The family is parsed as a
 * pattern, the weight is added, the configuration's substitutions and defaults are applied, and
 * the best match's file, face index and weight are read back. The object owns one FcConfig, freed
 * on destruction and handed over on move.
 */
#include "FontResolver.h"

#include "platform/Platform.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <utility>

namespace platform {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

[[noreturn]] void notFound(const std::string& family) {
    throw FontError("Font '" + family + "' not found");
}

} // namespace

// A private copy rather than the process-wide one: that one is never fully freed.
FontResolver::FontResolver() : FConfig(FcInitLoadConfigAndFonts()) {
    if (!FConfig)
        throw FontError("The system's font configuration could not be loaded");
}

FontResolver::FontResolver(FcConfig* config) : FConfig(config) {}

FontResolver FontResolver::withoutFonts() {
    return FontResolver(FcConfigCreate());
}

FontResolver::~FontResolver() {
    if (FConfig)
        FcConfigDestroy(FConfig);
}

FontResolver::FontResolver(FontResolver&& other) noexcept
    : FConfig(std::exchange(other.FConfig, nullptr)) {}

FontResolver& FontResolver::operator=(FontResolver&& other) noexcept {
    // The swap hands this object's old configuration to other, whose destructor frees it.
    std::swap(FConfig, other.FConfig);
    return *this;
}

FontFace FontResolver::resolve(const std::string& family, bool bold) const {
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())));
    if (!wanted)
        notFound(family);
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Aliases and defaults must be applied before FcFontMatch can weigh the pattern.
    FcConfigSubstitute(FConfig, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(FConfig, wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        notFound(family);

    FontFace face;
    face.path = reinterpret_cast<const char*>(file);
    // When the match has no FC_INDEX, index keeps its 0.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    // Demibold or heavier counts as bold, so the renderer adds no synthetic bold on top.
    face.bold = weight >= FC_WEIGHT_DEMIBOLD;
    return face;
}

} // namespace platform
