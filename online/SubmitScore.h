#pragma once

#include <cstdint>
#include <string>

// Reports a result that reached the table to the score server: a version handshake that supplies
// a token, then the result itself. Blocks the game while it runs, with "Please Wait..." on
// screen; tells the player when the server cannot be reached, and never fails towards its caller.
// Score: the plain, unmasked points.
void SubmitScore(const std::string& EnteredName, int32_t Score, const std::string& PlayerName);
