/*
 * Parses command-line arguments into a ServerOptions that starts from its defaults. It stops at
 * the first "--help" or the first refusal. Usage takes its defaults from a ServerOptions built the
 * same way, so the help text cannot drift from the real defaults.
 */
#include "ServerOptions.h"

#include <charconv>

std::variant<ServerOptions, HelpWanted, Refusal>
ReadOptions(std::span<const std::string_view> Args) {
    ServerOptions options;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        std::string_view name = Args[i];
        // Compared as a whole argument before any split at "=", so "--help=x" is refused as an
        // unknown option. An earlier bad option is refused before a later "--help" is reached.
        if (name == "--help")
            return HelpWanted{};
        std::string_view value;
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name != "--address" && name != "--port" && name != "--database")
            return Refusal{"unknown option " + std::string(name)};
        // Without "=", the next argument is the value even when it starts with "--", so "--address
        // --port" sets the address to "--port".
        if (equals == std::string_view::npos) {
            if (i + 1 == Args.size())
                return Refusal{"missing value for " + std::string(name)};
            value = Args[++i];
        }
        if (value.empty())
            return Refusal{"empty value for " + std::string(name)};
        if (name == "--address") {
            options.Address = value;
        } else if (name == "--database") {
            options.Database = value;
        } else {
            // from_chars into the uint16_t rejects "65536" as out of range and "-1" as no number.
            // The end check rejects trailing text such as "80x".
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), options.Port);
            if (error != std::errc() || end != value.data() + value.size())
                return Refusal{"the port must be a number from 0 to 65535"};
        }
    }
    return options;
}

std::string Usage() {
    const ServerOptions defaults;
    return "Usage: brontovar-server [--address ADDRESS] [--port PORT] [--database FILE]\n"
           "Serves Brontovar's world table of scores over HTTP.\n"
           "  --address ADDRESS  the address to listen on (default " +
           defaults.Address +
           ")\n"
           "  --port PORT        the port to listen on, 0 for any free one (default " +
           std::to_string(defaults.Port) +
           ")\n"
           "  --database FILE    the SQLite database, made on first start (default " +
           defaults.Database.string() +
           ")\n"
           "  --help             this text\n";
}
