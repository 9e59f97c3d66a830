#pragma once

#include "ArchiveError.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Whole files in and out; failures are EArchiveError "Cannot open file "%s". %s" (with the
// system's reason) or its counterpart for creating a file.
std::vector<uint8_t> LoadFileBytes(const std::string& path);
void SaveFileBytes(const std::string& path, std::span<const uint8_t> bytes);

// Reads a whole file with `read`; damage it finds is reported with the file's name, so the
// player learns which file to replace.
template <class TRead> auto ReadArchiveFile(const std::string& path, TRead read) {
    const std::vector<uint8_t> bytes = LoadFileBytes(path);
    try {
        return read(bytes);
    } catch (const EArchiveError& e) {
        throw EArchiveError("The file \"" + path + "\" is damaged. " + e.what());
    }
}
