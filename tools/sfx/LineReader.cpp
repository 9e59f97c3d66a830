/*
 * Reads the line format: ForEachLine cuts the text into lines, SplitWords cuts each line into
 * words, and the handler sees only lines that hold words. The Parse functions turn single words
 * into values and throw messages that ForEachLine prefixes with the place.
 */
#include "LineReader.h"

#include "Notes.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

TWords SplitWords(std::string_view line) {
    TWords words;
    size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        // '\r' counts as a blank, so files with CRLF line ends split the same as LF ones.
        if (at == std::string_view::npos || line[at] == '#') {
            return words;
        }
        const size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.emplace_back(line.substr(at, end - at));
        at = end;
    }
}

void ForEachLine(std::string_view text, const std::string& source,
                 const std::function<void(const TWords&)>& each) {
    int number = 0;
    while (!text.empty()) {
        // Blank and comment lines are counted too, so error numbers match the file.
        ++number;
        // A last line without a newline is still read, and a newline at the very end adds no empty
        // line.
        const size_t end = std::min(text.find('\n'), text.size());
        const TWords words = SplitWords(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (words.empty()) {
            continue;
        }
        try {
            each(words);
        } catch (const std::exception& e) {
            throw std::runtime_error(source + ":" + std::to_string(number) + ": " + e.what());
        }
    }
}

double ParseNumber(const std::string& word) {
    double value = 0;
    // from_chars accepts forms like 2.5, -1 and 1e3 but not a leading '+' or trailing text such as
    // 440hz.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw std::runtime_error("'" + word + "' is not a number");
    }
    return value;
}

int ParseInteger(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw std::runtime_error("'" + word + "' is not a whole number");
    }
    return value;
}

double ParseFrequency(const std::string& word) {
    // Note names are tried first; a plain number must be above zero, so 440 gives 440 Hz and 0 is
    // refused.
    if (const auto note = ParseNote(word)) {
        return NoteFrequency(*note);
    }
    const double hertz = ParseNumber(word);
    if (hertz <= 0) {
        throw std::runtime_error("a frequency must be above 0 Hz");
    }
    return hertz;
}

std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(path + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
