// battle_review: puts battle scenes together from the picture archives the way the game draws
// them, and writes them with a contact sheet of every battle picture as PNG files for review.

#include "BattleScenes.h"
#include "platform/text/TtfTextRenderer.h"
#include "sprites/DXImageList.h"
#include "tools/compose/ContactSheet.h"
#include "tools/dxgtool/PngFile.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: battle_review GDATA.dxg MDATA.dxg OUTDIR\n";
        return 2;
    }
    try {
        TDXImageList battle;
        TDXImageList menu;
        battle.LoadFromFile(argv[1]);
        menu.LoadFromFile(argv[2]);
        battle.Items.Prepare();
        menu.Items.Prepare();
        const auto text = platform::createTtfTextRenderer();
        const std::filesystem::path out = argv[3];
        std::filesystem::create_directories(out);
        for (const TReviewPicture& scene : BattleScenes(battle.Items, menu.Items, *text))
            WritePng((out / (scene.Name + ".png")).string(), scene.Picture);
        WritePng((out / "contact-sheet.png").string(), ContactSheet(battle.Items, *text));
        std::cout << "battle scenes written to " << out.string() << '\n';
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "battle_review: " << e.what() << '\n';
        return 1;
    }
}
