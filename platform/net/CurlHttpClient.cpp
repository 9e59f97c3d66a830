#include "CurlHttpClient.h"

#include "CookieDate.h"
#include "CookieJar.h"
#include "RequestHead.h"

#include <curl/curl.h>

#include <string_view>

namespace platform {

namespace {

class HeaderList {
  public:
    ~HeaderList() { curl_slist_free_all(FList); }
    bool append(const std::string& line) {
        curl_slist* longer = curl_slist_append(FList, line.c_str());
        if (longer)
            FList = longer;
        return longer != nullptr;
    }
    curl_slist* get() const { return FList; }

  private:
    curl_slist* FList = nullptr;
};

// One easy handle for the whole run, so that its connection cache can serve the next request on
// the same connection. Cookies are kept here rather than in libcurl's cookie engine: the engine
// writes its Cookie line ahead of the headers we add, and the line must come last.
class CurlHttpClient final : public HttpClient {
  public:
    explicit CurlHttpClient(const HttpLimits& limits) : FLimits(limits), FCookies(readCookieDate) {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw HttpError("The network library could not start");
        FCurl = curl_easy_init();
        if (!FCurl) {
            curl_global_cleanup();
            throw HttpError("The network library could not start");
        }
        curl_easy_setopt(FCurl, CURLOPT_PROTOCOLS_STR, "http");
        curl_easy_setopt(FCurl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
        curl_easy_setopt(FCurl, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(FCurl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(FCurl, CURLOPT_PROXY, ""); // not even one named in the environment
        curl_easy_setopt(FCurl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(FCurl, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(FLimits.connectTimeout.count()));
        curl_easy_setopt(FCurl, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(FLimits.requestTimeout.count()));
        curl_easy_setopt(FCurl, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(FLimits.maxBodyBytes));
        curl_easy_setopt(FCurl, CURLOPT_WRITEFUNCTION, &CurlHttpClient::onBody);
        curl_easy_setopt(FCurl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(FCurl, CURLOPT_HEADERFUNCTION, &CurlHttpClient::onHeader);
        curl_easy_setopt(FCurl, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(FCurl, CURLOPT_ERRORBUFFER, FErrorText);
    }

    ~CurlHttpClient() override {
        curl_easy_cleanup(FCurl);
        curl_global_cleanup();
    }

    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::string get(const std::string& host, uint16_t port,
                    const std::string& pathAndQuery) override {
        if (!IsPlainHost(host) || !request_head::SafeTarget(pathAndQuery))
            throw HttpError("Not a request this client sends: host \"" + host + "\", target \"" +
                            pathAndQuery + "\"");
        const auto now = CookieJar::Clock::now();
        HeaderList headers;
        // An empty Host line takes libcurl's own away, so ours can stand in its place in the
        // order; Accept is replaced by ours, and libcurl adds nothing else to a GET.
        bool listed = headers.append("Host:");
        for (const std::string& line :
             request_head::HeaderLines(host, port, FCookies.cookieHeader(host, pathAndQuery, now)))
            listed = listed && headers.append(line);
        if (!listed)
            throw HttpError("Out of memory for the request");

        const std::string url = "http://" + host + ":" + std::to_string(port) + pathAndQuery;
        curl_easy_setopt(FCurl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(FCurl, CURLOPT_HTTPHEADER, headers.get());
        FHost = host;
        FTarget = pathAndQuery;
        FBody.clear();
        FTooLarge = false;
        FErrorText[0] = '\0';
        const CURLcode done = curl_easy_perform(FCurl);
        curl_easy_setopt(FCurl, CURLOPT_HTTPHEADER, nullptr);
        std::string body = std::move(FBody);
        FBody.clear();

        if (FTooLarge || done == CURLE_FILESIZE_EXCEEDED)
            throw HttpError("The reply from " + host + " is larger than " +
                            std::to_string(FLimits.maxBodyBytes) + " bytes");
        if (done != CURLE_OK)
            throw HttpError("No reply from " + host + ": " +
                            (FErrorText[0] ? std::string(FErrorText) : curl_easy_strerror(done)));
        long status = 0;
        curl_easy_getinfo(FCurl, CURLINFO_RESPONSE_CODE, &status);
        if (status < 200 || status > 299)
            throw HttpError("The server " + host + " answered with status " +
                            std::to_string(status));
        return body;
    }

  private:
    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto& client = *static_cast<CurlHttpClient*>(self);
        const size_t bytes = size * count;
        if (bytes > client.FLimits.maxBodyBytes - client.FBody.size()) {
            client.FTooLarge = true;
            return 0; // stops the transfer
        }
        try {
            client.FBody.append(data, bytes);
        } catch (...) {
            return 0; // nothing may be thrown through libcurl
        }
        return bytes;
    }

    // Every header line of every reply, status lines included, ends here.
    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        auto& client = *static_cast<CurlHttpClient*>(self);
        const size_t bytes = size * count;
        if (const auto setCookie = setCookieValue({data, bytes})) {
            try {
                client.FCookies.take(*setCookie, client.FHost, client.FTarget,
                                     CookieJar::Clock::now());
            } catch (...) {
                return 0;
            }
        }
        return bytes;
    }

    HttpLimits FLimits;
    CookieJar FCookies;
    CURL* FCurl = nullptr;
    char FErrorText[CURL_ERROR_SIZE] = {};
    // The request under way.
    std::string FHost;
    std::string FTarget;
    std::string FBody;
    bool FTooLarge = false;
};

} // namespace

std::unique_ptr<HttpClient> createCurlHttpClient(const HttpLimits& limits) {
    return std::make_unique<CurlHttpClient>(limits);
}

} // namespace platform
