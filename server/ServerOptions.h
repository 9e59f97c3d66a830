#pragma once

#include "Refusal.h"
#include "online/ScoreServerPort.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>

struct ServerOptions {
    std::string Address = "127.0.0.1";
    uint16_t Port = DefaultScoreServerPort;
    std::filesystem::path Database = "scores.db";
};

struct HelpWanted {};

// Reads "--address A", "--port P", "--database FILE" (or "--name=value") and "--help"; anything
// else is refused with the reason.
std::variant<ServerOptions, HelpWanted, Refusal>
ReadOptions(std::span<const std::string_view> Args);

// The text "--help" prints.
std::string Usage();
