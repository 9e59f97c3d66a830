#include "Autopilot.h"

#include "battle/Aircraft.h"
#include "battle/EnemyFire.h"
#include "battle/Paratroops.h"
#include "platform/Keys.h"
#include "shell/Form1.h"
#include "shell/GameState.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

namespace vk = platform::vk;

TETransport* LowestAircraft() {
    TETransport* best = nullptr;
    for (TSprite* s : Form1->DXSpriteEngine1.Engine.Children())
        if (auto* plane = dynamic_cast<TETransport*>(s); plane && !plane->Killed())
            if (!best || std::abs(plane->X - G.Player->X) < std::abs(best->X - G.Player->X))
                best = plane;
    return best;
}

// Where the nearest enemy shot falling towards the vehicle will come down, when it comes down on
// the vehicle soon; otherwise nothing.
std::optional<double> IncomingAt(const TPlayer& p) {
    std::optional<double> nearest;
    double soonest = 60;
    for (TSprite* s : Form1->DXSpriteEngine1.Engine.Children())
        if (auto* shot = dynamic_cast<TBullet3*>(s); shot && !shot->Killed()) {
            const double fall = shot->VelY * shot->StepScaleY;
            if (fall <= 0 || shot->Y > p.Y + p.Height)
                continue;
            const double steps = (p.Y - shot->Y) / fall;
            const double x = shot->X + shot->VelX * shot->StepScaleX * steps;
            if (steps < soonest && x > p.X - 12 && x < p.X + p.Width + 12) {
                soonest = steps;
                nearest = x;
            }
        }
    return nearest;
}

// Soldiers on the ground (layer 4 on) shoot at a vehicle wholly in front of them.
std::vector<const TE*> Soldiers() {
    std::vector<const TE*> found;
    for (TSprite* s : Form1->DXSpriteEngine1.Engine.Children())
        if (auto* soldier = dynamic_cast<TE*>(s);
            soldier && !soldier->Killed() && !soldier->Dead && soldier->Z() >= 4)
            found.push_back(soldier);
    return found;
}

int ShootersAt(const std::vector<const TE*>& soldiers, double x, double width) {
    int n = 0;
    for (const TE* s : soldiers)
        n += (s->X + s->Width < x && !s->FacingLeft) || (x + width < s->X && s->FacingLeft);
    return n;
}

} // namespace

// Picks up crates, dodges what falls on it, keeps the gun up under the nearest aircraft (ahead
// of it by the time a shot takes to climb) and otherwise comes at a soldier from behind with the
// gun level; fires all the while and switches to any weapon with rounds.
std::set<int> Hunt(int Frame, const THuntWay& Way) {
    std::set<int> keys{int('H')};
    const TPlayer& p = *G.Player;
    if (Frame % 200 == 0)
        keys.insert(vk::PageUp);
    const auto soldiers = Soldiers();
    double wanted = p.X;
    bool gunUp = true;
    std::optional<bool> face;
    const TObj* crate = nullptr;
    for (TSprite* s : Form1->DXSpriteEngine1.Engine.Children())
        if (auto* c = dynamic_cast<TObj*>(s); c && !c->Killed() && c->Y > 250)
            if (!crate || std::abs(c->X - p.X) < std::abs(crate->X - p.X))
                crate = c;
    if (crate) {
        wanted = crate->X + crate->Width / 2.0 - p.Width / 2.0;
    } else if (const TETransport* plane = LowestAircraft()) {
        const double muzzle = p.FacingRight ? 22 : 58;
        wanted = plane->X + plane->Width / 2.0 + plane->Speed * 9 - muzzle + Way.Offset;
    } else if (!soldiers.empty()) {
        const TE* nearest = soldiers.front();
        for (const TE* s : soldiers)
            if (std::abs(s->X - p.X) < std::abs(nearest->X - p.X))
                nearest = s;
        gunUp = false;
        face = !nearest->FacingLeft;
        wanted = nearest->FacingLeft ? nearest->X + nearest->Width + 4 : nearest->X - p.Width - 4;
    }
    double best = p.X, bestCost = 1e9;
    for (double x = 2; x <= 798 - p.Width; x += 4) {
        const int shooters = Way.AvoidSoldiers ? ShootersAt(soldiers, x, p.Width) : 0;
        const double cost = shooters * 1000 + std::abs(x - wanted);
        if (cost < bestCost) {
            bestCost = cost;
            best = x;
        }
    }
    keys.insert(gunUp ? int('W') : int('S'));
    if (const auto incoming = IncomingAt(p)) {
        const bool goLeft = *incoming > p.X + p.Width / 2.0 ? p.X > 60 : p.X > 700 - p.Width;
        keys.insert(goLeft ? int('A') : int('D'));
    } else if (best > p.X + 6) {
        keys.insert('D');
    } else if (best < p.X - 6) {
        keys.insert('A');
    } else if (face && *face != p.FacingRight) {
        keys.insert(*face ? int('D') : int('A'));
    }
    return keys;
}
