/*
 * Builds a 20-character token, each character drawn uniformly from 62 letters and digits using
 * std::random_device.
 */
#include "Token.h"

#include <random>
#include <string_view>

namespace {

constexpr std::string_view TokenCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// 20 of 62 characters: about 119 bits.
constexpr std::size_t TokenLength = 20;

} // namespace

std::string NewToken() {
    std::random_device source;
    // The distribution's range is inclusive, so its top is size minus one, which is 61.
    std::uniform_int_distribution<std::size_t> pick(0, TokenCharacters.size() - 1);
    std::string token(TokenLength, ' ');
    for (char& c : token)
        c = TokenCharacters[pick(source)];
    return token;
}
