/*
 * Reads a score text into a TScore line by line: top-level lines set up the module and define
 * patterns and the order, while 'instrument' and 'track' open blocks that run to 'end', whose
 * lines feed a recipe builder or become rows. Each name must be defined before it is used, tracks
 * before the patterns that copy them and patterns before the order that lists them, and 'channels'
 * must come before the lines that count their words by it. Finish checks the whole module, then
 * gives each panned channel its own panned copies of the instruments it plays.
 */
#include "ScoreParser.h"

#include "tools/sfx/LineReader.h"
#include "tools/sfx/Notes.h"
#include "tools/sfx/RecipeParser.h"

#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

// An effect's number is its character's index: '0'..'9' give 0..9, 'A' 10 and 'Z' 35.
constexpr std::string_view EffectLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool Blank(const std::string& word) {
    // True for words made only of dots and dashes, such as '...' or '--'.
    return word.find_first_not_of(".-") == std::string::npos;
}

int InRange(const std::string& word, int low, int high) {
    const int value = ParseInteger(word);
    if (value < low || value > high) {
        throw std::runtime_error("'" + word + "' lies outside " + std::to_string(low) + ".." +
                                 std::to_string(high));
    }
    return value;
}

uint8_t CellNote(const std::string& word) {
    if (word == "===") {
        return XmKeyOff;
    }
    const auto note = ParseNote(word);
    if (!note || *note >= 96) {
        throw std::runtime_error("'" + word + "' is no note from C-0 to B-7");
    }
    // Notes are stored one up so 0 can mean no note: C-0 becomes 1 and B-7 becomes 96.
    return static_cast<uint8_t>(*note + 1);
}

void CellEffect(const std::string& word, TXmCell& cell) {
    const size_t effect = word.empty() ? std::string::npos : EffectLetters.find(word[0]);
    int param = 0;
    const char* end = word.data() + word.size();
    // Three characters, an effect character and two hex digits: 'A0F' gives effect 10 and
    // parameter 15.
    if (word.size() != 3 || effect == std::string::npos ||
        std::from_chars(word.data() + 1, end, param, 16).ptr != end) {
        throw std::runtime_error("'" + word + "' is no effect like A0F");
    }
    cell.Effect = static_cast<uint8_t>(effect);
    cell.Param = static_cast<uint8_t>(param);
}

// NOTE INSTRUMENT VOLUME EFFECT, later ones optional, blanks written as dots or dashes.
TXmCell ParseCell(const TWords& words) {
    if (words.size() > 4) {
        throw std::runtime_error("a row holds at most note, instrument, volume and effect");
    }
    TXmCell cell;
    // Missing trailing words count as blanks, so a row may stop after its note.
    const auto given = [&](size_t i) { return i < words.size() && !Blank(words[i]); };
    if (given(0)) {
        cell.Note = CellNote(words[0]);
    }
    if (given(1)) {
        cell.Instrument = static_cast<uint8_t>(InRange(words[1], 1, 128));
    }
    if (given(2)) {
        cell.Volume = static_cast<uint8_t>(XmSetVolume + InRange(words[2], 0, 64));
    }
    if (given(3)) {
        CellEffect(words[3], cell);
    }
    return cell;
}

std::vector<TXmEnvelopePoint> ParseEnvelope(const TWords& words, std::optional<uint8_t>& sustain) {
    std::vector<TXmEnvelopePoint> points;
    for (size_t i = 1; i < words.size(); ++i) {
        std::string word = words[i];
        // A trailing '*' makes this point the sustain point, by its index: '0:64 8:40* 30:0' sets
        // 1.
        if (word.ends_with('*')) {
            sustain = static_cast<uint8_t>(points.size());
            word.pop_back();
        }
        const size_t colon = word.find(':');
        if (colon == std::string::npos) {
            throw std::runtime_error("'" + words[i] + "' is not TICK:LEVEL");
        }
        const int tick = InRange(word.substr(0, colon), 0, 65535);
        // Ticks must strictly rise, so no two points share a tick.
        if (!points.empty() && tick <= points.back().Tick) {
            throw std::runtime_error("envelope ticks must rise");
        }
        points.push_back({static_cast<uint16_t>(tick),
                          static_cast<uint16_t>(InRange(word.substr(colon + 1), 0, 64))});
    }
    // An envelope with no points or with more than 12 is rejected once all words are read.
    if (points.empty() || points.size() > 12) {
        throw std::runtime_error("an envelope has 1 to 12 points");
    }
    return points;
}

