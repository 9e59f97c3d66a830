// sfxsynth RECIPE.txt OUT.wav: renders a sound recipe to a 16-bit mono RIFF wave.
#include "RecipeParser.h"
#include "Synth.h"
#include "WavFile.h"
#include "sprites/archive/ArchiveFile.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: sfxsynth RECIPE OUT.wav\n";
        return 2;
    }
    try {
        const TRecipe recipe = ParseRecipe(ReadTextFile(argv[1]), argv[1]);
        const auto wav = EncodeWav16(ToPcm16(RenderRecipe(recipe)), recipe.Rate, 1);
        SaveFileBytes(argv[2], wav);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
