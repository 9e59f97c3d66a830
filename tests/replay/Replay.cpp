/*
 * Reads and writes replay recordings as text lines holding the seed, key events and checkpoints,
 * and takes and compares checkpoints of the running game. CheckNow snapshots the game globals and
 * the sprite tree. FirstDifference reports the first field where a recorded and a fresh checkpoint
 * disagree, so a replay can stop at its first divergence.
 */
#include "Replay.h"

#include "shell/Form1.h"
#include "shell/GameState.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

TReplay ReadReplay(std::istream& In) {
    TReplay replay;
    std::string line;
    int number = 0;
    while (std::getline(In, line)) {
        ++number;
        std::istringstream words(line);
        std::string what;
        // Blank lines and lines starting with # are skipped.
        if (!(words >> what) || what[0] == '#')
            continue;
        bool ok = true;
        if (what == "seed") {
            ok = static_cast<bool>(words >> replay.Seed);
        } else if (what == "down" || what == "up") {
            TReplayInput input;
            input.Down = what == "down";
            ok = static_cast<bool>(words >> input.Frame >> input.Key);
            replay.Inputs.push_back(input);
        } else if (what == "check") {
            TReplayCheck c;
            // The checksum is read in hex to match WriteReplay; the flag is set only on this
            // line's own stream.
            ok = static_cast<bool>(words >> c.Frame >> c.Screen >> c.Score >> c.Level >> c.Lives >>
                                   c.Bunker >> c.Sprites >> std::hex >> c.Checksum);
            replay.Checks.push_back(c);
        } else {
            ok = false;
        }
        // Any unknown keyword or unparsable field throws, naming the line's number and text.
        if (!ok)
            throw std::runtime_error("replay line " + std::to_string(number) + ": " + line);
    }
    return replay;
}

void WriteReplay(std::ostream& Out, const TReplay& Replay) {
    Out << "# seed; down|up FRAME KEY; check FRAME SCREEN SCORE LEVEL LIVES BUNKER SPRITES SUM\n";
    Out << "seed " << Replay.Seed << '\n';
    for (const TReplayInput& i : Replay.Inputs)
        Out << (i.Down ? "down " : "up ") << i.Frame << ' ' << i.Key << '\n';
    for (const TReplayCheck& c : Replay.Checks)
        Out << "check " << c.Frame << ' ' << c.Screen << ' ' << c.Score << ' ' << c.Level << ' '
            << c.Lives << ' ' << c.Bunker << ' ' << c.Sprites << ' ' << std::hex << c.Checksum
            << std::dec << '\n';
}

namespace {

// FNV-1a over the sprites' kinds and places, in tree order.
uint32_t Checksum() {
    uint32_t h = 2166136261u;
    auto mix = [&](uint32_t v) {
        // Each value is mixed as four bytes, lowest first, so each name character also adds three
        // zero bytes.
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 16777619u;
        }
    };
    for (const TSprite* s : Form1->DXSpriteEngine1.Engine.Children()) {
        for (const char c : std::string(typeid(*s).name()))
            mix(static_cast<uint8_t>(c));
        // Positions are taken in sixteenths of a pixel, so moves smaller than about 1/32 pixel are
        // rounded away.
        mix(static_cast<uint32_t>(std::lround(s->X * 16)));
        mix(static_cast<uint32_t>(std::lround(s->Y * 16)));
    }
    return h;
}

} // namespace

TReplayCheck CheckNow(int Frame) {
    TReplayCheck c;
    c.Frame = Frame;
    // An empty screen name is written as - so that the word-based reader still finds a field
    // there.
    c.Screen = G.CurrentScreen.empty() ? "-" : G.CurrentScreen;
    // The score is held XOR ScoreMask, so it is unmasked for the record.
    c.Score = G.Score ^ ScoreMask;
    c.Level = G.Level;
    // -1 marks a check taken with no player.
    c.Lives = G.Player ? G.Player->Lives : -1;
    c.Bunker = G.BunkerHealth;
    c.Sprites = static_cast<int>(Form1->DXSpriteEngine1.Engine.Children().size());
    c.Checksum = Checksum();
    return c;
}

std::string FirstDifference(const TReplayCheck& Expected, const TReplayCheck& Actual) {
    std::ostringstream out;
    out << "frame " << Expected.Frame << ": ";
    // Fields are compared in a fixed order and only the first mismatch is named; equal checks give
    // an empty string.
    if (Expected.Screen != Actual.Screen)
        out << "screen " << Expected.Screen << " became " << Actual.Screen;
    else if (Expected.Score != Actual.Score)
        out << "score " << Expected.Score << " became " << Actual.Score;
    else if (Expected.Level != Actual.Level)
        out << "level " << Expected.Level << " became " << Actual.Level;
    else if (Expected.Lives != Actual.Lives)
        out << "lives " << Expected.Lives << " became " << Actual.Lives;
    else if (Expected.Bunker != Actual.Bunker)
        out << "bunker " << Expected.Bunker << " became " << Actual.Bunker;
    else if (Expected.Sprites != Actual.Sprites)
        out << "sprites " << Expected.Sprites << " became " << Actual.Sprites;
    else if (Expected.Checksum != Actual.Checksum)
        out << "the sprites' places differ";
    else
        return {};
    return out.str();
}
