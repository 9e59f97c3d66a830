/*
 * Splits the raw query on "&" into key and value views that point into the input, refusing an
 * empty key or a repeated key. It then matches the whole set of keys against the three accepted
 * shapes. A set with extra keys or missing keys is refused, even when it holds a valid shape.
 */
#include "ScoreQuery.h"

#include <map>
#include <string>

namespace {

using Fields = std::map<std::string_view, std::string_view>;

// A flag is a key with no value or an empty one, so "show" and "show=" both count, but "show=1"
// does not.
bool IsFlag(const Fields& Query, std::string_view Key) {
    const auto field = Query.find(Key);
    return field != Query.end() && field->second.empty();
}

std::string_view Value(const Fields& Query, std::string_view Key) {
    const auto field = Query.find(Key);
    return field == Query.end() ? std::string_view() : field->second;
}

} // namespace

std::variant<ScoreQuery, Refusal> ReadScoreQuery(std::string_view Query) {
    Fields fields;
    for (std::size_t start = 0;;) {
        // At npos, end - start reaches past the text, so the substr runs to its end. An empty
        // query, "a&&b" or a trailing "&" each give an empty part, whose empty key is refused.
        const std::size_t end = Query.find('&', start);
        const std::string_view part = Query.substr(start, end - start);
        const std::size_t equals = part.find('=');
        const std::string_view key = part.substr(0, equals);
        if (key.empty())
            return Refusal{"malformed query"};
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1);
        if (!fields.emplace(key, value).second)
            return Refusal{"a query key appears twice"};
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (Value(fields, "prg") != ProgramName)
        return Refusal{"the query is not for " + std::string(ProgramName)};
    if (fields.size() == 2 && IsFlag(fields, "version"))
        return ScoreQuery{ScoreRequest::Version, {}};
    if (fields.size() == 3 && IsFlag(fields, "hs") && !Value(fields, "inf").empty())
        return ScoreQuery{ScoreRequest::Submission, Value(fields, "inf")};
    if (fields.size() == 3 && IsFlag(fields, "show") && Value(fields, "type") == "0")
        return ScoreQuery{ScoreRequest::Table, {}};
    return Refusal{"not a query this script answers"};
}
