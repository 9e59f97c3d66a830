/*
 * Starts the score server: it reads the options, opens the store, binds the HTTP server and serves
 * until a stop signal. The exit code is 0 for help or a signalled stop. It is 2 for bad options.
 * It is 1 for a store error, a failed bind or a server that ended by itself.
 */
#include "HttpScoreServer.h"
#include "ScoreService.h"
#include "ServerOptions.h"
#include "SqliteScoreStore.h"
#include "StopSignals.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto read = ReadOptions(args);
    if (std::holds_alternative<HelpWanted>(read)) {
        std::cout << Usage();
        return 0;
    }
    if (const auto* refused = std::get_if<Refusal>(&read)) {
        std::cerr << "brontovar-server: " << refused->Reason << "\n" << Usage();
        return 2;
    }
    const auto& options = std::get<ServerOptions>(read);
    try {
        SqliteScoreStore store(options.Database);
        ScoreService service(store, SystemTime);
        HttpScoreServer http(service, SystemTime, std::cout, std::cerr);
        const uint16_t port = http.bind(options.Address, options.Port);
        if (port == 0) {
            std::cerr << "brontovar-server: cannot listen on " << options.Address << " port "
                      << options.Port << "\n";
            return 1;
        }
        // This comes before ServeUntilStopSignal starts its serving thread, so that thread
        // inherits the block and the signals reach only sigwait.
        BlockStopSignals();
        std::cout << "brontovar-server: listening on " << options.Address << " port " << port
                  << " with " << options.Database.string() << std::endl;
        // The listening line is flushed with endl before serving starts.
        return ServeUntilStopSignal(http) ? 0 : 1;
    } catch (const StoreError& failure) {
        std::cerr << "brontovar-server: " << failure.what() << "\n";
        return 1;
    }
}
