/*
 * Hands dxgtool's command line to the list, extract or pack command and turns the outcome into an
 * exit status, printing usage text for help or for bad arguments.
 */
#include "Dxgtool.h"

#include "Commands.h"

#include <exception>

namespace {

constexpr const char* Usage = "usage: dxgtool list ARCHIVE\n"
                              "       dxgtool extract ARCHIVE OUTDIR\n"
                              "       dxgtool pack MANIFEST OUTPUT\n";

} // namespace

int RunDxgtool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // An empty command line leaves the command empty, so it falls through to the usage branch and
    // returns 2.
    const std::string command = args.empty() ? "" : args[0];
    if (command == "help" || command == "--help" || command == "-h") {
        out << Usage;
        return 0;
    }
    try {
        if (command == "list" && args.size() == 2) {
            ListArchive(args[1], out);
        } else if (command == "extract" && args.size() == 3) {
            ExtractArchive(args[1], args[2], out);
        } else if (command == "pack" && args.size() == 3) {
            PackArchive(args[1], args[2], out);
        } else {
            err << Usage;
            return 2;
        }
    } catch (const std::exception& e) {
        err << "dxgtool " << command << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
