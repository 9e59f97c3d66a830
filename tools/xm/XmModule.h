#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A tracker module as the XM file stores it. Notes count from C-0 = 1; 97 releases the note.
constexpr uint8_t XmKeyOff = 97;
// The volume column sets the volume 0..64 as 0x10 + volume.
constexpr uint8_t XmSetVolume = 0x10;

struct TXmCell {
    uint8_t Note = 0;
    uint8_t Instrument = 0;
    uint8_t Volume = 0;
    uint8_t Effect = 0;
    uint8_t Param = 0;
};

struct TXmPattern {
    int Rows = 64;
    std::vector<TXmCell> Cells; // row by row, one cell per channel
};

struct TXmEnvelopePoint {
    uint16_t Tick = 0;
    uint16_t Value = 0; // 0..64
};

// 16-bit mono; loop points count samples, a loop length of 0 plays once.
struct TXmSample {
    std::vector<int16_t> Data;
    uint32_t LoopStart = 0;
    uint32_t LoopLength = 0;
    uint8_t Volume = 64;
    int8_t Finetune = 0; // 1/128 semitone
    uint8_t Panning = 128;
    int8_t RelativeNote = 0;
};

struct TXmInstrument {
    std::string Name;
    TXmSample Sample;
    std::vector<TXmEnvelopePoint> VolumeEnvelope; // empty: no envelope
    std::optional<uint8_t> SustainPoint;
    uint16_t Fadeout = 0;
};

struct TXmModule {
    std::string Name;
    int Channels = 8;
    int Speed = 6; // ticks per row
    int Bpm = 125;
    int Restart = 0; // the order position playing continues from after the end
    std::vector<uint8_t> Order;
    std::vector<TXmPattern> Patterns;
    std::vector<TXmInstrument> Instruments;
};
