#pragma once

#include <iterator>
#include <set>

// One way of hunting: how far beside its target the vehicle keeps, and whether it keeps out of
// the soldiers' line of fire.
struct THuntWay {
    double Offset;
    bool AvoidSoldiers;
};
constexpr THuntWay HuntWays[] = {{0, false},   {0, true},   {70, false},
                                 {-70, false}, {140, true}, {-140, true}};
constexpr int HuntWayCount = int(std::size(HuntWays));

// The keys the hunting autopilot holds in this frame of a battle with a vehicle on the road.
std::set<int> Hunt(int Frame, const THuntWay& Way);
