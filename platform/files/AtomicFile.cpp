/*
 * Replaces a file in place. It first checks that the folder and the file may be written, then
 * writes a temporary file in the same folder, syncs it to disk, renames it over the target and
 * finally syncs the folder. NewFile owns the temporary file: it closes its descriptor and deletes
 * it on any exit before the rename, including an exception. Every failure throws std::system_error
 * naming the path.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

constexpr mode_t AnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t PermissionBits = 07777;
constexpr mode_t NewFileMode = 0666; // before the umask, as for any file a program creates

std::error_code lastError() {
    return {errno, std::generic_category()};
}

[[noreturn]] void fail(std::error_code error, const std::string& path) {
    throw std::system_error(error, path);
}

// For "a/b" this gives "a", for "/x" it gives "/", and for "x" it gives ".".
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// faccessat with AT_EACCESS asks the system using the effective ids. The check on the mode bits
// then refuses even the superuser, whom that access check would let through.
std::error_code writeRefusal(const std::string& path, const struct stat& info, int accessMode) {
    if (faccessat(AT_FDCWD, path.c_str(), accessMode, AT_EACCESS) != 0)
        return lastError();
    if ((info.st_mode & AnyWriteBit) == 0)
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

// The system tells the mask only in exchange for a new one; put it straight back.
mode_t currentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// The new file beside the old one: closed on every way out, and removed unless it was renamed.
class NewFile {
  public:
    // mkstemp fills in the X's, creates the file exclusively and opens it. Keeping it beside the
    // target keeps the rename on one file system.
    explicit NewFile(const std::string& path) : FName(path + ".XXXXXX") {
        FDescriptor = mkstemp(FName.data());
        if (FDescriptor < 0)
            fail(lastError(), path);
    }
    ~NewFile() {
        if (FDescriptor >= 0)
            ::close(FDescriptor);
        if (!FRenamed)
            unlink(FName.c_str());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int descriptor() const { return FDescriptor; }
    const std::string& name() const { return FName; }
    std::error_code close() {
        // The descriptor is set to -1 before closing, so the destructor never closes it a second
        // time, even when this close fails.
        return ::close(std::exchange(FDescriptor, -1)) == 0 ? std::error_code{} : lastError();
    }
    void renamed() { FRenamed = true; }

  private:
    std::string FName;
    int FDescriptor = -1;
    bool FRenamed = false;
};

// write may take fewer bytes than offered or be interrupted, so the loop retries on EINTR and goes
// on with the rest.
std::error_code writeAll(int descriptor, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        // For example, 10 bytes with 4 written leaves 6 for the next call.
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return {};
}

// Makes the rename itself survive a crash. Some file systems cannot sync a folder at all.
std::error_code syncFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return lastError();
    std::error_code error;
    // EINVAL is taken as a file system that cannot sync a folder, not as a failure.
    if (fsync(descriptor) != 0 && errno != EINVAL)
        error = lastError();
    ::close(descriptor);
    return error;
}

} // namespace

std::error_code folderWriteProblem(const std::string& folder) {
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0)
        return lastError();
    if (!S_ISDIR(info.st_mode))
        return std::make_error_code(std::errc::not_a_directory);
    return writeRefusal(folder, info, W_OK | X_OK);
}

std::error_code replaceProblem(const std::string& path) {
    if (const auto refusal = folderWriteProblem(folderOf(path)))
        return refusal;
    struct stat info {};
    // A missing file is no obstacle, since the rename creates it. Any other stat failure is
    // reported.
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? std::error_code{} : lastError();
    if (S_ISDIR(info.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    return writeRefusal(path, info, W_OK);
}

void replaceFileContents(const std::string& path, std::span<const uint8_t> bytes,
                         const std::function<void()>& beforeRename) {
    if (const auto problem = replaceProblem(path))
        fail(problem, path);
    struct stat old {};
    // An existing file keeps its permission bits. A new one gets 0666 less the umask, so umask 022
    // gives 0644. The fchmod below applies this because mkstemp creates its file with 0600.
    const mode_t mode = stat(path.c_str(), &old) == 0 ? old.st_mode & PermissionBits
                                                      : NewFileMode & ~currentUmask();
    NewFile file(path);
    if (fchmod(file.descriptor(), mode) != 0)
        fail(lastError(), path);
    if (const auto error = writeAll(file.descriptor(), bytes))
        fail(error, path);
    // The new contents must reach the disk before the rename makes them the file.
    if (fsync(file.descriptor()) != 0)
        fail(lastError(), path);
    if (const auto error = file.close())
        fail(error, path);
    // If this throws, NewFile's destructor removes the temporary file and the old contents stay.
    if (beforeRename)
        beforeRename();
    if (rename(file.name().c_str(), path.c_str()) != 0)
        fail(lastError(), path);
    // After the rename the temporary name no longer exists, so the destructor must not unlink it.
    file.renamed();
    // A failure here still throws, although the new contents are already in place.
    if (const auto error = syncFolder(folderOf(path)))
        fail(error, path);
}

} // namespace platform
