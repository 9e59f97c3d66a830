#include "online/ScorePayload.h"
#include "server/ScoreQuery.h"
#include "server/Submission.h"
#include "shell/Config.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

bool PlainName(std::string_view name) {
    return name.size() <= MaxNameLength && std::none_of(name.begin(), name.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7F;
           });
}

// A submission read must be a sound one and the only reading of its payload: writing it again as
// the game does gives the very characters it was read from.
void CheckSubmission(std::string_view encoded) {
    const auto read = ReadSubmission(encoded);
    const auto* submission = std::get_if<Submission>(&read);
    if (!submission)
        return;
    if (!PlainName(submission->Name) || !PlainName(submission->PlayerName) ||
        submission->Score < 0 || submission->Token.find('|') != std::string::npos)
        __builtin_trap();
    if (ScorePayload::EncodePayload(ScorePayload::BuildPayload(submission->Name, submission->Score,
                                                               submission->Token,
                                                               submission->PlayerName)) != encoded)
        __builtin_trap();
}

} // namespace

// The bytes as the score script's query, as an encoded payload and, encoded first, as the text of
// one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto query = ReadScoreQuery(text);
    if (const auto* asked = std::get_if<ScoreQuery>(&query)) {
        const bool submission = asked->Kind == ScoreRequest::Submission;
        if (submission == asked->Payload.empty() ||
            (submission && text.find(asked->Payload) == std::string_view::npos))
            __builtin_trap();
        CheckSubmission(asked->Payload);
    }

    if (const auto decoded = ScorePayload::DecodePayload(text);
        decoded && ScorePayload::EncodePayload(*decoded) != text)
        __builtin_trap();
    CheckSubmission(text);

    const std::string encoded = ScorePayload::EncodePayload(text);
    if (ScorePayload::DecodePayload(encoded) != text)
        __builtin_trap();
    CheckSubmission(encoded);
    return 0;
}
