/*
 * Tests the score payload: its text form, padding to whole five-byte groups, encoding into
 * five-bit letters, decoding back, refusing inputs no encoding gives, and reading the token from a
 * server reply.
 */
#include "online/ScorePayload.h"

#include <gtest/gtest.h>

#include <random>

using namespace ScorePayload;

TEST(ScorePayloadTest, EncodesBitsInFiveBitGroupsPaddedOnTheLeft) {
    EXPECT_EQ(EncodePayload("abc"), "GC2VD");
    EXPECT_EQ(EncodePayload(""), "");
    // Five bytes are 40 bits, exactly eight groups of five, so no pad bits are needed. "abc" is 24
    // bits, padded to 25, which gives five letters.
    EXPECT_EQ(EncodePayload(std::string(5, '\0')), "AAAAAAAA");
    EXPECT_EQ(EncodePayload(std::string(5, '\xFF')), "99999999");
}

TEST(ScorePayloadTest, PayloadIsPaddedToWholeGroupsOfFiveBytes) {
    const std::string empty = BuildPayload("", 0, "", "");
    EXPECT_EQ(empty, std::string("type=0|name=|score=0|key=") + KeyLetter + "|p=|add=|z=000");
    // The empty payload is already 40 bytes, a whole multiple of five. It encodes to 320 bits,
    // which is 64 letters; 45 bytes give 360 bits and 72 letters.
    EXPECT_EQ(empty.size(), 40u);
    EXPECT_EQ(EncodePayload(empty).size(), 64u);

    // 37 bytes without the name; four more make 41, padded with four zeros to 45.
    const std::string longer = BuildPayload("Wolf", 0, "", "");
    EXPECT_EQ(longer.size(), 45u);
    EXPECT_EQ(longer.substr(41), "0000");
    EXPECT_EQ(EncodePayload(longer).size(), 72u);

    EXPECT_EQ(BuildPayload("Red", 2147483647, "t0k", "R\xE9mi"),
              std::string("type=0|name=Red|score=2147483647|key=") + KeyLetter +
                  "|p=t0k|add=R\xE9mi|z=0000");
}

TEST(ScorePayloadTest, DecodingGivesBackEveryPayload) {
    std::mt19937 random(12);
    for (int length = 0; length < 64; ++length) {
        std::string text(static_cast<std::size_t>(length), '\0');
        for (char& c : text)
            c = static_cast<char>(random());
        const std::string encoded = EncodePayload(text);
        // No encoding uses I, O, Z or 0, so a decoder can refuse them.
        EXPECT_EQ(encoded.find_first_of("IOZ0"), std::string::npos) << encoded;
        EXPECT_EQ(DecodePayload(encoded), text) << "length " << length;
    }
}

TEST(ScorePayloadTest, DecodingRefusesWhatNoEncodingGives) {
    // Letters outside the set, lower case, cut-short strings, a trailing blank and a non-ASCII
    // byte all give nullopt.
    for (const char* bad : {"GC2VI", "GC2V0", "gc2vd", "GC2V", "A", "GC2VD ", "\xFF"})
        EXPECT_EQ(DecodePayload(bad), std::nullopt) << bad;
    // The leading pad bit of "abc" must be zero.
    EXPECT_EQ(DecodePayload("YC2VD"), std::nullopt);
}

// The reply's first field counts as one, and the token is the fifth, which needs a bar after it.
// So "OK|a|b|c|d" gives nothing and "OK|a|b|c|d|" gives d. The case of the first field is not
// checked.
TEST(ScorePayloadTest, TokenIsTheFifthBarSeparatedField) {
    const struct {
        const char* reply;
        const char* token;
    } cases[] = {
        {"", ""},
        {"OK", ""},
        {"OK|a|b|c", ""},
        {"OK|a|b|c|d", ""},
        {"OK|a|b|c|d|", "d"},
        {"OK|a|b|c|d|rest|more", "d"},
        {"ok|1|2|3|tok|x", "tok"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TokenFromReply(c.reply), c.token) << c.reply;
}
