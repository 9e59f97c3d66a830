#include "sprites/archive/ArchiveError.h"
#include "sprites/archive/Wave.h"

// Both chunk layouts: a wave that parses must encode to one that parses the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (TChunkLayout layout : {TChunkLayout::AsStored, TChunkLayout::Padded}) {
        try {
            const TWave wave = ParseWave({data, size}, layout);
            if (!(ParseWave(EncodeWave(wave, layout), layout) == wave))
                __builtin_trap();
        } catch (const EArchiveError&) {
        }
    }
    return 0;
}
