#include "HttpScoreServer.h"

#include "ScoreService.h"

#include <httplib.h>

#include <iomanip>
#include <mutex>
#include <sstream>

namespace {

constexpr int InternalError = 500;

std::string IsoTime(std::chrono::sys_seconds Time) {
    const auto day = std::chrono::floor<std::chrono::days>(Time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(Time - day);
    std::ostringstream text;
    text << std::setfill('0') << std::setw(4) << int(date.year()) << '-' << std::setw(2)
         << unsigned(date.month()) << '-' << std::setw(2) << unsigned(date.day()) << 'T'
         << std::setw(2) << clock.hours().count() << ':' << std::setw(2) << clock.minutes().count()
         << ':' << std::setw(2) << clock.seconds().count() << 'Z';
    return text.str();
}

// A path is decoded from the request and may hold any byte; the log keeps one line per request.
std::string Printable(std::string Text) {
    for (char& c : Text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = '?';
    }
    return Text;
}

// The query exactly as sent: the score script checks its fixed shapes on the bytes that came, not
// on httplib's percent-decoded parameters.
std::string_view RawQuery(const std::string& Target) {
    const std::size_t mark = Target.find('?');
    return mark == std::string::npos ? std::string_view()
                                     : std::string_view(Target).substr(mark + 1);
}

} // namespace

struct HttpScoreServer::Http {
    httplib::Server Server;
    std::mutex LogLock;
    // httplib's stop() does nothing before listening has begun; a stop asked for then is carried
    // out as soon as it begins.
    std::mutex StopLock;
    bool Listening = false;
    bool StopWanted = false;
};

HttpScoreServer::HttpScoreServer(ScoreService& Service, Clock Now, std::ostream& Log,
                                 std::ostream& Errors)
    : Server(std::make_unique<Http>()) {
    Http& http = *Server;
    http.Server.Get(".*", [&Service, &Errors, &http](const httplib::Request& request,
                                                     httplib::Response& response) {
        try {
            const Reply reply =
                Service.answer(request.path, RawQuery(request.target), request.remote_addr);
            response.status = reply.Status;
            response.set_content(reply.Body, reply.ContentType.c_str());
        } catch (const std::exception& failure) {
            {
                const std::lock_guard hold(http.LogLock);
                Errors << failure.what() << std::endl;
            }
            response.status = InternalError;
            response.set_content("ERROR|internal error", "text/plain; charset=utf-8");
        }
    });
    // httplib makes its thread pool once it counts as running, so a stop works from there on.
    http.Server.new_task_queue = [&http]() -> httplib::TaskQueue* {
        const std::lock_guard hold(http.StopLock);
        http.Listening = true;
        if (http.StopWanted)
            http.Server.stop();
        return new httplib::ThreadPool(CPPHTTPLIB_THREAD_POOL_COUNT);
    };
    // Small replies go out at once: otherwise the second request on a kept-alive connection,
    // the game's result after its token, waits for the peer's delayed acknowledgement (~40 ms).
    http.Server.set_tcp_nodelay(true);
    // Requests httplib refuses itself (other methods, broken request lines) still say why.
    http.Server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty())
            response.set_content("ERROR|HTTP status " + std::to_string(response.status),
                                 "text/plain; charset=utf-8");
    });
    http.Server.set_logger([Now = std::move(Now), &Log, &http](const httplib::Request& request,
                                                               const httplib::Response& response) {
        const std::string line = IsoTime(Now()) + " " + request.remote_addr + " " + request.method +
                                 " " + Printable(request.path) + " " +
                                 std::to_string(response.status);
        const std::lock_guard hold(http.LogLock);
        Log << line << std::endl;
    });
}

HttpScoreServer::~HttpScoreServer() = default;

uint16_t HttpScoreServer::bind(const std::string& Address, uint16_t Port) {
    if (Port != 0)
        return Server->Server.bind_to_port(Address, Port) ? Port : 0;
    const int port = Server->Server.bind_to_any_port(Address);
    return port > 0 ? static_cast<uint16_t>(port) : 0;
}

bool HttpScoreServer::listen() {
    return Server->Server.listen_after_bind();
}

void HttpScoreServer::stop() {
    const std::lock_guard hold(Server->StopLock);
    Server->StopWanted = true;
    if (Server->Listening)
        Server->Server.stop();
}
