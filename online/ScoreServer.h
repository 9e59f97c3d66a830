#pragma once

#include "ScoreServerPort.h"

#include <string>

// The score server's address is chosen when the game is built (BRONTOVAR_SCORE_SERVER); the
// home page and the world score page live there.
inline const std::string ScoreServer =
    std::string(BRONTOVAR_SCORE_SERVER).empty()
        ? "http://127.0.0.1:" + std::to_string(DefaultScoreServerPort)
        : std::string(BRONTOVAR_SCORE_SERVER);
inline const std::string HomePage = ScoreServer + "/";
inline const std::string WorldScoresPage =
    ScoreServer + "/cgi/version.pl?prg=Brontovar&show&type=0";