std::string JoinRest(const TWords& words, size_t from) {
    std::string text;
    for (size_t i = from; i < words.size(); ++i) {
        text += (text.empty() ? "" : " ") + words[i];
    }
    return text;
}

// Holds the score being built and the mode of the current line; only one block can be open at a
// time, and the two flags route each line.
class TScoreReader {
  public:
    void Line(const TWords& words) {
        // Inside a block every line belongs to that block, so top-level keywords are not
        // recognized until its 'end'.
        if (InInstrument) {
            InstrumentLine(words);
        } else if (InTrack) {
            TrackLine(words);
        } else {
            TopLine(words);
        }
    }

    TScore Finish() {
        if (InInstrument || InTrack) {
            throw std::runtime_error("the last block has no 'end'");
        }
        TXmModule& module = Score.Module;
        if (module.Order.empty()) {
            throw std::runtime_error("the score needs an order");
        }
        // Checked here, since 'restart' may come before the order.
        if (module.Restart >= static_cast<int>(module.Order.size())) {
            throw std::runtime_error("restart lies beyond the order");
        }
        for (const TXmPattern& pattern : module.Patterns) {
            for (const TXmCell& cell : pattern.Cells) {
                // Instrument 0 means no instrument; any other number must name a defined
                // instrument.
                if (cell.Instrument > Score.Instruments.size()) {
                    throw std::runtime_error("instrument " + std::to_string(cell.Instrument) +
                                             " is played but not defined");
                }
            }
        }
        // Placement runs last, after every reference is checked, since it copies instruments by
        // number.
        PlaceChannels();
        return Score;
    }

  private:
    void TopLine(const TWords& words) {
        const std::string& key = words[0];
        TXmModule& module = Score.Module;
        // Top-level settings take exactly one value, checked against an inclusive range.
        const auto value = [&](int low, int high) {
            if (words.size() != 2) {
                throw std::runtime_error("'" + key + "' takes one value");
            }
            return InRange(words[1], low, high);
        };
        if (key == "title") {
            module.Name = JoinRest(words, 1);
        } else if (key == "speed") {
            module.Speed = value(1, 31);
        } else if (key == "bpm") {
            module.Bpm = value(32, 255);
        } else if (key == "channels") {
            module.Channels = value(2, 32);
        } else if (key == "restart") {
            module.Restart = value(0, 255);
        } else if (key == "instrument") {
            StartInstrument(words);
        } else if (key == "track") {
            if (words.size() != 2 || Tracks.contains(words[1])) {
                throw std::runtime_error("'track' needs a new name");
            }
            InTrack = true;
            TrackName = words[1];
        } else if (key == "pattern") {
            AddPattern(words);
        } else if (key == "panning") {
            SetChannelPanning(words);
        } else if (key == "order") {
            // Each 'order' line appends, so a long order may span several lines.
            for (size_t i = 1; i < words.size(); ++i) {
                const auto pattern = PatternIndex.find(words[i]);
                if (pattern == PatternIndex.end()) {
                    throw std::runtime_error("no pattern '" + words[i] + "'");
                }
                module.Order.push_back(pattern->second);
            }
        } else {
            throw std::runtime_error("unknown keyword '" + key + "'");
        }
    }

    void StartInstrument(const TWords& words) {
        const size_t number = Score.Instruments.size() + 1;
        // The first instrument must be written 'instrument 1 NAME', the next 'instrument 2 NAME',
        // and so on; the name may hold spaces.
        if (words.size() < 3 || words[1] != std::to_string(number)) {
            throw std::runtime_error("instruments are numbered in turn; the next is " +
                                     std::to_string(number) + " and needs a name");
        }
        InInstrument = true;
        // Both the instrument and the recipe builder start fresh, so nothing carries over from the
        // previous instrument.
        Instrument = TScoreInstrument{};
        Instrument.Name = JoinRest(words, 2);
        Recipe = TRecipeBuilder{};
    }

