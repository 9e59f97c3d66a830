/*
 * Checks for the soak run: whether the settings file is whole, and whether a measure taken at each
 * game's start keeps climbing once the warm-up games are left out.
 */
#include "SoakChecks.h"

#include "shell/ConfigFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

std::string SettingsProblem(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return path + " cannot be read";
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.size() != ConfigFileSize)
        return path + " holds " + std::to_string(bytes.size()) + " bytes";
    const std::span<const uint8_t, ConfigFileSize> whole(bytes.data(), ConfigFileSize);
    const TConfig config = DecodeConfig(whole);
    // Re-encoding the decoded settings must give back the same bytes, which catches any byte that
    // decoding does not preserve.
    const auto again = EncodeConfig(config);
    if (!std::equal(again.begin(), again.end(), bytes.begin()))
        return path + " does not read back as it was written";
    // Sorts a copy and compares only the scores, so entries with equal scores may come in either
    // order.
    TConfig sorted = config;
    SortHiScores(sorted);
    for (size_t k = 0; k < HiScoreCount; ++k)
        if (sorted.HiScores[k].Score != config.HiScores[k].Score)
            return path + " holds its score table out of order";
    return {};
}

// Slope = Σdx·dy / Σdx² with the index as x. For example, {1, 2, 4}: meanX 1, meanY 7/3, dx −1, 0,
// 1, so sxy = 3, sxx = 2 and the slope is 1.5.
double TrendSlope(const std::vector<double>& values) {
    const double n = static_cast<double>(values.size());
    if (values.size() < 2)
        return 0;
    const double meanX = (n - 1) / 2.0;
    double meanY = 0;
    for (const double v : values)
        meanY += v / n;
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const double dx = static_cast<double>(i) - meanX;
        sxy += dx * (values[i] - meanY);
        sxx += dx * dx;
    }
    return sxy / sxx;
}

std::vector<double> AfterWarmUp(const std::vector<double>& perGame) {
    constexpr size_t FewestWarmUpGames = 3;
    // With 12 games, warmUp = max(3, 4) = 4 and the last 8 are judged. With 4 games only 1 is
    // left, and GrowthProblem passes that.
    const size_t warmUp = std::max(FewestWarmUpGames, perGame.size() / 3);
    if (perGame.size() <= warmUp)
        return {};
    return {perGame.begin() + static_cast<ptrdiff_t>(warmUp), perGame.end()};
}

std::string GrowthProblem(const TGrowthLimit& limit, const std::vector<double>& perGame) {
    const std::vector<double> judged = AfterWarmUp(perGame);
    if (judged.size() < 2)
        return {};
    const double slope = TrendSlope(judged);
    // Rise is the trend line's total climb across the judged games. It fails only when the slope
    // and the rise both exceed their limits.
    const double rise = slope * static_cast<double>(judged.size() - 1);
    if (slope <= limit.SlopeLimit || rise <= limit.RiseFloor)
        return {};
    return std::string(limit.Name) + " grows by " + std::to_string(slope) + " a game, " +
           std::to_string(rise) + " over " + std::to_string(judged.size()) + " games";
}
