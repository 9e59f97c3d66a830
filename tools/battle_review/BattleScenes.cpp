#include "BattleScenes.h"

#include "Vehicle.h"
#include "battle/RoadProfile.h"
#include "sprites/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct TPanelState {
    int Health = 100;
    int BunkerHealth = 400;
    int BunkerHealthMax = 400;
    int Level = 1;
    int Score = 0;
    int Weapon = 1;
    int Ammo = 0;
    int Lives = 3;
};

// One frame of the battle, drawn in the game's layer order by the calls made on it.
class TScene {
  public:
    TScene(const TPictureCollection& battle, const TPictureCollection& menu)
        : G(battle), M(menu), S(800, 600) {}

    // Layers -10 and -9: the background and the ground strip.
    void Field() {
        M.FindPicture("FonGame").DrawFrame(S, 0, 0, 0);
        Draw("Niz", 0, road::GroundStripY);
    }
    // Layer -1: the bunker's top and body in their damage stages, the gauges and the icons.
    void Bunker(int body, int top) {
        Draw("BunkerV" + std::to_string(top), 323, 289);
        Draw("BunkerN" + std::to_string(body), 323, 355);
    }
    void Panel(const TPanelState& p) {
        Gauge("Polosa1", 48, double(p.Health) / 100);
        Gauge("Polosa2", 199, double(p.BunkerHealth) / p.BunkerHealthMax);
        const int x[7] = {506, 541, 589, 629, 661, 698, 749};
        const int y[7] = {557, 555, 558, 555, 557, 556, 561};
        for (int w = 0; w < 7; ++w)
            Draw("PanelWeap" + std::to_string(w + 1), x[w], y[w]);
    }

    void Draw(const std::string& name, int x, int y, int frame = 0) {
        G.FindPicture(name).DrawFrame(S, x, y, frame);
    }
    void Centred(const std::string& name, int cx, int cy, int frame) {
        const TPictureCollectionItem& p = G.FindPicture(name);
        p.DrawFrame(S, cx - p.Width() / 2, cy - p.Height() / 2, frame);
    }
    // Standing on the road with its middle over x.
    void OnGround(const std::string& name, int left, int frame) {
        const TPictureCollectionItem& p = G.FindPicture(name);
        p.DrawFrame(S, left, road::GroundTop(left + p.Width() / 2) - p.Height(), frame);
    }
    // An aircraft and the projectile it launched `ticks` ago, from under its middle.
    void Aircraft(const std::string& name, int x, int y, const std::string& shot, int rotation,
                  double stepX, double stepY, int ticks) {
        const TPictureCollectionItem& p = G.FindPicture(name);
        p.DrawFrame(S, x, y, 0);
        if (shot.empty())
            return;
        TShot s{shot, x + p.Width() / 2.0, y + p.Height() - p.Height() / 4.0, rotation, stepX,
                stepY};
        DrawShot(S, G, s, ticks);
    }
    // A landed soldier and his shot `ticks` after firing, unturned from his gun's height.
    void Soldier(const std::string& name, int x, bool facingLeft, int ticks) {
        const TPictureCollectionItem& p = G.FindPicture(name);
        const int y = road::GroundTop(x + p.Width() / 2) - p.Height();
        p.DrawFrame(S, x, y, 1);
        const int shotX = facingLeft ? x - 10 * ticks : x + p.Width() + 10 * ticks;
        Draw("Bullet2", shotX, y + 39);
    }
    void Vehicle(const TVehicle& v, int shotTicks) {
        DrawVehicle(S, G, v);
        if (shotTicks >= 0)
            for (const TShot& shot : Fire(G, v))
                DrawShot(S, G, shot, shotTicks);
    }
    // Layer 10 and the texts of the frame.
    void TopAndTexts(const TPanelState& p, platform::TextRenderer& text) {
        for (int i = 1; i <= p.Lives; ++i)
            Draw("Life", 345 + 30 * i, 10);
        TCanvas canvas(S, text);
        canvas.Font.Name = "Arial";
        canvas.Font.Size = 12;
        canvas.Font.Color = RGB(255, 255, 255);
        char line[32];
        std::snprintf(line, sizeof line, "%8d", p.Score);
        canvas.TextOut(225, 15, line);
        std::snprintf(line, sizeof line, "%3d", p.Level);
        canvas.TextOut(70, 15, line);
        if (p.Weapon == 1) {
            canvas.Font.Size = 9;
            canvas.TextOut(436, 570, "UNLIMITED");
        } else {
            std::snprintf(line, sizeof line, "%3d", p.Ammo);
            canvas.TextOut(436, 570, line);
        }
    }

