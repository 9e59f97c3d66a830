/*
 * Decides whether a read archive holds pictures or sounds by comparing the root object's class
 * name; any other class throws a runtime_error naming the file, the class found and both accepted
 * classes.
 */
#include "Commands.h"
#include "sprites/archive/PictureArchive.h"
#include "sprites/archive/WaveArchive.h"

#include <stdexcept>

TArchiveKind ArchiveKindOf(const TObject& root, const std::string& path) {
    if (root.ClassName == PictureArchiveClass)
        return TArchiveKind::Pictures;
    if (root.ClassName == WaveArchiveClass)
        return TArchiveKind::Sounds;
    throw std::runtime_error(path + ": unknown archive class \"" + root.ClassName +
                             "\"; expected " + PictureArchiveClass + " or " + WaveArchiveClass);
}
