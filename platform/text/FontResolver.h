#pragma once

#include <string>

struct _FcConfig;

namespace platform {

// Where a font family lives on this machine, as the system's font configuration sees it.
struct FontFace {
    std::string path;
    int index = 0;     // face within a collection file
    bool bold = false; // the face itself is bold, so no synthetic emboldening is needed
};

class FontResolver {
  public:
    // The system's own configuration, with its aliases ("Arial" -> a metric-compatible face).
    FontResolver();
    // A configuration that knows no fonts at all, as on a machine with none installed.
    static FontResolver withoutFonts();
    ~FontResolver();
    FontResolver(FontResolver&& other) noexcept;
    FontResolver& operator=(FontResolver&& other) noexcept;
    FontResolver(const FontResolver&) = delete;
    FontResolver& operator=(const FontResolver&) = delete;

    // The best face for the family; throws FontError when there is no font file to be had.
    FontFace resolve(const std::string& family, bool bold) const;

  private:
    explicit FontResolver(_FcConfig* config);
    _FcConfig* FConfig; // owned
};

} // namespace platform
