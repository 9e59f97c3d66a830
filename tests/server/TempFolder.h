#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A folder of a test's own; removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "brontovar-test.XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        Path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path Path;
};
