// menu_compose: shows the menu screens the way the game draws them, from the game run headless on
// the build's archives, and writes each one and a contact sheet of every menu picture as PNG
// files for review. Fails when a text the game writes would leave the place the art keeps for it.

#include "ContactSheet.h"
#include "GameScreens.h"
#include "platform/text/TtfTextRenderer.h"
#include "sprites/DXImageList.h"
#include "tools/dxgtool/PngFile.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: menu_compose GAME_FOLDER OUTDIR\n";
        return 2;
    }
    try {
        const std::string game = argv[1];
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);

        int problems = 0;
        for (const TScreenShot& shot : ShootMenuScreens(game)) {
            WritePng((out / (shot.Name + ".png")).string(), shot.Picture);
            for (const std::string& p : TextsOutsideFrames(shot)) {
                std::cerr << p << '\n';
                ++problems;
            }
        }
        TDXImageList list;
        list.LoadFromFile(game + "/Data/MData.dxg");
        list.Items.Prepare();
        const auto text = platform::createTtfTextRenderer();
        WritePng((out / "contact-sheet.png").string(), ContactSheet(list.Items, *text));
        std::cout << "menu screens written to " << out.string() << '\n';
        return problems == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "menu_compose: " << e.what() << '\n';
        return 1;
    }
}
