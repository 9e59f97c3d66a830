#pragma once

// The player's settings.
struct TConfig {
    bool Music = true;
    bool Sound = true;
};
