#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Whole files in and out; failures are EArchiveError "Cannot open file "%s". %s" (with the
// system's reason) or its counterpart for creating a file.
std::vector<uint8_t> LoadFileBytes(const std::string& path);
void SaveFileBytes(const std::string& path, std::span<const uint8_t> bytes);