    void InstrumentLine(const TWords& words) {
        const std::string& key = words[0];
        if (key == "end") {
            // Finish throws when the recipe is incomplete, so an instrument is stored only once
            // its recipe passes those checks.
            Instrument.Recipe = Recipe.Finish();
            Score.Instruments.push_back(Instrument);
            InInstrument = false;
        } else if (key == "root") {
            // A wrong word count passes an empty name, which ParseNote rejects.
            const auto note = ParseNote(words.size() == 2 ? words[1] : "");
            if (!note) {
                throw std::runtime_error("'root' takes a note such as C-4");
            }
            Instrument.Root = *note;
        } else if (key == "volume" && words.size() == 2) {
            Instrument.Volume = static_cast<uint8_t>(InRange(words[1], 0, 64));
        } else if (key == "panning" && words.size() == 2) {
            Instrument.Panning = static_cast<uint8_t>(InRange(words[1], 0, 255));
        } else if (key == "fadeout" && words.size() == 2) {
            Instrument.Fadeout = static_cast<uint16_t>(InRange(words[1], 0, 4095));
        } else if (key == "volume-envelope") {
            Instrument.VolumeEnvelope = ParseEnvelope(words, Instrument.SustainPoint);
        } else if (!Recipe.Apply(words)) {
            throw std::runtime_error("unknown keyword '" + key + "'");
        }
    }

    void TrackLine(const TWords& words) {
        // Every line but 'end' is a row of up to four words.
        if (words[0] != "end") {
            TrackRows.push_back(ParseCell(words));
            return;
        }
        if (TrackRows.empty()) {
            throw std::runtime_error("track '" + TrackName + "' has no rows");
        }
        Tracks[TrackName] = std::move(TrackRows);
        // The moved-from vector's contents are unspecified, so it is cleared for the next track.
        TrackRows.clear();
        InTrack = false;
    }

    // panning, then per channel 0 (left) .. 255 (right), or '-' to leave it to the instruments.
    void SetChannelPanning(const TWords& words) {
        const int channels = Score.Module.Channels;
        // For three channels, 'panning 0 - 255' puts the first left, the last right and leaves the
        // middle to its instruments.
        if (words.size() != static_cast<size_t>(1 + channels)) {
            throw std::runtime_error("'panning' places each of the " + std::to_string(channels) +
                                     " channels");
        }
        ChannelPanning.assign(static_cast<size_t>(channels), std::nullopt);
        for (int channel = 0; channel < channels; ++channel) {
            const std::string& word = words[static_cast<size_t>(1 + channel)];
            if (word != "-") {
                ChannelPanning[static_cast<size_t>(channel)] =
                    static_cast<uint8_t>(InRange(word, 0, 255));
            }
        }
    }

    // An XM note takes its panning from its instrument, so a channel placed apart plays a copy of
    // each instrument it uses, panned there.
    void PlaceChannels() {
        // Keyed by instrument and panning, so each pair is copied once and shared by every pattern
        // and channel that plays it.
        std::map<std::pair<uint8_t, uint8_t>, uint8_t> copies; // instrument, panning: the copy
        const auto channels = static_cast<size_t>(Score.Module.Channels);
        for (TXmPattern& pattern : Score.Module.Patterns) {
            for (size_t at = 0; at < pattern.Cells.size(); ++at) {
                // Cells are stored row by row, so the index modulo the channel count is the
                // channel; channels without an entry keep their instruments.
                const std::optional<uint8_t> panning = at % channels < ChannelPanning.size()
                                                           ? ChannelPanning[at % channels]
                                                           : std::nullopt;
                uint8_t& instrument = pattern.Cells[at].Instrument;
                if (!panning || instrument == 0) {
                    continue;
                }
                // With 3 instruments, the first cell on a channel panned 0 that plays instrument 2
                // adds a copy numbered 4, and later such cells reuse it.
                const auto [copy, added] = copies.try_emplace({instrument, *panning}, 0);
                if (added) {
                    // The copy's number is the instrument count after adding it, which must stay
                    // within 128.
                    if (Score.Instruments.size() >= 128) {
                        throw std::runtime_error("placing the channels takes over 128 instruments");
                    }
                    TScoreInstrument placed = Score.Instruments[instrument - 1u];
                    placed.Panning = *panning;
                    Score.Instruments.push_back(std::move(placed));
                    copy->second = static_cast<uint8_t>(Score.Instruments.size());
                }
                instrument = copy->second;
            }
        }
    }