    TSurface Take() { return std::move(S); }

  private:
    void Gauge(const std::string& name, int left, double share) {
        const TPictureCollectionItem& p = G.FindPicture(name);
        const int width = static_cast<int>(std::nearbyint(share * p.Width()));
        p.DrawFrameStretched(S, Bounds(left, 576, width, p.Height()), 0);
    }

    const TPictureCollection& G;
    const TPictureCollection& M;
    TSurface S;
};

void Paste(TSurface& dest, const TSurface& src, const TRect& from, int x, int y) {
    for (int row = from.Top; row < from.Bottom; ++row)
        for (int col = from.Left; col < from.Right; ++col)
            dest.SetPixel(x + col - from.Left, y + row - from.Top, src.Pixel(col, row));
}

TSurface Enlarged(const TSurface& src, int factor) {
    TSurface out(src.Width() * factor, src.Height() * factor);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            out.SetPixel(x, y, src.Pixel(x / factor, y / factor));
    return out;
}

TSurface RightFacingBattle(const TPictureCollection& g, const TPictureCollection& m,
                           platform::TextRenderer& text) {
    TScene s(g, m);
    s.Field();
    const TPanelState panel{70, 300, 400, 3, 1230, 1, 0, 3};
    s.Panel(panel);
    s.Bunker(1, 1);
    s.OnGround("SObjs", 430, 5);
    TVehicle v = DriveTo(g, 250, true);
    v.GunAngle = 40;
    v.TrackFrame = 2;
    s.Vehicle(v, 2);
    s.Aircraft("ShtrL", 60, 96, "Bullet2", 32, 50, 50, 2);
    s.Aircraft("TrL", 250, 72, "", 0, 0, 0, 0);
    s.Aircraft("BombR", 470, 104, "Bomba", 60, -2.5, 2.5, 20);
    s.Aircraft("DTrR", 640, 90, "", 0, 0, 0, 0);
    s.Draw("EL", 312, 200, 1);
    s.Draw("Objs", 660, 250, 4);
    s.Soldier("ER2", 110, false, 3);
    s.Soldier("EL3", 610, true, 4);
    s.Centred("VzrivSmall", 520, 133, 2);
    s.Draw("Blood", 530, 318);
    s.Centred("Vzriv", 700, 505, 3);
    s.Centred("Vzriv", 170, 520, 6);
    s.TopAndTexts(panel, text);
    return s.Take();
}

TSurface LeftFacingBattle(const TPictureCollection& g, const TPictureCollection& m,
                          platform::TextRenderer& text) {
    TScene s(g, m);
    s.Field();
    const TPanelState panel{35, 150, 440, 2, 560, 6, 12, 2};
    s.Panel(panel);
    s.Bunker(3, 3);
    s.OnGround("SObjs", 200, 6);
    TVehicle v = DriveTo(g, 640, false);
    v.GunAngle = 30;
    v.Weapon = 6;
    v.TrackFrame = 1;
    s.Vehicle(v, 3);
    s.Aircraft("VertR", 420, 80, "RaketaL1", 224, -7.5, 7.5, 4);
    s.Aircraft("ReaktL", 150, 110, "RaketaR1", 32, 7.5, 7.5, 6);
    s.Aircraft("ShtrR", 700, 70, "", 0, 0, 0, 0);
    s.Aircraft("DTrL", 260, 90, "", 0, 0, 0, 0);
    s.Draw("Objs", 300, 190, 0);
    s.Soldier("EL2", 730, true, 2);
    s.Soldier("ER3", 40, false, 5);
    s.Centred("Vzriv", 470, 150, 2);
    s.Centred("Vzriv", 380, 490, 8);
    s.TopAndTexts(panel, text);
    return s.Take();
}

