#include "battle/RoadProfile.h"
#include "sprites/DXImageList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string DataDir = BRONTOVAR_DATA_DIR;

class BattleAssets : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        Battle = std::make_unique<TDXImageList>();
        Menu = std::make_unique<TDXImageList>();
        Battle->LoadFromFile(DataDir + "/GData.dxg");
        Menu->LoadFromFile(DataDir + "/MData.dxg");
        Battle->Items.Prepare();
        Menu->Items.Prepare();
    }
    static void TearDownTestSuite() {
        Battle.reset();
        Menu.reset();
    }

    static const TPictureCollectionItem& Picture(const std::string& name) {
        return Battle->Items.FindPicture(name);
    }
    static bool OpaqueAt(const TPictureCollectionItem& p, int frame, int x, int y) {
        const TRect& r = p.PatternRect(frame);
        return p.Opaque(p.Picture->Pixel(r.Left + x, r.Top + y));
    }

    static inline std::unique_ptr<TDXImageList> Battle;
    static inline std::unique_ptr<TDXImageList> Menu;
};

// Relative luminance of a 0xRRGGBB pixel: how bright it looks in a grey view.
double Luminance(uint32_t pixel) {
    const auto linear = [](uint32_t channel) {
        const double c = (channel & 0xFF) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel >> 16) + 0.7152 * linear(pixel >> 8) + 0.0722 * linear(pixel);
}

double ContrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<std::string> Numbered(const std::string& stem, int last) {
    std::vector<std::string> names;
    for (int i = 1; i <= last; ++i)
        names.push_back(stem + std::to_string(i));
    return names;
}

// What the battle code takes from each picture; 0 leaves a size free.
struct TExpected {
    std::string Name;
    int MinFrames = 1;
    int MaxFrames = 1;
    int Width = 0;
    int Height = 0;
};

std::vector<TExpected> EveryBattlePicture() {
    std::vector<TExpected> all = {
        // The hull animates its tracks; the gun pivots are placed for an 80-wide hull.
        {"PlayerR", 2, 99, 80},
        {"PlayerL", 2, 99, 80},
        // Level, raised, steep.
        {"VerhR", 3, 3},
        {"VerhL", 3, 3},
        // Frame 0 of an explosion is never shown.
        {"Vzriv", 2, 99},
        {"VzrivSmall", 2, 99},
        // Soldiers show frame 1, landed or not.
        {"EL", 2, 99},
        {"EL2", 2, 99},
        {"EL3", 2, 99},
        {"ER2", 2, 99},
        {"ER3", 2, 99},
        // Frame k - 1 shows drop kind k of 8; a blinking drop asks for frame 20, which must
        // not exist. The drops' resting heights put a 30-high crate on the road.
        {"Objs", 8, 20},
        {"SObjs", 8, 20, 0, 30},
        {"Niz", 1, 1, 800},
    };
    for (const char* n :
         {"Bullet1", "Granata", "RaketaR1", "RaketaR2", "RaketaL1", "RaketaL2", "Bullet2",
          "Bomba",   "Life",    "ScrDie",   "Blood",    "Polosa1",  "Polosa2",  "ShtrL",
          "ShtrR",   "BombL",   "BombR",    "TrL",      "TrR",      "VertL",    "VertR",
          "ReaktL",  "ReaktR",  "DTrL",     "DTrR"})
        all.push_back({n});
    // Shot speed is the gun's width times the weapon's step, and it turns about (20, 9) or
    // (62, 9) of an 82 x 22 picture.
    for (const char* stem : {"WeaponR", "WeaponL"})
        for (const std::string& n : Numbered(stem, 7))
            all.push_back({n, 1, 1, 82, 22});
    for (const auto& [stem, last] : {std::pair{"PanelWeap", 7}, {"BunkerN", 5}, {"BunkerV", 4}})
        for (const std::string& n : Numbered(stem, last))
            all.push_back({n});
    return all;
}

TEST_F(BattleAssets, EveryPictureHasTheFramesAndSizeTheBattleUses) {
    for (const TExpected& e : EveryBattlePicture()) {
        SCOPED_TRACE(e.Name);
        const TPictureCollectionItem* p = Battle->Items.Find(e.Name);
        ASSERT_NE(p, nullptr);
        EXPECT_GE(p->PatternTotal(), e.MinFrames);
        EXPECT_LE(p->PatternTotal(), e.MaxFrames);
        if (e.Width) {
            EXPECT_EQ(p->Width(), e.Width);
        }
        if (e.Height) {
            EXPECT_EQ(p->Height(), e.Height);
        }
    }
}

