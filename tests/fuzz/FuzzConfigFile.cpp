#include "shell/ConfigFile.h"
#include "tests/server/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Where each length byte of the file stands: the player's name, then the table's ten names.
constexpr size_t PlayerNameAt = 4;
constexpr size_t FirstEntryAt = 20;
constexpr size_t EntrySize = 20;

bool NamesFit(const TConfig& config) {
    if (config.PlayerName.Length > MaxNameLength)
        return false;
    return std::all_of(
        config.HiScores.begin(), config.HiScores.end(), [](const THiScoreEntry& entry) {
            return entry.Name.Length <= MaxNameLength && entry.Name.Str().size() <= MaxNameLength;
        });
}

bool Sorted(const TConfig& config) {
    return std::is_sorted(config.HiScores.begin(), config.HiScores.end(),
                          [](const THiScoreEntry& a, const THiScoreEntry& b) {
                              return static_cast<uint32_t>(a.Score ^ ScoreMask) >
                                     static_cast<uint32_t>(b.Score ^ ScoreMask);
                          });
}

// The file as it should read back: every byte as it was, but a name length above 12 reads as 12.
std::array<uint8_t, ConfigFileSize> Expected(const uint8_t* data) {
    std::array<uint8_t, ConfigFileSize> file;
    std::copy_n(data, file.size(), file.begin());
    const auto clamp = [&](size_t at) { file[at] = std::min<uint8_t>(file[at], MaxNameLength); };
    clamp(PlayerNameAt);
    for (size_t at = FirstEntryAt; at < file.size(); at += EntrySize)
        clamp(at);
    return file;
}

} // namespace

// Any bytes as the settings file: what reads has names that fit and writes back byte for byte
// but for the lengths it had to cut; sorting and entering a score keep it so.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder place;
    static const std::string path = (place.Path / "Config.cfg").string();
    // A new file each time: rewriting one in place makes the file system flush it on every close.
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    std::optional<TConfig> read = ReadConfigFile(path);
    if (read.has_value() != (size >= ConfigFileSize))
        __builtin_trap();
    if (!read)
        return 0;
    TConfig& config = *read;
    if (!NamesFit(config) || EncodeConfig(config) != Expected(data))
        __builtin_trap();

    // What the game does with it next: sorts the table and perhaps enters a new score, taken from
    // the bytes past the record.
    SortHiScores(config);
    if (!Sorted(config))
        __builtin_trap();
    const std::string_view rest(reinterpret_cast<const char*>(data) + ConfigFileSize,
                                size - ConfigFileSize);
    int32_t score = 0;
    std::copy_n(rest.begin(), std::min(rest.size(), sizeof score), reinterpret_cast<char*>(&score));
    if (ReachesHiScores(config, score)) {
        InsertHighScore(config, score, rest.substr(std::min(rest.size(), sizeof score)));
        if (!Sorted(config) || !NamesFit(config))
            __builtin_trap();
    }
    const auto written = EncodeConfig(config);
    if (EncodeConfig(DecodeConfig(written)) != written)
        __builtin_trap();
    return 0;
}