TSurface VehicleLost(const TPictureCollection& g, const TPictureCollection& m,
                     platform::TextRenderer& text) {
    TScene s(g, m);
    s.Field();
    const TPanelState panel{100, 0, 480, 4, 3450, 1, 0, 1};
    s.Panel(panel);
    s.Bunker(5, 4);
    s.Aircraft("BombL", 300, 100, "Bomba", 196, 2.5, 2.5, 30);
    s.Aircraft("TrR", 560, 76, "", 0, 0, 0, 0);
    s.Centred("Vzriv", 410, 470, 5);
    s.Centred("Blood", 395, 470, 0);
    s.Draw("ScrDie", 359, 115);
    s.TopAndTexts(panel, text);
    return s.Take();
}

// Every gun at several elevations facing both ways, each shot drawn where it leaves the gun.
TSurface Guns(const TPictureCollection& g) {
    const int angles[] = {105, 90, 45, 0, -90, -45, -1}; // negative: facing left
    constexpr int CellW = 130, CellH = 96;
    TSurface sheet(CellW * 7, CellH * 7);
    sheet.Fill(RGB(134, 174, 203));
    for (int w = 1; w <= 7; ++w)
        for (int c = 0; c < 7; ++c) {
            TVehicle v;
            v.Weapon = w;
            v.FacingRight = angles[c] >= 0;
            v.GunAngle = angles[c] == -1 ? 0 : std::abs(angles[c]);
            if (w == 7)
                v.GunAngle = std::clamp(v.GunAngle, 30, 70);
            v.X = c * CellW + (v.FacingRight ? 20 : 30);
            v.Y = w * CellH - 8 - g.FindPicture("PlayerR").Height();
            sheet.FillRect(Bounds(c * CellW, w * CellH - 8, CellW, 8), RGB(110, 90, 58));
            DrawVehicle(sheet, g, v);
            for (const TShot& shot : Fire(g, v))
                DrawShot(sheet, g, shot, 0);
        }
    return Enlarged(sheet, 2);
}

// The vehicle along the whole road, driven there each way; its tracks should touch the ground.
TSurface Road(const TPictureCollection& g, const TPictureCollection& m) {
    constexpr int Top = 430, Height = 120;
    TSurface strip(800, 2 * Height);
    for (int way = 0; way < 2; ++way) {
        TScene s(g, m);
        s.Field();
        for (int x = 2; x < 720; x += 90) {
            TVehicle v = DriveTo(g, way == 0 ? x : x + 45, way == 0);
            s.Vehicle(v, -1);
        }
        Paste(strip, s.Take(), Bounds(0, Top, 800, Height), 0, way * Height);
    }
    return Enlarged(strip, 2);
}

// The bunker from intact to destroyed, the vehicle parked in front of the first.
TSurface BunkerStages(const TPictureCollection& g, const TPictureCollection& m) {
    const TRect crop = Bounds(290, 270, 220, 290);
    TSurface row(crop.Width() * 5, crop.Height());
    for (int stage = 1; stage <= 5; ++stage) {
        TScene s(g, m);
        s.Field();
        s.Bunker(stage, std::min(stage, 4));
        if (stage == 1)
            s.Vehicle(DriveTo(g, 370, true), -1);
        Paste(row, s.Take(), crop, (stage - 1) * crop.Width(), 0);
    }
    return row;
}

} // namespace

std::vector<TReviewPicture> BattleScenes(const TPictureCollection& battle,
                                         const TPictureCollection& menu,
                                         platform::TextRenderer& text) {
    std::vector<TReviewPicture> scenes;
    scenes.push_back({"battle-right", RightFacingBattle(battle, menu, text)});
    scenes.push_back({"battle-left", LeftFacingBattle(battle, menu, text)});
    scenes.push_back({"vehicle-lost", VehicleLost(battle, menu, text)});
    scenes.push_back({"guns", Guns(battle)});
    scenes.push_back({"road", Road(battle, menu)});
    scenes.push_back({"bunker", BunkerStages(battle, menu)});
    return scenes;
}
