#pragma once

#include <string>
#include <string_view>

// Names are kept as bytes of the Western Windows code page (1252), as the settings file stores
// them; the text layer wants UTF-8.
std::string AnsiToUtf8(std::string_view Ansi);
