#pragma once

#include <string>
#include <vector>

// Empty when the settings file is whole: exactly its size, reading back byte for byte as the
// game writes it, its table in order; else what is wrong with it.
std::string SettingsProblem(const std::string& path);

// A measure taken as every game starts. The first games fill caches and bring the containers to
// their high-water marks; over the games after them (the last two thirds, at the least all but
// three) the measure may wander but not climb: its least-squares trend may rise by at most
// `slopeLimit` a game, unless what it adds up to over those games stays within `riseFloor`, as a
// cache loaded late for good does.
struct TGrowthLimit {
    const char* Name;
    double SlopeLimit;
    double RiseFloor;
};
// Empty when the measures keep within the limit; else the trend that does not.
std::string GrowthProblem(const TGrowthLimit& limit, const std::vector<double>& perGame);
// The games judged: those after the warm-up.
std::vector<double> AfterWarmUp(const std::vector<double>& perGame);
// Least-squares slope of the values against their index; 0 for fewer than two.
double TrendSlope(const std::vector<double>& values);
