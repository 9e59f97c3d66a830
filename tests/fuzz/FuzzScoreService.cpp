#include "online/ScorePayload.h"
#include "server/ScoreQuery.h"
#include "server/ScoreService.h"
#include "server/SqliteScoreStore.h"
#include "tests/server/TempFolder.h"

#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace std::chrono_literals;

// A fresh database now and then keeps counting its rows cheap.
constexpr std::size_t MostScores = 200;
constexpr std::size_t MostTokens = 2000;
const std::chrono::sys_seconds Start{std::chrono::seconds(1'900'000'000)};

// One database for the run, in a folder of its own.
class TStore {
  public:
    ScoreStore& Renewed() {
        if (!Store || Scores > MostScores || Tokens > MostTokens) {
            Store.reset();
            Store = std::make_unique<SqliteScoreStore>(Place.Path /
                                                       ("scores" + std::to_string(Made++) + ".db"));
            Scores = Tokens = 0;
        }
        return *Store;
    }
    std::size_t Rows() { return Store->bestScores(Scores + 2).size(); }

    std::size_t Scores = 0;
    std::size_t Tokens = 0;

  private:
    TempFolder Place;
    std::unique_ptr<SqliteScoreStore> Store;
    int Made = 0;
};

std::string WithToken(std::string_view text, const std::string& token) {
    std::string out;
    for (const char c : text) {
        if (c == '@')
            out += token;
        else
            out += c;
    }
    return out;
}

} // namespace

// Requests to the score server, one a line; the first byte of a line picks the client address
// (its top two bits) and what the rest is (its low two): 0 the score script's query, 1 the text of
// a submission, '@' standing for the last token handed out, 2 a path with a query, 3 a pause of
// 4 s per unit of its next byte. Every reply is a success or the client's fault, the token reply
// carries a token, and only an accepted submission adds a row.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TStore store;
    ScoreStore& scores = store.Renewed();
    std::chrono::sys_seconds now = Start;
    ScoreService service(scores, [&now] { return now; });
    std::string token;

    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const auto end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (line.empty())
            continue;
        const auto op = static_cast<unsigned char>(line[0]);
        const std::string_view rest = line.substr(1);
        const std::string address = "10.0.0." + std::to_string(op >> 6);

        Reply reply;
        switch (op & 3u) {
        case 0:
            reply = service.answer(ScoreScriptPath, rest, address);
            break;
        case 1:
            reply = service.answer(ScoreScriptPath,
                                   "hs&prg=Brontovar&inf=" +
                                       ScorePayload::EncodePayload(WithToken(rest, token)),
                                   address);
            break;
        case 2: {
            const auto question = rest.find('?');
            reply = service.answer(rest.substr(0, question),
                                   question == std::string_view::npos ? std::string_view()
                                                                      : rest.substr(question + 1),
                                   address);
            break;
        }
        default:
            now += 4s * (rest.empty() ? 1 : static_cast<unsigned char>(rest[0]));
            continue;
        }

        const bool success = reply.Status >= 200 && reply.Status <= 299;
        const bool refused = reply.Status >= 400 && reply.Status <= 499;
        if (!(success || refused) || (refused && !reply.Body.starts_with("ERROR|")))
            __builtin_trap();
        const bool stored = success && reply.Body == "OK";
        store.Scores += stored;
        if (store.Rows() != store.Scores)
            __builtin_trap();
        if (success && reply.Body.starts_with("OK|")) {
            token = ScorePayload::TokenFromReply(reply.Body);
            ++store.Tokens;
            if (token.empty())
                __builtin_trap();
        }
    }
    return 0;
}
