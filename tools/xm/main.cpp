// xmcompose SCORE.txt OUT.xm: turns a text score into an XM module.
#include "InstrumentSampler.h"
#include "ScoreParser.h"
#include "XmWriter.h"
#include "sprites/archive/ArchiveFile.h"
#include "tools/sfx/LineReader.h"

#include <exception>
#include <iostream>

// Exits with 2 on wrong arguments, 1 after printing any thrown error, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: xmcompose SCORE OUT.xm\n";
        return 2;
    }
    try {
        TScore score = ParseScore(ReadTextFile(argv[1]), argv[1]);
        // Sampled instruments are appended in score order, after any already in the module, before
        // EncodeXm checks their count.
        for (const TScoreInstrument& instrument : score.Instruments) {
            score.Module.Instruments.push_back(SampleInstrument(instrument));
        }
        const auto xm = EncodeXm(score.Module);
        SaveFileBytes(argv[2], xm);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
