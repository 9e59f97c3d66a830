/*
 * Reads the settings file Config.cfg at start-up and writes it back under G.SettingsDir.
 * LoadConfig needs G.SettingsDir, G.SettingsBeforeDir and Form1 set first, since problems are
 * reported through the window's message box.
 */
#include "Settings.h"

#include "ConfigFile.h"
#include "Form1.h"
#include "GameState.h"
#include "platform/files/GameFolders.h"

namespace {

constexpr const char* ConfigFileName = "Config.cfg";

std::string ConfigPath() {
    return G.SettingsDir + ConfigFileName;
}

std::optional<TConfig> ReadSavedConfig() {
    // The player's own folder wins; the older folder is read only when there is no readable file
    // here, and an empty SettingsBeforeDir means there is none.
    if (std::optional<TConfig> read = ReadConfigFile(ConfigPath()))
        return read;
    if (!G.SettingsBeforeDir.empty())
        return ReadConfigFile(G.SettingsBeforeDir + ConfigFileName);
    return std::nullopt;
}

} // namespace

void LoadConfig() {
    // The player's own folder may not be there yet; when it cannot be made, the save check
    // below says so.
    platform::makeFolders(G.SettingsDir);
    if (const std::optional<TConfig> read = ReadSavedConfig()) {
        G.Config = *read;
        // A file read from the older folder is not copied here; it reaches SettingsDir at the next
        // save.
        if (const std::string problem = ConfigSaveProblem(ConfigPath()); !problem.empty())
            Form1->ShowMessage(problem);
    } else {
        SetDefaultConfig(G.Config);
        // Defaults are written at once, so even a first start leaves a file behind.
        SaveConfig();
    }
    // The table is sorted on both paths, so it is in order whatever the file held.
    SortHiScores(G.Config);
}

bool SaveConfig() {
    try {
        WriteConfigFile(ConfigPath(), G.Config);
        return true;
    } catch (const EConfigSave& e) {
        Form1->ShowMessage(e.what());
        return false;
    }
}
