#pragma once

#include <filesystem>
#include <random>
#include <string>

// A folder of the fuzz run's own in the system's temporary folder, removed when the run ends.
class TTempPlace {
  public:
    TTempPlace() {
        std::random_device source;
        Folder = std::filesystem::temp_directory_path() /
                 ("brontovar-fuzz-" + std::to_string(source()) + std::to_string(source()));
        std::filesystem::create_directory(Folder);
    }
    ~TTempPlace() {
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }
    TTempPlace(const TTempPlace&) = delete;
    TTempPlace& operator=(const TTempPlace&) = delete;

    std::filesystem::path File(const std::string& name) const { return Folder / name; }

  private:
    std::filesystem::path Folder;
};
