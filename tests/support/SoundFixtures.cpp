#include "SoundFixtures.h"

#include "sprites/archive/ArchiveFile.h"
#include "sprites/archive/ByteWriter.h"
#include "sprites/archive/WaveArchive.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

TWave PcmWave(int Channels, int Bits, uint32_t Rate, const std::vector<int>& Samples) {
    TByteWriter format;
    const auto blockAlign = static_cast<uint16_t>(Channels * Bits / 8);
    format.U16(1);
    format.U16(static_cast<uint16_t>(Channels));
    format.U32(Rate);
    format.U32(Rate * blockAlign);
    format.U16(blockAlign);
    format.U16(static_cast<uint16_t>(Bits));
    TByteWriter data;
    for (const int s : Samples)
        if (Bits == 8)
            data.U8(static_cast<uint8_t>(s + 128));
        else
            data.U16(static_cast<uint16_t>(s));
    return TWave{format.Take(), data.Take()};
}

std::vector<uint8_t> TinyXm(int Rows, int Note) {
    constexpr int Channels = 2;
    TByteWriter out;
    const auto padded = [&](std::string_view text, size_t size) {
        out.Text(text);
        for (size_t i = text.size(); i < size; ++i)
            out.U8(0);
    };
    padded("Extended Module: ", 17);
    padded("test song", 20);
    out.U8(0x1A);
    padded("brontovar tests", 20);
    out.U16(0x0104);
    out.U32(276); // header size from here: the fields below and the order table
    // Song length, restart position, channels, patterns, instruments, linear slides, speed, BPM.
    for (const int field : {1, 0, Channels, 1, 1, 1, 6, 125})
        out.U16(static_cast<uint16_t>(field));
    padded("", 256); // the order table: pattern 0 once

    TByteWriter cells;
    for (int row = 0; row < Rows; ++row) {
        for (int channel = 0; channel < Channels; ++channel) {
            if (channel == 0 && row == 0) {
                cells.U8(0x83); // note and instrument follow
                cells.U8(static_cast<uint8_t>(Note));
                cells.U8(1);
            } else if (channel == 0 && row == Rows / 2) {
                cells.U8(0x81);
                cells.U8(97); // key off; without an envelope the note stops at once
            } else {
                cells.U8(0x80);
            }
        }
    }
    const std::vector<uint8_t> pattern = cells.Take();
    out.U32(9);
    out.U8(0);
    out.U16(static_cast<uint16_t>(Rows));
    out.U16(static_cast<uint16_t>(pattern.size()));
    out.Bytes(pattern);

    // One instrument with one looped 8-bit square wave of 32 samples.
    constexpr int SampleLength = 32;
    out.U32(263);
    padded("square", 22);
    out.U8(0);
    out.U16(1);
    out.U32(40);
    padded("", 96 + 48 + 48);           // key map, volume and panning envelopes
    padded("", 8 + 2 + 4 + 2 + 2 + 20); // envelope points and types, vibrato, fadeout, reserved
    out.U32(SampleLength);
    out.U32(0);
    out.U32(SampleLength);
    out.U8(64);  // volume
    out.U8(0);   // finetune
    out.U8(1);   // forward loop, 8-bit
    out.U8(128); // panning
    out.U8(0);   // relative note
    out.U8(0);
    padded("square", 22);
    int previous = 0;
    for (int i = 0; i < SampleLength; ++i) {
        const int value = i < SampleLength / 2 ? 64 : -64;
        out.U8(static_cast<uint8_t>(value - previous)); // stored as differences
        previous = value;
    }
    return out.Take();
}

namespace {

// Every effect name the game plays: a short, quiet tone each.
std::vector<uint8_t> TestSoundArchive() {
    TWaveArchive archive;
    for (const char* name : {"Beep", "Shot", "Roket", "Explod", "Bonus", "Die", "Over", "Level"}) {
        std::vector<int> samples(441);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int>(4000 * std::sin(0.1 * static_cast<double>(i)));
        archive.Items.push_back({name, false, 0, PcmWave(1, 16, 44100, samples)});
    }
    return WriteWaveArchive(archive);
}

class TFolder {
  public:
    TFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brontovar-game.XXXXXX");
        if (!mkdtemp(pattern.data()))
            std::abort();
        Path = pattern + "/";
        std::filesystem::create_directory(Path + "Sound");
        std::filesystem::create_directory(Path + "Data");
        for (const char* pictures : {"Data/MData.dxg", "Data/GData.dxg"})
            std::filesystem::copy_file(std::string(BRONTOVAR_GAME_DIR "/") + pictures,
                                       Path + pictures);
        SaveFileBytes(Path + "Sound/GSnd.dxg", TestSoundArchive());
        SaveFileBytes(Path + "Sound/1.xm", TinyXm(8, 49));
        SaveFileBytes(Path + "Sound/2.xm", TinyXm(8, 61));
    }
    ~TFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    std::string Path;
};

} // namespace

const std::string& TestGameFolder() {
    static const TFolder folder;
    return folder.Path;
}
