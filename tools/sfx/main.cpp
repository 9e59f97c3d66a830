// sfxsynth RECIPE.txt OUT.wav: renders a sound recipe to a 16-bit mono RIFF wave.
#include "RecipeParser.h"
#include "Synth.h"
#include "WavFile.h"

#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: sfxsynth RECIPE OUT.wav\n";
        return 2;
    }
    try {
        const TRecipe recipe = ParseRecipe(ReadTextFile(argv[1]), argv[1]);
        const auto wav = EncodeWav16(ToPcm16(RenderRecipe(recipe)), recipe.Rate, 1);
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
