/*
 * Turns an encoded "inf" value into a Submission or a Refusal with a short reason. ReadSubmission
 * decodes the alphabet through ScorePayload::DecodePayload. ReadFields then strips the padding and
 * the "type=" and "|z=" frame, and reads the type. It scans the rest for the one place where the
 * fixed fields stand, checked by FixedFieldsAt. Whatever lies between "|name=" and that place is
 * the name. ReadScore and HasControlByte check the values last.
 */
#include "Submission.h"

#include "online/ScorePayload.h"
#include "shell/Config.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace {

using namespace std::string_view_literals;

constexpr std::string_view TypeLabel = "type="sv;
constexpr std::string_view NameLabel = "|name="sv;
constexpr std::string_view PlayerLabel = "|add="sv;
constexpr std::string_view EndLabel = "|z="sv;
// Between the two names, in this order.
constexpr std::array FixedLabels = {"|score="sv, "|key="sv, "|p="sv};

// Views into the decoded payload, so they are only usable while that string lives.
struct FixedFields {
    std::string_view Score, Key, Token, PlayerName;
};

// The fields when "|score=…|key=…|p=…|add=" stands at the start of Text; the player name is the
// rest.
std::optional<FixedFields> FixedFieldsAt(std::string_view Text) {
    std::array<std::string_view, FixedLabels.size()> values;
    // Each label must follow the previous value directly. A value runs up to the next "|", and
    // that "|" is left in Text so the next label can match it; for example
    // "|score=50|key=x|p=abc|add=Bob" gives "50", "x", "abc" and "Bob".
    for (std::size_t i = 0; i < FixedLabels.size(); ++i) {
        if (!Text.starts_with(FixedLabels[i]))
            return std::nullopt;
        Text.remove_prefix(FixedLabels[i].size());
        const std::size_t end = Text.find('|');
        if (end == std::string_view::npos)
            return std::nullopt;
        values[i] = Text.substr(0, end);
        Text.remove_prefix(end);
    }
    if (!Text.starts_with(PlayerLabel))
        return std::nullopt;
    // The player name is everything after "|add=", so it may hold "|" and "=".
    return FixedFields{values[0], values[1], values[2], Text.substr(PlayerLabel.size())};
}

// Only plain digits pass, with no sign or space, and "0" is the only form that may start with a
// zero.
std::optional<int32_t> ReadScore(std::string_view Text) {
    if (Text.empty() ||
        !std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    if (Text.size() > 1 && Text.front() == '0')
        return std::nullopt;
    int32_t score = 0;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), score);
    // from_chars reports an out-of-range error above 2^31 - 1, so "2147483647" passes and
    // "2147483648" is refused.
    if (error != std::errc() || end != Text.data() + Text.size())
        return std::nullopt;
    return score;
}

bool HasControlByte(std::string_view Name) {
    return std::any_of(Name.begin(), Name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 upward pass.
        return byte < 0x20 || byte == 0x7F;
    });
}

std::variant<Submission, Refusal> ReadFields(std::string_view Text) {
    using ScorePayload::Padding;
    using ScorePayload::PaddingGroup;
    // A payload whose length is not a whole number of PaddingGroup blocks is refused before
    // anything is read.
    if (Text.size() % PaddingGroup != 0)
        return Refusal{"payload is not padded"};
    // No byte but padding gives npos, and npos + 1 is 0.
    const std::size_t padding = Text.size() - (Text.find_last_not_of(Padding) + 1);
    Text.remove_suffix(padding);
    // Padding of a whole group or more is refused, so each payload carries fewer than PaddingGroup
    // padding bytes. An empty payload gets padding 0 here and then fails the "|z=" check.
    if (padding >= PaddingGroup || !Text.ends_with(EndLabel) || !Text.starts_with(TypeLabel))
        return Refusal{"malformed payload"};
    Text.remove_suffix(EndLabel.size());
    Text.remove_prefix(TypeLabel.size());

    // With no "|" left, type takes the whole rest, and the "|name=" check below refuses it.
    const std::string_view type = Text.substr(0, Text.find('|'));
    Text.remove_prefix(type.size());
    if (!Text.starts_with(NameLabel))
        return Refusal{"malformed payload"};
    Text.remove_prefix(NameLabel.size());

    std::optional<FixedFields> fields;
    std::size_t nameLength = 0;
    // Every "|score=" is tried, because the name may contain one. Starting the next search at at +
    // 1 finds each occurrence, including ones inside the player name.
    for (std::size_t at = Text.find(FixedLabels[0]); at != std::string_view::npos;
         at = Text.find(FixedLabels[0], at + 1)) {
        if (const auto found = FixedFieldsAt(Text.substr(at))) {
            // A second place where the fields parse, such as a name holding a copy of them, is
            // refused rather than choosing between the two.
            if (fields)
                return Refusal{"ambiguous payload"};
            fields = found;
            // Text now starts just after "|name=", so the offset of the fields equals the length
            // of the name.
            nameLength = at;
        }
    }
    if (!fields)
        return Refusal{"malformed payload"};

    const std::string_view name = Text.substr(0, nameLength);
    const std::optional<int32_t> score = ReadScore(fields->Score);
    // The checks run in a fixed order, so the reason names the first one that fails: type, key
    // letter, score, length, then control bytes.
    if (type != "0")
        return Refusal{"unknown table type"};
    if (fields->Key != std::string_view(&ScorePayload::KeyLetter, 1))
        return Refusal{"wrong key letter"};
    if (!score)
        return Refusal{"bad score"};
    if (name.size() > MaxNameLength || fields->PlayerName.size() > MaxNameLength)
        return Refusal{"name too long"};
    if (HasControlByte(name) || HasControlByte(fields->PlayerName))
        return Refusal{"control character in a name"};
    return Submission{std::string(name), *score, std::string(fields->Token),
                      std::string(fields->PlayerName)};
}

} // namespace

// A value that does not decode is refused before any field is looked at.
std::variant<Submission, Refusal> ReadSubmission(std::string_view Encoded) {
    const std::optional<std::string> payload = ScorePayload::DecodePayload(Encoded);
    if (!payload)
        return Refusal{"payload is not in the score alphabet"};
    return ReadFields(*payload);
}
