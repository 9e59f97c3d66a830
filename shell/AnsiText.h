#pragma once

#include <string>
#include <string_view>

// Names are kept as bytes of the Western Windows code page (1252), as the settings file stores
// them; the text layer wants UTF-8. Bytes that stand for no character show as "?".
std::string AnsiToUtf8(std::string_view Ansi);
