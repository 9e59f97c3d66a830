/*
 * Builds the score submission text and converts it to and from the score alphabet. Encoding reads
 * the bytes as one big-endian bit string, left-padded with zeros to a multiple of five bits, and
 * writes one alphabet letter per five bits. Decoding reverses this and rejects anything the
 * encoder cannot produce. BuildPayload pads its text to whole five-byte groups, which the encoder
 * turns into whole eight-letter groups.
 */
#include "online/ScorePayload.h"

namespace ScorePayload {

namespace {

constexpr int BitsPerCharacter = 5;
constexpr int BitsPerByte = 8;

int AlphabetIndex(char c) {
    const auto at = ScoreAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

} // namespace

std::string EncodePayload(std::string_view Text) {
    const std::size_t bits = Text.size() * BitsPerByte;
    // Leading zero bits fill the first group, so the value reads as if padded on the left.
    const std::size_t padded = (bits + BitsPerCharacter - 1) / BitsPerCharacter * BitsPerCharacter;
    std::string out;
    out.reserve(padded / BitsPerCharacter);
    unsigned group = 0;
    int groupBits = static_cast<int>(padded - bits);
    for (const char c : Text) {
        const auto byte = static_cast<unsigned char>(c);
        for (int bit = BitsPerByte - 1; bit >= 0; --bit) {
            group = (group << 1) | ((byte >> bit) & 1u);
            if (++groupBits == BitsPerCharacter) {
                out += ScoreAlphabet[group];
                group = 0;
                groupBits = 0;
            }
        }
    }
    return out;
}

std::optional<std::string> DecodePayload(std::string_view Encoded) {
    const std::size_t bits = Encoded.size() * BitsPerCharacter;
    const std::size_t bytes = bits / BitsPerByte;
    // Leading is the left padding the encoder added. Two letters carry 10 bits: one byte plus 2
    // padding bits. Three letters carry 15 bits: one byte plus 7, which no encoding produces.
    std::size_t leading = bits - bytes * BitsPerByte;
    if (leading >= BitsPerCharacter)
        return std::nullopt; // more leading bits than an encoding ever adds
    std::string out;
    out.reserve(bytes);
    unsigned value = 0;
    int valueBits = 0;
    for (const char c : Encoded) {
        const int index = AlphabetIndex(c);
        if (index < 0)
            return std::nullopt;
        for (int bit = BitsPerCharacter - 1; bit >= 0; --bit) {
            const unsigned b = (static_cast<unsigned>(index) >> bit) & 1u;
            if (leading > 0) {
                // Padding bits must be zero, so each text has exactly one accepted encoding.
                if (b != 0)
                    return std::nullopt;
                --leading;
                continue;
            }
            value = (value << 1) | b;
            if (++valueBits == BitsPerByte) {
                out += static_cast<char>(value);
                value = 0;
                valueBits = 0;
            }
        }
    }
    return out;
}

std::string BuildPayload(std::string_view EnteredName, int32_t Score, std::string_view Token,
                         std::string_view PlayerName) {
    std::string payload = "type=0|name=";
    payload += EnteredName;
    payload += "|score=" + std::to_string(Score);
    payload += "|key=";
    payload += KeyLetter;
    payload += "|p=";
    payload += Token;
    payload += "|add=";
    payload += PlayerName;
    payload += "|z=";
    // For example, a 42-byte payload gets three "0"s to reach 45 bytes, which encode to 72 letters
    // with no padding bits.
    while (payload.size() % PaddingGroup != 0)
        payload += Padding;
    return payload;
}

std::string TokenFromReply(std::string_view Reply) {
    std::string_view field;
    // Each pass cuts off one field that ends with a bar, so after five passes field holds the
    // fifth. Text after the last bar is never a field: "OK|a|b|c|t|x" gives "t", but "OK|a|b|c|t"
    // gives nothing. Once a bar is missing, field stays empty.
    for (int split = 0; split < 5; ++split) {
        const auto bar = Reply.find('|');
        if (bar == std::string_view::npos) {
            field = {};
            continue;
        }
        field = Reply.substr(0, bar);
        Reply.remove_prefix(bar + 1);
    }
    return std::string(field);
}

} // namespace ScorePayload