// A picture swapped for its twin or a later stage is drawn in the place and size of the first.
TEST_F(BattleAssets, TwinsAndStagesShareTheirSize) {
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"PlayerR", "PlayerL"},   {"VerhR", "VerhL"},   {"RaketaR1", "RaketaL1"},
        {"RaketaR2", "RaketaL2"}, {"ER2", "EL2"},       {"ER3", "EL3"},
        {"ShtrL", "ShtrR"},       {"BombL", "BombR"},   {"TrL", "TrR"},
        {"VertL", "VertR"},       {"ReaktL", "ReaktR"}, {"DTrL", "DTrR"}};
    for (int i = 2; i <= 5; ++i)
        pairs.emplace_back("BunkerN1", "BunkerN" + std::to_string(i));
    for (int i = 2; i <= 4; ++i)
        pairs.emplace_back("BunkerV1", "BunkerV" + std::to_string(i));
    for (const auto& [first, other] : pairs) {
        SCOPED_TRACE(first + " / " + other);
        const TPictureCollectionItem& a = Picture(first);
        const TPictureCollectionItem& b = Picture(other);
        EXPECT_EQ(a.Width(), b.Width());
        EXPECT_EQ(a.Height(), b.Height());
        EXPECT_EQ(a.PatternTotal(), b.PatternTotal());
    }
}

// Shots burst where the ground is: the strip at (0, 478) is solid from the road's surface down
// to where shots leave the field, and lets everything above the road through.
TEST_F(BattleAssets, GroundStripIsOpaqueExactlyUnderTheRoad) {
    const TPictureCollectionItem& niz = Picture("Niz");
    ASSERT_GE(road::GroundStripY + niz.Height(), road::FieldBottom);
    for (int x = 0; x < niz.Width(); ++x)
        for (int y = 0; y < niz.Height(); ++y)
            ASSERT_EQ(OpaqueAt(niz, 0, x, y), road::GroundStripY + y >= road::GroundTop(x))
                << "at " << x << ", " << road::GroundStripY + y;
}

TEST_F(BattleAssets, BackgroundDrawsTheSameGround) {
    const TPictureCollectionItem* fon = Menu->Items.Find("FonGame");
    ASSERT_NE(fon, nullptr) << "MData.dxg has no FonGame";
    ASSERT_EQ(fon->Width(), 800);
    ASSERT_EQ(fon->Height(), 600);
    const TPictureCollectionItem& niz = Picture("Niz");
    for (int x = 0; x < niz.Width(); ++x)
        for (int y = road::GroundTop(x) - road::GroundStripY; y < niz.Height(); ++y)
            ASSERT_EQ(fon->Picture->Pixel(x, road::GroundStripY + y) & 0xFFFFFF,
                      niz.Picture->Pixel(x, y) & 0xFFFFFF)
                << "at " << x << ", " << road::GroundStripY + y;
}

// The body at (323, 355) rests on the road, the plateau and the slope left of it, neither
// hanging over it nor reaching into it; the top at (323, 289) sits on the body.
TEST_F(BattleAssets, BunkerStandsOnTheRoad) {
    constexpr int Left = 323, BodyTop = 355, TopTop = 289;
    EXPECT_EQ(Picture("BunkerV1").Height(), BodyTop - TopTop);
    EXPECT_EQ(Picture("BunkerV1").Width(), Picture("BunkerN1").Width());
    for (const std::string& name : Numbered("BunkerN", 5)) {
        const TPictureCollectionItem& body = Picture(name);
        for (int x = 0; x < body.Width(); ++x) {
            const int surface = road::GroundTop(Left + x) - BodyTop;
            ASSERT_LE(surface, body.Height()) << name << " ends above the road at " << x;
            if (name == "BunkerN1") {
                ASSERT_TRUE(OpaqueAt(body, 0, x, surface - 1)) << name << " hangs at " << x;
            }
            for (int y = surface; y < body.Height(); ++y)
                ASSERT_FALSE(OpaqueAt(body, 0, x, y)) << name << " in the ground at " << x;
        }
    }
}

