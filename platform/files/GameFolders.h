#pragma once

#include <optional>
#include <string>
#include <system_error>

namespace platform {

// Where the game reads its pictures, sounds and tunes, and where it keeps its settings file. Each
// folder ends with a slash.
struct GameFolders {
    std::string data;
    std::string settings;
    // A folder whose settings file is read while `settings` holds none yet, so a game moved to a
    // read-only place keeps its table; empty when there is none.
    std::string settingsBefore;

    bool operator==(const GameFolders&) const = default;
};

// What the machine says about the program's surroundings.
struct FolderFacts {
    std::string program;   // the folder the program runs from, ending with a slash
    std::string installed; // the data folder of an installed game, ending with a slash
    bool programHasData = false;
    bool programWritable = false;
    bool installedHasData = false;
    std::optional<std::string> xdgDataHome; // the environment's values, when set
    std::optional<std::string> home;
};

// A game that carries its data beside the program keeps its settings there too, as long as that
// folder takes them; an installed game, or one in a read-only folder, keeps them in the player's
// own data folder. With no data anywhere the program's folder is named, so the player is told
// where the files were looked for.
GameFolders chooseGameFolders(const FolderFacts& facts);

// The installed data folder that belongs to a program in programFolder (ending with a slash).
std::string installedDataFolder(const std::string& programFolder);

// Looks at the machine: the folder and environment of the program at programPath.
GameFolders findGameFolders(const std::string& programPath);

// Makes the folder and those missing above it, as the desktop's base folders are made: for the
// user alone. An error when one could not be made.
std::error_code makeFolders(const std::string& folder);

} // namespace platform
