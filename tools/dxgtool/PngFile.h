#pragma once

#include "sprites/Surface.h"

#include <optional>
#include <string>

// Pictures as 8-bit RGB PNG files. Reading accepts any PNG; where it has an alpha channel,
// pixels less than half opaque become `clearColor` (when given) and alpha is otherwise dropped.
// Failures throw std::runtime_error naming the file.
TSurface ReadPng(const std::string& path, std::optional<TColor> clearColor);
void WritePng(const std::string& path, const TSurface& picture);