// The tracks run along the hull's bottom row in every frame: the road tables put that row on
// the ground, so a hull drawn a pixel higher would float.
TEST_F(BattleAssets, HullTracksRunAlongItsBottomRow) {
    for (const std::string name : {"PlayerR", "PlayerL"}) {
        const TPictureCollectionItem& hull = Picture(name);
        for (int frame = 0; frame < hull.PatternTotal(); ++frame)
            for (int x = 10; x < hull.Width() - 10; ++x)
                ASSERT_TRUE(OpaqueAt(hull, frame, x, hull.Height() - 1))
                    << name << " frame " << frame << " at " << x;
    }
}

// The player must find the vehicle at a glance wherever it drives: hull and turret together
// differ from the land behind them by at least 3 : 1 in luminance, the usual floor for a
// graphic that has to be seen.
TEST_F(BattleAssets, VehicleStandsOutFromTheLandBehindIt) {
    const TPictureCollectionItem& fon = Menu->Items.FindPicture("FonGame");
    const TPictureCollectionItem& hull = Picture("PlayerR");
    const TPictureCollectionItem& turret = Picture("VerhR");
    for (int left = 2; left + hull.Width() < 800; left += 8) {
        const int top = road::GroundTop(left + hull.Width() - 35) - hull.Height();
        double vehicle = 0, behind = 0;
        int vehiclePixels = 0, behindPixels = 0;
        const auto cover = [&](const TPictureCollectionItem& p, int px, int py) {
            const TRect& r = p.PatternRect(0);
            for (int y = 0; y < p.Height(); ++y)
                for (int x = 0; x < p.Width(); ++x) {
                    const uint32_t pixel = p.Picture->Pixel(r.Left + x, r.Top + y);
                    if (!p.Opaque(pixel))
                        continue;
                    vehicle += Luminance(pixel);
                    ++vehiclePixels;
                    if (py + y < road::GroundTop(px + x)) {
                        behind += Luminance(fon.Picture->Pixel(px + x, py + y));
                        ++behindPixels;
                    }
                }
        };
        cover(hull, left, top);
        cover(turret, left - 1, top - turret.Height());
        ASSERT_GT(behindPixels, 0);
        EXPECT_GE(ContrastRatio(vehicle / vehiclePixels, behind / behindPixels), 3.0)
            << "vehicle at " << left;
    }
}

// A landed soldier's shot leaves his picture's front edge 39 px below its top; his gun reaches
// there.
TEST_F(BattleAssets, LandedSoldiersHoldTheirGunWhereTheShotLeaves) {
    const int shotHeight = Picture("Bullet2").Height();
    for (const std::string name : {"EL2", "EL3", "ER2", "ER3"}) {
        const TPictureCollectionItem& s = Picture(name);
        ASSERT_GE(s.Height(), 39 + shotHeight) << name;
        const int edge = name[1] == 'L' ? 0 : s.Width() - 1;
        bool gun = false;
        for (int y = 39; y < 39 + shotHeight; ++y)
            gun = gun || OpaqueAt(s, 1, edge, y);
        EXPECT_TRUE(gun) << name;
    }
}

// The top bar ends at y 45 and the panel starts at 545; pictures there keep out of each other's
// way and inside the screen.
TEST_F(BattleAssets, BarAndPanelPicturesFitTheirPlaces) {
    const int iconX[7] = {506, 541, 589, 629, 661, 698, 749};
    const int iconY[7] = {557, 555, 558, 555, 557, 556, 561};
    for (int i = 0; i < 7; ++i) {
        const TPictureCollectionItem& icon = Picture("PanelWeap" + std::to_string(i + 1));
        const int next = i < 6 ? iconX[i + 1] : 800;
        EXPECT_LE(iconX[i] + icon.Width(), next) << "PanelWeap" << i + 1;
        EXPECT_LE(iconY[i] + icon.Height(), 600) << "PanelWeap" << i + 1;
    }
    EXPECT_LE(48 + Picture("Polosa1").Width(), 199);
    EXPECT_LE(199 + Picture("Polosa2").Width(), 436);
    EXPECT_LE(576 + Picture("Polosa2").Height(), 600);
    EXPECT_LE(Picture("Life").Width(), 30);
    EXPECT_LE(10 + Picture("Life").Height(), 45);
    EXPECT_LE(359 + Picture("ScrDie").Width(), 800);
}

} // namespace
