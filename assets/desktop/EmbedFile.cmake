# cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DNAME=<C++ name> -P EmbedFile.cmake
# Writes a source file that holds the input file's bytes as the array platform::NAME and its size
# as NAME##Size, so the program carries the file within itself.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(([^,]*,){16})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT} "// Made from ${INPUT} by EmbedFile.cmake.
#include <cstddef>

namespace platform {
extern const unsigned char ${NAME}[];
extern const std::size_t ${NAME}Size;
const unsigned char ${NAME}[] = {
    ${bytes}};
const std::size_t ${NAME}Size = sizeof ${NAME};
} // namespace platform
")
