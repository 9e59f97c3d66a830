/*
 * Reads and writes whole files through C streams held in a unique_ptr that closes them on every
 * path, turning each failure into an EArchiveError.
 */
#include "ArchiveFile.h"

#include "ArchiveError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using TFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

[[noreturn]] void Fail(const char* what, const std::string& path, int error) {
    // The message is the action, the quoted path and the system's text for the error number read
    // at the failing call.
    throw EArchiveError(std::string(what) + " \"" + path + "\". " + std::strerror(error));
}

} // namespace

std::vector<uint8_t> LoadFileBytes(const std::string& path) {
    TFile file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        Fail("Cannot open file", path, errno);
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    size_t got;
    // Reads 64 KiB at a time until fread returns 0; an empty file gives an empty vector, and
    // ferror then tells a read error from the end of the file.
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    if (std::ferror(file.get()))
        Fail("Cannot read file", path, errno);
    return bytes;
}

void SaveFileBytes(const std::string& path, std::span<const uint8_t> bytes) {
    TFile file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
        Fail("Cannot create file", path, errno);
    // The stream is released before fclose so that its result, which also reports a failed flush
    // of buffered data, is checked and the file is not closed twice; after a short write the
    // unique_ptr still closes it.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fclose(file.release()) != 0)
        Fail("Cannot write file", path, errno);
}
