#pragma once

#include <ostream>
#include <string>
#include <vector>

// dxgtool's command line without the program name; returns the exit status: 0 done,
// 1 failed (the reason on `err`), 2 wrong usage.
int RunDxgtool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
