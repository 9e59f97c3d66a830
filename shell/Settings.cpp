#include "Settings.h"

#include "ConfigFile.h"
#include "Form1.h"
#include "GameState.h"

namespace {

std::string ConfigPath() {
    return G.AppDir + "Config.cfg";
}

} // namespace

void LoadConfig() {
    if (const std::optional<TConfig> read = ReadConfigFile(ConfigPath())) {
        G.Config = *read;
        if (const std::string problem = ConfigSaveProblem(ConfigPath()); !problem.empty())
            Form1->ShowMessage(problem);
    } else {
        SetDefaultConfig(G.Config);
        SaveConfig();
    }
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
