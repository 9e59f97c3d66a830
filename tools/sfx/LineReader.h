#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The plain line format shared by sound recipes and music scores: words separated by blanks,
// a word that starts with '#' begins a comment.
using TWords = std::vector<std::string>;

TWords SplitWords(std::string_view line);

// Calls each(words) for every line that holds words. Exceptions thrown by each come back as
// std::runtime_error "<source>:<line>: <what>".
void ForEachLine(std::string_view text, const std::string& source,
                 const std::function<void(const TWords&)>& each);

// Throw std::runtime_error naming the word when it is no number / frequency.
double ParseNumber(const std::string& word);
int ParseInteger(const std::string& word);
// Hertz, or a note name such as "A-4" or "C#5".
double ParseFrequency(const std::string& word);

std::string ReadTextFile(const std::string& path);
