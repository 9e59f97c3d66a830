/*
 * Decides which folders the game reads its data from and keeps its settings in. findGameFolders
 * gathers the facts from the file system and the environment into FolderFacts, and
 * chooseGameFolders decides from those facts alone, without touching the system. makeFolders
 * creates a folder path one level at a time.
 */
#include "GameFolders.h"

#include "AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t UserOnlyFolderMode = 0700;

// Normalizes the path and ensures one trailing slash, so "/a/./b" becomes "/a/b/" and names can be
// appended directly.
std::string asFolder(const fs::path& path) {
    std::string folder = path.lexically_normal().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// The desktop's rule: a value that is missing, empty or relative does not count.
std::optional<fs::path> absolute(const std::optional<std::string>& value) {
    if (!value || value->empty() || value->front() != '/')
        return std::nullopt;
    return fs::path(*value);
}

// XDG_DATA_HOME wins when it is absolute; otherwise an absolute HOME is used; otherwise there is
// no player folder.
std::optional<std::string> playerDataFolder(const FolderFacts& facts) {
    if (const auto dataHome = absolute(facts.xdgDataHome))
        return asFolder(*dataHome / "brontovar");
    if (const auto home = absolute(facts.home))
        return asFolder(*home / ".local/share/brontovar");
    return std::nullopt;
}

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

bool holdsData(const std::string& folder) {
    std::error_code ignored;
    return fs::is_directory(folder + "Data", ignored);
}

} // namespace

GameFolders chooseGameFolders(const FolderFacts& facts) {
    const std::optional<std::string> player = playerDataFolder(facts);
    if (facts.programHasData) {
        // With data beside the program, all folders are the program folder when it is writable or
        // no player folder exists. Otherwise the second member is the player folder and the third
        // is the program folder.
        if (facts.programWritable || !player)
            return {facts.program, facts.program, ""};
        return {facts.program, *player, facts.program};
    }
    if (facts.installedHasData)
        return {facts.installed, player.value_or(facts.program), ""};
    return {facts.program, facts.program, ""};
}

std::string installedDataFolder(const std::string& programFolder) {
    return asFolder(fs::path(programFolder) / BRONTOVAR_DATA_FROM_PROGRAM);
}

GameFolders findGameFolders(const std::string& programPath) {
    FolderFacts facts;
    // The folder holding the program file, with its trailing slash.
    facts.program = asFolder(fs::path(programPath).parent_path());
    facts.installed = installedDataFolder(facts.program);
    facts.programHasData = holdsData(facts.program);
    // Writable means folderWriteProblem found nothing against it.
    facts.programWritable = !folderWriteProblem(facts.program);
    facts.installedHasData = holdsData(facts.installed);
    facts.xdgDataHome = environment("XDG_DATA_HOME");
    facts.home = environment("HOME");
    return chooseGameFolders(facts);
}

std::error_code makeFolders(const std::string& folder) {
    // The trailing slash makes the loop below reach the last component too.
    const std::string path = folder.ends_with('/') ? folder : folder + '/';
    // The search starts at index 1, so the leading slash of an absolute path makes no empty step:
    // "/home/u/x" is visited as "/home", "/home/u" and "/home/u/x".
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string step = path.substr(0, slash);
        struct stat info {};
        if (stat(step.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return std::make_error_code(std::errc::not_a_directory);
        } else if (mkdir(step.c_str(), UserOnlyFolderMode) != 0 && errno != EEXIST) {
            return {errno, std::generic_category()};
        }
    }
    return {};
}

} // namespace platform
