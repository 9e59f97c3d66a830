/*
 * Makes a uniquely named temporary game folder with Data and Sound subfolders, copies the listed
 * test game files into it, and deletes the whole tree when destroyed.
 */
#include "GameFolder.h"

#include "SoundFixtures.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TGameFolder::TGameFolder(std::initializer_list<const char*> Files) {
    std::string pattern = fs::temp_directory_path() / "brontovar-game.XXXXXX";
    // mkdtemp replaces the XXXXXX in pattern in place; without a folder the tests cannot go on, so
    // the process aborts.
    if (!mkdtemp(pattern.data()))
        std::abort();
    Path = pattern + "/";
    fs::create_directory(Path + "Data");
    fs::create_directory(Path + "Sound");
    for (const char* file : Files)
        Copy(file);
}

TGameFolder::~TGameFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing if removal fails.
    fs::remove_all(Path, ignored);
}

void TGameFolder::Copy(const char* File) const {
    // Overwriting lets a test copy a file again over an earlier copy.
    fs::copy_file(TestGameFolder() + File, Path + File, fs::copy_options::overwrite_existing);
}

void TGameFolder::Remove(const char* File) const {
    fs::remove(Path + File);
}