    // pattern NAME ROWS, then per channel a track, a track moved by +N/-N semitones, or '-'.
    void AddPattern(const TWords& words) {
        TXmModule& module = Score.Module;
        // Three words for 'pattern', the name and the row count, then one per channel.
        if (words.size() != static_cast<size_t>(3 + module.Channels)) {
            throw std::runtime_error("a pattern names a track or '-' for each of the " +
                                     std::to_string(module.Channels) + " channels");
        }
        if (PatternIndex.contains(words[1])) {
            throw std::runtime_error("pattern '" + words[1] + "' is defined twice");
        }
        TXmPattern& pattern = module.Patterns.emplace_back();
        pattern.Rows = InRange(words[2], 1, 256);
        // Cells are laid out row by row with the channels side by side; a channel marked '-' keeps
        // default cells.
        pattern.Cells.resize(static_cast<size_t>(pattern.Rows * module.Channels));
        for (int channel = 0; channel < module.Channels; ++channel) {
            FillChannel(pattern, channel, words[3 + channel]);
        }
        PatternIndex[words[1]] = static_cast<uint8_t>(module.Patterns.size() - 1);
    }

    // A track shorter than the pattern repeats.
    void FillChannel(TXmPattern& pattern, int channel, const std::string& word) {
        if (word == "-") {
            return;
        }
        // The first '+' or '-' ends the track name, so 'bass+12' names track 'bass' moved up 12
        // semitones and 'bass-5' moves it down 5.
        const size_t shiftAt = std::min(word.find_first_of("+-"), word.size());
        const auto track = Tracks.find(word.substr(0, shiftAt));
        if (track == Tracks.end()) {
            throw std::runtime_error("no track '" + word.substr(0, shiftAt) + "'");
        }
        // from_chars reads '-5' but not '+5'.
        const size_t digits = shiftAt + (word[shiftAt] == '+' ? 1 : 0);
        const int shift = shiftAt < word.size() ? ParseInteger(word.substr(digits)) : 0;
        const std::vector<TXmCell>& rows = track->second;
        for (int row = 0; row < pattern.Rows; ++row) {
            // Rows repeat from the start: a 16-row track fills a 64-row pattern four times.
            TXmCell cell = rows[static_cast<size_t>(row) % rows.size()];
            // Empty notes and key-offs are copied as they are; only real notes move.
            if (cell.Note != 0 && cell.Note != XmKeyOff) {
                const int note = cell.Note + shift;
                // Moved notes must stay within C-0 (1) to B-7 (96).
                if (note < 1 || note > 96) {
                    throw std::runtime_error("'" + word + "' moves a note out of range");
                }
                cell.Note = static_cast<uint8_t>(note);
            }
            pattern.Cells[static_cast<size_t>(row * Score.Module.Channels + channel)] = cell;
        }
    }

    TScore Score;
    // Finished tracks by name, kept after use so several patterns can share one track.
    std::map<std::string, std::vector<TXmCell>> Tracks;
    std::map<std::string, uint8_t> PatternIndex;
    std::vector<std::optional<uint8_t>> ChannelPanning; // empty: the instruments place every note
    bool InInstrument = false;
    bool InTrack = false;
    TScoreInstrument Instrument;
    TRecipeBuilder Recipe;
    std::string TrackName;
    std::vector<TXmCell> TrackRows;
};

} // namespace

TScore ParseScore(std::string_view text, const std::string& source) {
    TScoreReader reader;
    ForEachLine(text, source, [&](const TWords& words) { reader.Line(words); });
    try {
        return reader.Finish();
    } catch (const std::exception& e) {
        // Finish sees the whole text, so its errors are prefixed with the source alone.
        throw std::runtime_error(source + ": " + e.what());
    }
}
