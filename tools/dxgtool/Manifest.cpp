/*
 * Reads and writes the manifest text. ParseManifest cuts the text into lines, SplitWords turns
 * each line into words, and ParseLine checks the header line and then hands item lines to
 * ParsePicture or ParseSound, whose key=value settings go through ForEachSetting and the value
 * parsers. Errors on one line are TLineError and gain the source and line number in ParseManifest.
 * The Format and Quote functions write the same syntax back, so a formatted manifest parses to the
 * same items.
 */
#include "Manifest.h"

#include "sprites/archive/ArchiveColors.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <tuple>

namespace {

// Marks errors that belong to a single line, so ParseManifest can add the place without catching
// unrelated errors.
class TLineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Splits a line into words; a double-quoted part may hold spaces and the escapes \" \\ \n \t
// \xHH. `key="a b"` is one word. A # outside quotes starts a comment.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (true) {
        while (i < line.size() && isSpace(line[i]))
            ++i;
        // A '#' only starts a comment where a word would begin; inside a word, as in a#b, it is
        // kept.
        if (i == line.size() || line[i] == '#')
            return words;
        std::string word;
        while (i < line.size() && !isSpace(line[i])) {
            // Plain characters and quoted parts may mix within one word: key="a b" reads as key=a
            // b, with the quotes themselves dropped.
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            for (++i;; ++i) {
                if (i >= line.size())
                    throw TLineError("missing closing quote");
                if (line[i] == '"')
                    break;
                if (line[i] != '\\') {
                    word += line[i];
                    continue;
                }
                if (++i >= line.size())
                    throw TLineError("missing closing quote");
                switch (line[i]) {
                case 'n':
                    word += '\n';
                    break;
                case 't':
                    word += '\t';
                    break;
                case 'x': {
                    // Example: \x41 adds the byte 0x41 and steps i past both digits; a single
                    // digit or a sign is refused.
                    unsigned value = 0;
                    const auto hex = line.substr(i + 1, 2);
                    if (hex.size() != 2 ||
                        std::from_chars(hex.data(), hex.data() + 2, value, 16).ptr !=
                            hex.data() + 2)
                        throw TLineError("\\x needs two hex digits");
                    word += static_cast<char>(value);
                    i += 2;
                    break;
                }
                // Any other escaped character stands for itself, which covers \" and \\; an
                // unknown one such as \q just becomes q.
                default:
                    word += line[i];
                }
            }
            // Steps over the closing quote and goes on with the same word, so text after the quote
            // joins it.
            ++i;
        }
        words.push_back(std::move(word));
    }
}

int32_t ParseInt(std::string_view text, std::string_view key) {
    int32_t value = 0;
    // from_chars rejects empty text, a leading '+', trailing characters and values outside
    // int32_t, e.g. "12a" or "3000000000".
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw TLineError(std::string(key) + " needs a whole number, not \"" + std::string(text) +
                         "\"");
    return value;
}

std::pair<int32_t, int32_t> ParseSize(std::string_view text, std::string_view key) {
    // Splits at the first 'x': "32x48" gives 32 and 48, while "32x" fails in ParseInt on the empty
    // height.
    const size_t x = text.find('x');
    if (x == std::string_view::npos)
        throw TLineError(std::string(key) + " needs WIDTHxHEIGHT, not \"" + std::string(text) +
                         "\"");
    return {ParseInt(text.substr(0, x), key), ParseInt(text.substr(x + 1), key)};
}

bool ParseYesNo(std::string_view text, std::string_view key) {
    if (text == "yes")
        return true;
    if (text == "no")
        return false;
    throw TLineError(std::string(key) + " needs yes or no, not \"" + std::string(text) + "\"");
}

