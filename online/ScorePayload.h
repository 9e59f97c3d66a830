#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the game sends to the score server after a game that reached the table, and how it is
// written into a query: five bits per character from an alphabet that reads back unambiguously
// (no I, O, Z or 0). The server decodes with the same alphabet from this file.
namespace ScorePayload {

inline constexpr std::string_view ScoreAlphabet = "ABCDEFGHJKLMNPQRSTUVWXY123456789";
// A submission carries this letter so the server can tell our payloads from stray queries.
inline constexpr char KeyLetter = 'B';
// Payloads are padded with this character to whole groups of five bytes (eight characters).
inline constexpr char Padding = '0';
inline constexpr std::size_t PaddingGroup = 5;

std::string EncodePayload(std::string_view Text);
// The bytes EncodePayload was given; nothing for a character outside the alphabet or a length no
// encoding gives.
std::optional<std::string> DecodePayload(std::string_view Encoded);

// "type=0|name=…|score=…|key=…|p=…|add=…|z=" padded with "0"; names go as their stored bytes.
std::string BuildPayload(std::string_view EnteredName, int32_t Score, std::string_view Token,
                         std::string_view PlayerName);

// The fifth bar-separated field of the server's version reply; empty when there are not five
// bars' worth of fields.
std::string TokenFromReply(std::string_view Reply);

} // namespace ScorePayload
