#pragma once

#include "sprites/Surface.h"
#include "tools/dxgtool/Manifest.h"

#include <string>

// The battle manifest as the generator needs it: where each picture's file goes and how it
// is keyed and cut into frames.
class TBattleManifest {
  public:
    explicit TBattleManifest(const std::string& path);

    // Throws std::runtime_error when the manifest has no such picture or it names no file.
    const TManifestPicture& Picture(const std::string& name) const;
    std::string PathOf(const std::string& name) const;
    // The key colour a picture is packed with; pixels made transparent get it.
    TColor KeyOf(const std::string& name) const;

  private:
    std::string FFolder;
    TManifest FManifest;
};
