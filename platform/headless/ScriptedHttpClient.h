#pragma once

#include "platform/Http.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string host;
    uint16_t port = 0;
    std::string pathAndQuery;

    bool operator==(const HttpRequest&) const = default;
};

// An HTTP client for tests: answers each request with the next scripted reply or failure and
// records the requests. With nothing left to answer a request fails, as if no server were there.
class ScriptedHttpClient : public HttpClient {
  public:
    void reply(std::string body) { FScript.push_back({std::move(body), false}); }
    void fail(std::string reason) { FScript.push_back({std::move(reason), true}); }
    // Told of each request as it is made, before it is answered.
    std::function<void(const HttpRequest&)> onRequest;

    std::string get(const std::string& host, uint16_t port,
                    const std::string& pathAndQuery) override {
        FRequests.push_back({host, port, pathAndQuery});
        if (onRequest)
            onRequest(FRequests.back());
        if (FScript.empty())
            throw HttpError("Nobody answers at " + host);
        Answer answer = std::move(FScript.front());
        FScript.pop_front();
        if (answer.failure)
            throw HttpError(answer.text);
        return answer.text;
    }

    const std::vector<HttpRequest>& requests() const { return FRequests; }
    void forgetRequests() { FRequests.clear(); }

  private:
    struct Answer {
        std::string text; // the body, or why it failed
        bool failure = false;
    };
    std::deque<Answer> FScript;
    std::vector<HttpRequest> FRequests;
};

} // namespace platform
