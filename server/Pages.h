#pragma once

#include "ScoreStore.h"

#include <string>
#include <vector>

// The server's two HTML pages, in UTF-8.
std::string HomePage();
// Rank, name and score of each result, in the order given; names are code page 1252 bytes.
std::string WorldTablePage(const std::vector<StoredScore>& Best);
