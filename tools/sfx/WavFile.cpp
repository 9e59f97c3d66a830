/*
 * Writes the fields of a 16-bit PCM format chunk and the sample bytes as two buffers, then hands
 * both to EncodeWave with a padded chunk layout to build the RIFF image.
 */
#include "WavFile.h"

#include "sprites/archive/ByteWriter.h"
#include "sprites/archive/Wave.h"

std::vector<uint8_t> EncodeWav16(std::span<const int16_t> samples, int rate, int channels) {
    constexpr uint16_t Pcm = 1;
    const auto blockAlign = static_cast<uint16_t>(2 * channels);
    TByteWriter format;
    format.U16(Pcm);
    format.U16(static_cast<uint16_t>(channels));
    format.U32(static_cast<uint32_t>(rate));
    // Bytes per second: 44100 Hz mono gives 88200.
    format.U32(static_cast<uint32_t>(rate) * blockAlign);
    format.U16(blockAlign);
    format.U16(16);
    TByteWriter data;
    for (int16_t sample : samples) {
        data.U16(static_cast<uint16_t>(sample));
    }
    return EncodeWave({format.Take(), data.Take()}, TChunkLayout::Padded);
}
