// battle_review: battle scenes as the game shows them, from the game run headless on the
// build's archives, written with a contact sheet of every battle picture as PNG files for
// review.

#include "BattleScenes.h"
#include "platform/text/TtfTextRenderer.h"
#include "sprites/DXImageList.h"
#include "tools/compose/ContactSheet.h"
#include "tools/compose/HeadlessGame.h"
#include "tools/dxgtool/PngFile.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: battle_review GAME_FOLDER OUTDIR\n";
        return 2;
    }
    try {
        const std::string game = argv[1];
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);
        {
            THeadlessGame run(game);
            for (const TReviewPicture& scene : BattleScenes(run))
                WritePng((out / (scene.Name + ".png")).string(), scene.Picture);
        }
        TDXImageList battle;
        battle.LoadFromFile(game + "/Data/GData.dxg");
        battle.Items.Prepare();
        const auto text = platform::createTtfTextRenderer();
        WritePng((out / "contact-sheet.png").string(), ContactSheet(battle.Items, *text));
        std::cout << "battle scenes written to " << out.string() << '\n';
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "battle_review: " << e.what() << '\n';
        return 1;
    }
}
