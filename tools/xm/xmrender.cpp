// xmrender MODULE.xm OUT.wav SECONDS: plays a module the way the game does, repeating it when
// it ends, and writes what it plays as a 44.1 kHz stereo wave, to listen to and measure.
#include "platform/music/XmpMusic.h"
#include "tools/sfx/LineReader.h"
#include "tools/sfx/WavFile.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: xmrender MODULE.xm OUT.wav SECONDS\n";
        return 2;
    }
    constexpr int Rate = 44100;
    try {
        const auto music = platform::createXmpMusic();
        const int song = music->SongLoadFromFile(argv[1]);
        if (song == 0) {
            std::cerr << argv[1] << ": cannot be loaded\n";
            return 1;
        }
        music->SongPlay(song);
        std::vector<int16_t> frames(static_cast<size_t>(ParseNumber(argv[3]) * Rate) * 2);
        music->renderMusic(frames.data(), frames.size() / 2, Rate);
        const auto wav = EncodeWav16(frames, Rate, 2);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(wav.data()), static_cast<long>(wav.size()));
        if (!out.flush()) {
            std::cerr << argv[2] << ": cannot be written\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
