// battleart: makes the battle pictures that are derived rather than drawn. Each command names
// the battle manifest, which says where a picture goes, how it is keyed and cut into frames.
#include "BattleManifest.h"
#include "GroundArt.h"
#include "Mirror.h"
#include "tools/dxgtool/PngFile.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Status 2 marks wrong arguments, apart from 1 for a command that failed.
int Usage() {
    std::cerr << "usage: battleart ground MANIFEST BACKDROP.png SOIL.png FONGAME.png\n"
                 "         the ground along the road: the background and the strip Niz\n"
                 "       battleart mirror MANIFEST NAME TWIN\n"
                 "         TWIN is NAME facing the other way, frame by frame\n"
                 "       battleart stand MANIFEST DRAWN.png LEFT TOP NAME\n"
                 "         NAME is DRAWN, placed at (LEFT, TOP), cut off at the road\n";
    return 2;
}

// Backdrop and soil are read without a key. The background goes to the path on the command line,
// but the strip goes to the manifest's path for Niz, keyed with Niz's key.
void Ground(const TBattleManifest& m, const std::vector<std::string>& args) {
    const TGroundArt art = ComposeGround(ReadPng(args[2], std::nullopt),
                                         ReadPng(args[3], std::nullopt), m.KeyOf("Niz"));
    WritePng(args[4], art.Background);
    WritePng(m.PathOf("Niz"), art.Strip);
}

// Both pictures must share frame sizes because the mirror is written to the twin's file with the
// source's cutting. A PatternWidth of 0 or less means one frame as wide as the picture.
void Mirror(const TBattleManifest& m, const std::string& name, const std::string& twin) {
    const TPictureEntry& from = m.Picture(name).Entry;
    const TPictureEntry& to = m.Picture(twin).Entry;
    if (from.PatternWidth != to.PatternWidth || from.PatternHeight != to.PatternHeight)
        throw std::runtime_error(name + " and " + twin + " must have the same frames");
    const TSurface picture = ReadPng(m.PathOf(name), m.KeyOf(name));
    const int frameWidth = from.PatternWidth > 0 ? from.PatternWidth : picture.Width();
    WritePng(m.PathOf(twin), Mirrored(picture, frameWidth));
}

// DRAWN is read with NAME's key so both uses of the key agree. std::stoi throws on a non-number,
// and main reports that like any other error.
void Stand(const TBattleManifest& m, const std::vector<std::string>& args) {
    const std::string& name = args[5];
    TSurface picture = ReadPng(args[2], m.KeyOf(name));
    KeyBelowRoad(picture, std::stoi(args[3]), std::stoi(args[4]), m.KeyOf(name));
    WritePng(m.PathOf(name), picture);
}

} // namespace

int main(int argc, char** argv) {
    // The program name is dropped, so args[0] is the command and each count below includes the
    // command and the manifest.
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // A known command with the wrong count also gets the usage; the manifest is opened only
        // once the count matches.
        if (args.size() == 5 && args[0] == "ground")
            Ground(TBattleManifest(args[1]), args);
        else if (args.size() == 4 && args[0] == "mirror")
            Mirror(TBattleManifest(args[1]), args[2], args[3]);
        else if (args.size() == 6 && args[0] == "stand")
            Stand(TBattleManifest(args[1]), args);
        else
            return Usage();
    } catch (const std::exception& error) {
        // Any std::exception from reading, checking or writing ends the run with its message and
        // status 1.
        std::cerr << "battleart: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
