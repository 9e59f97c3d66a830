#pragma once

#include "Refusal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// A result as the game sends it after a game that reached its table.
struct Submission {
    std::string Name;
    int32_t Score = 0;
    std::string Token;
    std::string PlayerName;
};

// Decodes the "inf" value of a submission and reads its fields, checking each: type 0, names of
// at most 12 bytes without control bytes, a score of 0 to 2^31 - 1 written without sign or leading
// zeros, our key letter and nothing but padding after "z=". The token is taken as it stands; only
// the store knows whether it is good.
//
// Names may hold "|" and "=". The fixed fields between the two names are found where
// "|score=…|key=…|p=…|add=" stands, each value free of "|"; a payload in which that happens more
// than once (a name copying the fields) is refused as ambiguous rather than guessed at.
std::variant<Submission, Refusal> ReadSubmission(std::string_view Encoded);
