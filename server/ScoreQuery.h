#pragma once

#include "Refusal.h"

#include <string_view>
#include <variant>

// Where the game and the browser find the score script, and the program name its queries carry.
inline constexpr std::string_view ScoreScriptPath = "/cgi/version.pl";
inline constexpr std::string_view ProgramName = "Brontovar";

// What the score script is asked: a token before a submission, a submission, or the world table.
enum class ScoreRequest { Version, Submission, Table };

struct ScoreQuery {
    ScoreRequest Kind = ScoreRequest::Version;
    // The encoded result of a submission; it points into the query it was read from.
    std::string_view Payload;
};

// Reads the query text of the score script as it came ("version&prg=Brontovar",
// "hs&prg=Brontovar&inf=…" or "prg=Brontovar&show&type=0"): keys in any order, each once, the keys
// "version", "hs" and "show" with no or an empty value. Nothing is percent-decoded, since none of
// the three needs it; anything else is refused.
std::variant<ScoreQuery, Refusal> ReadScoreQuery(std::string_view Query);
