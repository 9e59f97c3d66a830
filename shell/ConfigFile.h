#pragma once

#include "Config.h"
#include "ScoreMask.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

constexpr size_t ConfigFileSize = 220;

// The file bytes of a record: little-endian, table names shifted by their entry number.
std::array<uint8_t, ConfigFileSize> EncodeConfig(const TConfig& config);
// The record of file bytes, names plain again; a name length above 12 reads as 12.
TConfig DecodeConfig(std::span<const uint8_t, ConfigFileSize> bytes);

// Entry k's name characters (only the first `length` of them) are stored raised by k.
void EncodeNames(TConfig& config);
void DecodeNames(TConfig& config);

// Descending by unmasked score, compared unsigned. A selection sort that picks the first of
// equal maxima and swaps it into place, so equal scores can change their order.
void SortHiScores(TConfig& config);
// Ten "Anonymous" entries with 100 down to 10; bytes past the names and the gaps stay.
void ResetHiScores(TConfig& config);
// Music, sound and window on, no player name, the default table. SendResult and the gaps stay.
void SetDefaultConfig(TConfig& config);
// Puts the masked score and the name (cut to 12) below every entry with an equal or higher
// score, pushing the 10th entry out. A score that does not reach the table replaces the 10th
// entry; callers ask ReachesHiScores first. Does not save.
void InsertHighScore(TConfig& config, int32_t maskedScore, std::string_view name);
// Whether the score is strictly greater than the 10th entry's, compared unsigned.
bool ReachesHiScores(const TConfig& config, int32_t maskedScore);

class EConfigSave : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The first 220 bytes of the file, opened read-only so a write-protected file or folder still
// gives its settings. Nothing when the file is missing, unreadable or shorter; never throws for
// what the bytes hold.
std::optional<TConfig> ReadConfigFile(const std::string& path);
// Replaces the file whole, so that a crash or a full disk never leaves a damaged file behind.
// A read-only file or folder is refused. Throws EConfigSave naming the file and the reason.
void WriteConfigFile(const std::string& path, const TConfig& config);
// Empty when the file could be written now, else the message WriteConfigFile would throw.
std::string ConfigSaveProblem(const std::string& path);
