#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <system_error>

namespace platform {

// Why the file could not be replaced now, or no error. A folder or an existing file counts as
// read-only when the system refuses writing to it or when none of its write permission bits is
// set; the second holds for every user, the superuser too, as a read-only mark should.
std::error_code replaceProblem(const std::string& path);
// Why no file in the folder could be replaced now, or no error, judged as above.
std::error_code folderWriteProblem(const std::string& folder);

// Puts the bytes in the file's place so that at every moment the file holds either its old or
// its new contents in full: they go to a new file beside it, reach the disk, and only then is
// the new file renamed over the old one. Refuses what replaceProblem refuses. Failures throw
// std::system_error carrying the system's reason and leave no new file behind; so does an
// exception from beforeRename, which runs once the new file is on disk.
void replaceFileContents(const std::string& path, std::span<const uint8_t> bytes,
                         const std::function<void()>& beforeRename = {});

} // namespace platform
