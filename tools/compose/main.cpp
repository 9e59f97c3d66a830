// menu_compose: puts the menu screens together from the menu archive, the way the game draws
// them, and writes each one and a contact sheet of every menu picture as PNG files for review.
// Fails when a text the game writes would leave the place the art keeps for it.

#include "ContactSheet.h"
#include "MenuScreens.h"
#include "ScreenComposer.h"
#include "platform/text/TtfTextRenderer.h"
#include "sprites/DXImageList.h"
#include "tools/dxgtool/PngFile.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: menu_compose MDATA.dxg OUTDIR\n";
        return 2;
    }
    try {
        TDXImageList list;
        list.LoadFromFile(argv[1]);
        list.Items.Prepare();
        const auto text = platform::createTtfTextRenderer();
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);

        int problems = 0;
        for (const TMenuScreen& screen : MenuScreens(list.Items.Find("FonGame") != nullptr)) {
            WritePng((out / (screen.Name + ".png")).string(),
                     ComposeScreen(screen, list.Items, *text));
            for (const std::string& p : TextsOutsideFrames(screen, *text)) {
                std::cerr << p << '\n';
                ++problems;
            }
        }
        WritePng((out / "contact-sheet.png").string(), ContactSheet(list.Items, *text));
        std::cout << "menu screens written to " << out.string() << '\n';
        return problems == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "menu_compose: " << e.what() << '\n';
        return 1;
    }
}