TColor ParseKeyColor(std::string_view text) {
    uint32_t value = 0;
    auto hex = [&](std::string_view digits) {
        return !digits.empty() &&
               std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr ==
                   digits.data() + digits.size();
    };
    // Three spellings are tried in turn: #RRGGBB read as a plain hex value, 0x with eight hex
    // digits passed through ColorFromStored as a signed 32-bit stored value, and a colour name
    // known to ColorFromIdent.
    if (text.size() == 7 && text[0] == '#' && hex(text.substr(1)))
        return value;
    if (text.size() == 10 && text.starts_with("0x") && hex(text.substr(2)))
        return ColorFromStored(static_cast<int32_t>(value));
    if (const auto named = ColorFromIdent(text))
        return *named;
    throw TLineError("key needs #RRGGBB, a colour name such as clNone, or 0x and 8 hex digits, "
                     "not \"" +
                     std::string(text) + "\"");
}

std::string YesNo(bool value) {
    return value ? "yes" : "no";
}

// key=value words after the item's name, each key known to `apply`.
template <typename Apply> void ForEachSetting(const std::vector<std::string>& words, Apply apply) {
    // Settings start at the third word, after the line's keyword and the item name; a key given
    // twice keeps the later value.
    for (size_t i = 2; i < words.size(); ++i) {
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos)
            throw TLineError("expected key=value, not \"" + words[i] + "\"");
        // The split is at the first '=', so a value may itself contain '='; apply returns false
        // only for a key it does not know.
        if (!apply(std::string_view(words[i]).substr(0, eq),
                   std::string_view(words[i]).substr(eq + 1)))
            throw TLineError("unknown key \"" + words[i].substr(0, eq) + "\"");
    }
}

TManifestPicture ParsePicture(const std::vector<std::string>& words) {
    TManifestPicture p;
    // ParseLine only calls this with at least two words, so words[1], the name, exists; settings
    // left out keep the values of a default-constructed entry.
    p.Entry.Name = words[1];
    ForEachSetting(words, [&](std::string_view key, std::string_view value) {
        if (key == "file")
            p.File = value;
        else if (key == "pattern")
            std::tie(p.Entry.PatternWidth, p.Entry.PatternHeight) = ParseSize(value, key);
        else if (key == "skip")
            std::tie(p.Entry.SkipWidth, p.Entry.SkipHeight) = ParseSize(value, key);
        else if (key == "transparent")
            p.Entry.Transparent = ParseYesNo(value, key);
        else if (key == "key")
            p.Entry.TransparentColor = ParseKeyColor(value);
        else if (key == "systemmemory")
            p.Entry.SystemMemory = ParseYesNo(value, key);
        else
            return false;
        return true;
    });
    return p;
}

TManifestSound ParseSound(const std::vector<std::string>& words) {
    TManifestSound s;
    s.Entry.Name = words[1];
    ForEachSetting(words, [&](std::string_view key, std::string_view value) {
        if (key == "file")
            s.File = value;
        else if (key == "looped")
            s.Entry.Looped = ParseYesNo(value, key);
        else if (key == "maxplaying")
            s.Entry.MaxPlayingCount = ParseInt(value, key);
        else
            return false;
        return true;
    });
    return s;
}

void ParseLine(TManifest& m, bool& started, const std::vector<std::string>& words) {
    const std::string& what = words[0];
    // The first line with words must be the header; a later "archive" line is not recognised and
    // fails as an unexpected line.
    if (!started) {
        if (what != "archive" || words.size() != 2 ||
            (words[1] != "pictures" && words[1] != "sounds"))
            throw TLineError(
                "the manifest must start with \"archive pictures\" or \"archive sounds\"");
        m.Kind = words[1] == "pictures" ? TArchiveKind::Pictures : TArchiveKind::Sounds;
        started = true;
        return;
    }
    const bool pictures = m.Kind == TArchiveKind::Pictures;
    // Each line kind is only accepted in its own archive kind; a second colortable line replaces
    // the first.
    if (what == "colortable" && pictures && words.size() == 2)
        m.ColorTableFile = words[1];
    else if (what == "picture" && pictures && words.size() >= 2)
        m.Pictures.push_back(ParsePicture(words));
    else if (what == "sound" && !pictures && words.size() >= 2)
        m.Sounds.push_back(ParseSound(words));
    else
        throw TLineError(
            std::string("expected ") +
            (pictures ? "\"picture NAME ...\" or \"colortable FILE\"" : "\"sound NAME ...\"") +
            ", not \"" + what + "\"");
}

} // namespace

