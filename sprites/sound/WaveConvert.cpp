#include "WaveConvert.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr uint16_t PcmFormatTag = 1;

std::vector<int16_t> DecodeStereo(const TWave& Wave) {
    const int channels = Wave.Channels();
    const int bytesPerSample = Wave.BitsPerSample() / 8;
    const size_t frames = Wave.Data.size() / (channels * bytesPerSample);
    std::vector<int16_t> stereo(frames * 2);
    const uint8_t* in = Wave.Data.data();
    for (size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c, in += bytesPerSample) {
            // 8-bit samples are unsigned around 128, 16-bit ones signed little-endian.
            const int value = bytesPerSample == 1 ? (in[0] - 128) * 256
                                                  : static_cast<int16_t>(in[0] | in[1] << 8);
            stereo[f * 2 + c] = static_cast<int16_t>(value);
        }
        if (channels == 1)
            stereo[f * 2 + 1] = stereo[f * 2];
    }
    return stereo;
}

double Sinc(double x) {
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

double Blackman(double u) { // u in -1 .. 1
    return 0.42 + 0.5 * std::cos(std::numbers::pi * u) + 0.08 * std::cos(2 * std::numbers::pi * u);
}

// Windowed-sinc interpolation, band-limited to the lower of the two rates so that neither do
// images stay above a raised rate nor do high tones fold back below a lowered one. Done once
// per sound, at load, so its cost does not matter. Before and after the sound is silence.
std::vector<int16_t> Resample(const std::vector<int16_t>& in, uint32_t from, uint32_t to) {
    constexpr double ZeroCrossings = 16;
    const auto inFrames = static_cast<ptrdiff_t>(in.size() / 2);
    const size_t outFrames = (uint64_t(inFrames) * to + from / 2) / from;
    const double cutoff = std::min(1.0, double(to) / from); // of the recorded Nyquist frequency
    const double halfWidth = ZeroCrossings / cutoff;        // in recorded frames
    std::vector<int16_t> out(outFrames * 2);
    for (size_t i = 0; i < outFrames; ++i) {
        const double x = static_cast<double>(i) * from / to;
        const auto first = static_cast<ptrdiff_t>(std::ceil(x - halfWidth));
        const auto last = static_cast<ptrdiff_t>(std::floor(x + halfWidth));
        double left = 0, right = 0, weights = 0;
        for (ptrdiff_t n = first; n <= last; ++n) {
            const double d = x - static_cast<double>(n);
            const double w = Sinc(cutoff * d) * Blackman(d / halfWidth);
            weights += w;
            if (n >= 0 && n < inFrames) {
                left += w * in[static_cast<size_t>(n) * 2];
                right += w * in[static_cast<size_t>(n) * 2 + 1];
            }
        }
        for (const auto& [channel, sum] : {std::pair{0, left}, std::pair{1, right}})
            out[i * 2 + channel] =
                static_cast<int16_t>(std::lrint(std::clamp(sum / weights, -32768.0, 32767.0)));
    }
    return out;
}

} // namespace

TPcm ConvertWave(const TWave& Wave, int Rate) {
    TPcm pcm;
    pcm.SourceRate = static_cast<uint32_t>(Rate);
    if (Wave.Empty())
        return pcm;
    const int channels = Wave.Channels();
    const int bits = Wave.BitsPerSample();
    const uint32_t rate = Wave.SamplesPerSec();
    if (Wave.FormatTag() != PcmFormatTag || (channels != 1 && channels != 2) ||
        (bits != 8 && bits != 16) || rate < MinWaveRate || rate > MaxWaveRate)
        throw ESoundBufferError("Wave format is not supported");
    pcm.SourceRate = rate;
    pcm.Samples = DecodeStereo(Wave);
    if (rate != static_cast<uint32_t>(Rate))
        pcm.Samples = Resample(pcm.Samples, rate, static_cast<uint32_t>(Rate));
    return pcm;
}
