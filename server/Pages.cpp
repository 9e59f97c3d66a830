/*
 * Builds the server's HTML pages as whole strings. Page wraps a title and a body in one fixed
 * document with the inline style sheet. HomePage links to the world table through the score
 * script's own query, and WorldTablePage turns stored results into a ranked table. Any text that
 * is not fixed markup goes through HtmlEscape before it is joined in.
 */
#include "Pages.h"

#include "ScoreQuery.h"
#include "shell/AnsiText.h"

#include <string_view>

namespace {

constexpr std::string_view Style = R"(
body { margin: 0; background: #1e2619; color: #ebe5cc; font: 17px/1.5 sans-serif; }
main { max-width: 38rem; margin: 0 auto; padding: 2rem 1.25rem; }
h1 { color: #e0b84c; letter-spacing: 0.04em; }
a { color: #a6d66f; }
table { width: 100%; border-collapse: collapse; margin: 1.5rem 0; }
th, td { padding: 0.3rem 0.7rem; text-align: left; }
th { border-bottom: 2px solid #e0b84c; }
tbody tr:nth-child(even) { background: #283321; }
.number { text-align: right; font-variant-numeric: tabular-nums; }
)";

// Replaces the five characters that could end an element or a quoted attribute, so the same text
// is safe between tags and inside an href="…". Every other byte, non-ASCII UTF-8 included, is
// copied unchanged.
std::string HtmlEscape(std::string_view Text) {
    std::string out;
    out.reserve(Text.size());
    for (const char c : Text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Title and Body go in unescaped, so callers must pass markup that is already escaped.
std::string Page(std::string_view Title, std::string_view Body) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
           std::string(Title) + "</title>\n<style>" + std::string(Style) +
           "</style>\n</head>\n<body>\n<main>\n" + std::string(Body) +
           "</main>\n</body>\n</html>\n";
}

// Uses the same query the game sends, so ReadScoreQuery answers it as a table request. Its "&"
// become "&amp;" inside the href, and the browser turns them back before it sends the request.
std::string WorldTableLink() {
    return HtmlEscape(std::string(ScoreScriptPath) + "?prg=" + std::string(ProgramName) +
                      "&show&type=0");
}

} // namespace

std::string HomePage() {
    return Page("Brontovar", "<h1>Brontovar</h1>\n"
                             "<p>Brontovar is a single-player arcade shooter for the Linux "
                             "desktop. Drive an armoured vehicle along the road, shoot down the "
                             "aircraft that bomb and strafe you, and defend the bunker in the "
                             "middle of the field for as many levels as you can.</p>\n"
                             "<p>A game that reaches your own table of best scores can send its "
                             "result here: <a href=\"" +
                                 WorldTableLink() + "\">the world table</a>.</p>\n");
}

std::string WorldTablePage(const std::vector<StoredScore>& Best) {
    std::string body = "<h1>Brontovar world table</h1>\n";
    if (Best.empty()) {
        body += "<p>No results yet.</p>\n";
    } else {
        body += "<table>\n<thead><tr><th class=\"number\">Rank</th><th>Name</th>"
                "<th class=\"number\">Score</th></tr></thead>\n<tbody>\n";
        // Ranks count from 1 in the order given, and equal scores still get distinct ranks: two
        // results of 500 at indices 2 and 3 show as ranks 3 and 4.
        for (std::size_t rank = 0; rank < Best.size(); ++rank) {
            // Stored names are code page 1252 bytes, so they are converted first to match the
            // page's declared UTF-8, and then escaped for the markup.
            body += "<tr><td class=\"number\">" + std::to_string(rank + 1) + "</td><td>" +
                    HtmlEscape(AnsiToUtf8(Best[rank].Name)) + "</td><td class=\"number\">" +
                    std::to_string(Best[rank].Score) + "</td></tr>\n";
        }
        body += "</tbody>\n</table>\n";
    }
    body += "<p><a href=\"/\">Back to the home page</a></p>\n";
    return Page("Brontovar world table", body);
}
