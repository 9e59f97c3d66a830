#pragma once

#include "Manifest.h"
#include "sprites/archive/ObjectStream.h"

#include <ostream>
#include <string>

// The three things dxgtool does; each throws std::runtime_error (or EArchiveError) with a
// message fit for the user.
void ListArchive(const std::string& archive, std::ostream& out);
void ExtractArchive(const std::string& archive, const std::string& outDir, std::ostream& out);
void PackArchive(const std::string& manifest, const std::string& output, std::ostream& out);

// Pictures or sounds, told by the root object's class.
TArchiveKind ArchiveKindOf(const TObject& root, const std::string& path);
