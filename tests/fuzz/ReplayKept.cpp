#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// A kept input that breaks the reader again stops the run in the fuzz target's own check or in a
// sanitizer; the line before names it.
TEST(FuzzRegressions, EveryKeptInputPassesTheFuzzTarget) {
    std::vector<fs::path> kept;
    if (fs::is_directory(KEPT_INPUTS))
        for (const fs::directory_entry& entry : fs::directory_iterator(KEPT_INPUTS))
            kept.push_back(entry.path());
    std::sort(kept.begin(), kept.end());
    for (const fs::path& input : kept) {
        std::cerr << "replaying " << input.filename() << '\n';
        std::ifstream file(input, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
}

} // namespace