TManifest ParseManifest(std::string_view text, const std::string& source) {
    TManifest manifest;
    bool started = false;
    int number = 0;
    // The bound is <= so the text after the last newline is visited too; for "a\nb\n" the lines
    // are a, b and an empty third one, and an empty text still yields one empty line.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        // Every line counts, blank and comment lines included, so the number matches the line in
        // an editor.
        ++number;
        try {
            const auto words = SplitWords(text.substr(start, end - start));
            if (!words.empty())
                ParseLine(manifest, started, words);
        } catch (const TLineError& e) {
            throw std::runtime_error(source + ":" + std::to_string(number) + ": " + e.what());
        }
        start = end + 1;
    }
    // A text with only blank or comment lines never reaches the header and is reported as empty.
    if (!started)
        throw std::runtime_error(source + ": the manifest is empty");
    return manifest;
}

std::string QuoteWord(std::string_view word) {
    // Example: Sky stays as it is, while an empty word prints as "" and a word with a space, tab,
    // quote, backslash, '#' or control character is quoted.
    const bool plain = !word.empty() && word.find_first_of(" \t\"\\#") == std::string_view::npos &&
                       std::ranges::none_of(word, [](char c) {
                           return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
                       });
    if (plain)
        return std::string(word);
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
            quoted += hex;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string FormatKeyColor(TColor color) {
    char text[16];
    // The cases mirror ParseKeyColor: ordinary colours as #RRGGBB, special ones by name when
    // IdentOfColor has one, otherwise as 0x with the eight-digit stored value.
    if (!IsSpecialColor(color))
        std::snprintf(text, sizeof text, "#%06X", color);
    else if (const auto name = IdentOfColor(color))
        return std::string(*name);
    else
        std::snprintf(text, sizeof text, "0x%08X", static_cast<uint32_t>(ColorToStored(color)));
    return text;
}

// The keys and value forms here are the ones ParsePicture accepts, so this text can go straight
// back into a manifest.
std::string FormatPictureFields(const TPictureEntry& e) {
    return "pattern=" + std::to_string(e.PatternWidth) + "x" + std::to_string(e.PatternHeight) +
           " skip=" + std::to_string(e.SkipWidth) + "x" + std::to_string(e.SkipHeight) +
           " transparent=" + YesNo(e.Transparent) + " key=" + FormatKeyColor(e.TransparentColor) +
           " systemmemory=" + YesNo(e.SystemMemory);
}

std::string FormatSoundFields(const TWaveEntry& e) {
    return "looped=" + YesNo(e.Looped) + " maxplaying=" + std::to_string(e.MaxPlayingCount);
}

std::string FormatManifest(const TManifest& m) {
    // An empty file name writes no file= word, which parses back to an empty File, meaning an item
    // without data.
    auto file = [](const std::string& f) { return f.empty() ? "" : " file=" + QuoteWord(f); };
    std::string text;
    if (m.Kind == TArchiveKind::Pictures) {
        text = "archive pictures\n";
        if (!m.ColorTableFile.empty())
            text += "colortable " + QuoteWord(m.ColorTableFile) + "\n";
        for (const TManifestPicture& p : m.Pictures)
            text += "picture " + QuoteWord(p.Entry.Name) + file(p.File) + " " +
                    FormatPictureFields(p.Entry) + "\n";
    } else {
        text = "archive sounds\n";
        for (const TManifestSound& s : m.Sounds)
            text += "sound " + QuoteWord(s.Entry.Name) + file(s.File) + " " +
                    FormatSoundFields(s.Entry) + "\n";
    }
    return text;
}
