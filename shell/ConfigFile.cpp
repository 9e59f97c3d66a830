/*
 * Converts a TConfig to and from the 220 bytes of Config.cfg and keeps its score table in order.
 * EncodeConfig and DecodeConfig walk the fields in one order through TByteWriter and TByteReader.
 * Names are shifted by entry number on the way out and shifted back on the way in. The table
 * helpers compare scores as unsigned values after XOR with ScoreMask. Reading goes through an
 * ifstream, and writing through platform::replaceFileContents, whose system_error becomes
 * EConfigSave.
 */
#include "ConfigFile.h"

#include "platform/files/AtomicFile.h"
#include "sprites/archive/ByteReader.h"
#include "sprites/archive/ByteWriter.h"

#include <fstream>
#include <utility>

namespace {

constexpr std::string_view DefaultName = "Anonymous";
constexpr int32_t DefaultScoreStep = 10; // entry k holds (11 - k) steps

// XOR with the same mask undoes it. The unsigned cast means a score that unmasks to a negative
// value ranks above every positive one.
uint32_t Unmasked(int32_t maskedScore) {
    return static_cast<uint32_t>(maskedScore ^ ScoreMask);
}

template <size_t N> void Write(TByteWriter& out, const std::array<uint8_t, N>& bytes) {
    out.Bytes(bytes);
}

template <size_t N> void Read(TByteReader& in, std::array<uint8_t, N>& bytes) {
    const auto part = in.Bytes(N);
    std::copy(part.begin(), part.end(), bytes.begin());
}

void Write(TByteWriter& out, const TName& name) {
    out.U8(name.Length);
    Write(out, name.Chars);
}

void Read(TByteReader& in, TName& name) {
    // A stored length over 12 reads as 12, but all 12 character bytes are still read, so the
    // following fields stay in place.
    name.Length = std::min<uint8_t>(in.U8(), MaxNameLength);
    Read(in, name.Chars);
}

// Entry k (counted from 1) shifts its name characters by k * direction, modulo 256.
void ShiftNames(TConfig& config, int direction) {
    // For example, entry 3 stores the byte 0x41 as 0x44, and 0xFE as 0x01, because uint8_t
    // arithmetic wraps. Bytes past the used length are never shifted.
    for (size_t k = 1; k <= HiScoreCount; ++k) {
        TName& name = config.HiScores[k - 1].Name;
        for (size_t c = 0; c < name.UsedLength(); ++c)
            name.Chars[c] = static_cast<uint8_t>(name.Chars[c] + direction * static_cast<int>(k));
    }
}

std::string SaveProblemText(const std::string& path, const std::error_code& reason) {
    return "Cannot save settings to \"" + path + "\": " + reason.message();
}

} // namespace

std::array<uint8_t, ConfigFileSize> EncodeConfig(const TConfig& config) {
    // It works on a copy, so the caller's names stay plain.
    TConfig stored = config;
    EncodeNames(stored);
    TByteWriter out;
    for (const uint8_t option : {stored.Music, stored.Sound, stored.Windowed, stored.SendResult})
        out.U8(option);
    Write(out, stored.PlayerName);
    Write(out, stored.Gap);
    for (const THiScoreEntry& entry : stored.HiScores) {
        Write(out, entry.Name);
        Write(out, entry.Gap);
        out.I32(entry.Score);
    }
    const std::vector<uint8_t> bytes = out.Take();
    std::array<uint8_t, ConfigFileSize> file{};
    // The writer emits 4 option bytes, 13 for the player name, 3 gap bytes, then 10 entries of 13
    // + 3 + 4 bytes: 20 + 200 = 220, exactly ConfigFileSize.
    std::copy_n(bytes.begin(), file.size(), file.begin());
    return file;
}

TConfig DecodeConfig(std::span<const uint8_t, ConfigFileSize> bytes) {
    TByteReader in(bytes, "Config.cfg is shorter than a settings record");
    TConfig config;
    for (uint8_t* option : {&config.Music, &config.Sound, &config.Windowed, &config.SendResult})
        *option = in.U8();
    Read(in, config.PlayerName);
    Read(in, config.Gap);
    for (THiScoreEntry& entry : config.HiScores) {
        Read(in, entry.Name);
        Read(in, entry.Gap);
        entry.Score = in.I32();
    }
    DecodeNames(config);
    return config;
}

void EncodeNames(TConfig& config) {
    ShiftNames(config, 1);
}

void DecodeNames(TConfig& config) {
    ShiftNames(config, -1);
}

void SortHiScores(TConfig& config) {
    auto& table = config.HiScores;
    // Each pass moves the largest remaining score to position i, keeping the first of equal
    // maxima.
    for (size_t i = 0; i + 1 < table.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < table.size(); ++j)
            if (Unmasked(table[best].Score) < Unmasked(table[j].Score))
                best = j;
        std::swap(table[i], table[best]);
    }
}

void ResetHiScores(TConfig& config) {
    for (size_t k = 1; k <= HiScoreCount; ++k) {
        THiScoreEntry& entry = config.HiScores[k - 1];
        entry.Name.Assign(DefaultName);
        // Entry 1 gets 10 * 10 = 100 and entry 10 gets 1 * 10 = 10, both stored masked.
        entry.Score = (static_cast<int32_t>(HiScoreCount + 1 - k) * DefaultScoreStep) ^ ScoreMask;
    }
}

void SetDefaultConfig(TConfig& config) {
    config.Music = 1;
    config.Sound = 1;
    config.Windowed = 1;
    config.PlayerName.Length = 0;
    ResetHiScores(config);
}

void InsertHighScore(TConfig& config, int32_t maskedScore, std::string_view name) {
    auto& table = config.HiScores;
    // Walks up from the bottom past every entry with a strictly lower score. With 100 down to 10
    // and a score of 55, it stops at below = 5, under the 60.
    size_t below = table.size(); // entries with an equal or higher score
    while (below > 0 && Unmasked(maskedScore) > Unmasked(table[below - 1].Score))
        --below;
    // A score that beats no entry leaves below at 10, which is clamped to 9, so it overwrites the
    // last entry.
    const size_t pos = std::min(below, table.size() - 1);
    // Shifts entries pos through 8 down by one; the old 10th entry is overwritten.
    std::move_backward(table.begin() + static_cast<ptrdiff_t>(pos), table.end() - 1, table.end());
    table[pos].Score = maskedScore;
    table[pos].Name.Assign(name);
}

bool ReachesHiScores(const TConfig& config, int32_t maskedScore) {
    return Unmasked(maskedScore) > Unmasked(config.HiScores.back().Score);
}

std::optional<TConfig> ReadConfigFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<uint8_t, ConfigFileSize> bytes{};
    // A file shorter than 220 bytes fails the read, and bytes past 220 are never looked at.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), bytes.size()))
        return std::nullopt;
    return DecodeConfig(bytes);
}

void WriteConfigFile(const std::string& path, const TConfig& config) {
    try {
        platform::replaceFileContents(path, EncodeConfig(config));
    } catch (const std::system_error& e) {
        // The message names the path and the system's text for the error code.
        throw EConfigSave(SaveProblemText(path, e.code()));
    }
}

std::string ConfigSaveProblem(const std::string& path) {
    const std::error_code problem = platform::replaceProblem(path);
    // An empty string stands for "no problem".
    return problem ? SaveProblemText(path, problem) : std::string();
}
