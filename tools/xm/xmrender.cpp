// xmrender MODULE.xm OUT.wav SECONDS: plays a module the way the game does, repeating it when
// it ends, and writes what it plays as a 44.1 kHz stereo wave, to listen to and measure.
#include "platform/music/XmpMusic.h"
#include "sprites/archive/ArchiveFile.h"
#include "tools/sfx/LineReader.h"
#include "tools/sfx/WavFile.h"

#include <exception>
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
        SaveFileBytes(argv[2], wav);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
