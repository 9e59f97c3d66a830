/*
 * Tests the reading and writing of binary object streams: a "TPF0" signature, a length-prefixed
 * class name, then property entries made of a length-prefixed name, a type byte and its payload.
 * The tests build raw bytes by hand, parse them with ReadObjectStream and compare the resulting
 * TValue. Where the value can be written back unchanged, they also require WriteObjectStream to
 * return the exact input bytes. Damaged streams must raise EArchiveError with a fixed message.
 */
#include "sprites/archive/ObjectStream.h"
#include "ArchiveTestSupport.h"
#include "sprites/archive/ArchiveError.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// A root object of class "C" holding the given property entries.
std::vector<uint8_t> Stream(const std::string& properties) {
    // Layout: the signature, 0x01 and "C" as the class name, one zero byte, the property entries,
    // then two zero bytes. The first zero ends the property list and the second ends the child
    // list; a nonzero last byte is rejected as child objects in the damage test.
    return Bytes("TPF0\x01"
                 "C\x00"s +
                 properties + "\x00\x00"s);
}

TValue WithElements(TValue v, std::vector<TValue> elements) {
    v.Elements = std::move(elements);
    return v;
}

TEST(ObjectStream, ReadsEveryValueTypeAndWritesItBackAlike) {
    using T = TValueType;
    TCollectionItem item;
    item.Properties.push_back({"N", MakeValue(T::String, 0, "x")});
    TValue collection = MakeValue(T::Collection);
    collection.Items = {item};

    // Multi-byte integers and lengths are little-endian. For example, Int16 "\x34\x92" is 0x9234 =
    // 37428, and 37428 - 65536 = -28108. Int64 bytes 01 00 … 80 give 0x8000000000000001 =
    // INT64_MIN + 1. Binary, LongString, Utf8String and WideString carry a 4-byte count. List and
    // Set entries run until a zero byte. Extended, Single, Currency and Date keep their 10, 4, 8
    // and 8 raw bytes.
    const std::vector<std::pair<std::string, TValue>> cases = {
        {"\x00"s, MakeValue(T::End)},
        {"\x01\x02\x05\x06\x01z\x00"s,
         WithElements(MakeValue(T::List), {MakeValue(T::Int8, 5), MakeValue(T::String, 0, "z")})},
        {"\x02\xFE"s, MakeValue(T::Int8, -2)},
        {"\x03\x34\x92"s, MakeValue(T::Int16, -28108)},
        {"\x04\x78\x56\x34\x12"s, MakeValue(T::Int32, 0x12345678)},
        {"\x05"
         "0123456789"s,
         MakeValue(T::Extended, 0, "0123456789")},
        {"\x06\x03"
         "abc"s,
         MakeValue(T::String, 0, "abc")},
        {"\x07\x05"
         "clRed"s,
         MakeValue(T::Ident, 0, "clRed")},
        {"\x08"s, MakeValue(T::False)},
        {"\x09"s, MakeValue(T::True)},
        {"\x0A\x03\x00\x00\x00\x01\x00\x02"s, MakeValue(T::Binary, 0, "\x01\x00\x02"s)},
        {"\x0B\x01"
         "a\x02"
         "bc\x00"s,
         WithElements(MakeValue(T::Set),
                      {MakeValue(T::Ident, 0, "a"), MakeValue(T::Ident, 0, "bc")})},
        {"\x0C\x02\x00\x00\x00hi"s, MakeValue(T::LongString, 0, "hi")},
        {"\x0D"s, MakeValue(T::Nil)},
        {"\x0E\x01\x01N\x06\x01x\x00\x00"s, collection},
        {"\x0F"
         "abcd"s,
         MakeValue(T::Single, 0, "abcd")},
        {"\x10"
         "abcdefgh"s,
         MakeValue(T::Currency, 0, "abcdefgh")},
        {"\x11"
         "abcdefgh"s,
         MakeValue(T::Date, 0, "abcdefgh")},
        {"\x12\x03\x00\x00\x00\x41\x00\x16\x04\x3D\xD8"s,
         MakeValue(T::WideString, 0, "A\u0416\uFFFD")},
        {"\x13\x01\x00\x00\x00\x00\x00\x00\x80"s, MakeValue(T::Int64, INT64_MIN + 1)},
        {"\x14\x02\x00\x00\x00\xC3\xA9"s, MakeValue(T::Utf8String, 0, "\u00E9")},
    };
    for (const auto& [payload, expected] : cases) {
        SCOPED_TRACE(int(expected.Type));
        // Each payload becomes the value of one property named "P", so exactly one property must
        // come back.
        const auto input = Stream("\x01P"s + payload);
        const TObject object = ReadObjectStream(input);
        ASSERT_EQ(object.Properties.size(), 1u);
        EXPECT_EQ(object.Properties[0].Value, expected);
        if (expected.Type != T::WideString) { // its lone surrogate comes back as U+FFFD
            EXPECT_EQ(WriteObjectStream(object), input);
        }
    }
}

// 0x86 is String (0x06) with the top bit set, giving "q". 0x8E is a collection whose first item
// has an order, given as Int8 7 ("\x02\x07"). The 0x01 that follows starts that item's properties,
// ended by 0x00. A second 0x01 starts an item with no order and no properties, and the last 0x00
// ends the collection.
TEST(ObjectStream, IgnoresTheTopBitOfTypesAndReadsOrderingValues) {
    const TObject object = ReadObjectStream(
        Stream("\x01P\x86\x01q"s + "\x04List\x8E\x02\x07\x01\x01N\x06\x01x\x00\x01\x00\x00"s));
    EXPECT_EQ(object.Properties[0].Value, MakeValue(TValueType::String, 0, "q"));
    const auto& items = object.Properties[1].Value.Items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Order, 7);
    EXPECT_EQ(items[0].Properties[0].Name, "N");
    EXPECT_FALSE(items[1].Order);
    EXPECT_TRUE(items[1].Properties.empty());
}

TEST(ObjectStream, DamagedStreamsGiveClearErrors) {
    // Forty 0x01 bytes open forty nested lists, which is past the reader's depth limit, so the
    // reader must stop before running out of input.
    const std::string deep = "\x01P"s + std::string(40, '\x01');
    // The two truncation payloads claim 0x7FFFFFFF binary bytes and 0xFFFFFFFF wide characters but
    // supply only a few. Type byte 0x15 is 21, one past Utf8String. Inside a collection,
    // "\x0E\x06" starts an item with a String type byte instead of an order or item start.
    const std::vector<std::pair<std::vector<uint8_t>, std::string>> cases = {
        {Bytes("TPF1\x01"
               "C\x00\x00\x00"s),
         "Not an archive: the signature TPF0 is missing"},
        {Bytes("TPF"), "Not an archive: the signature TPF0 is missing"},
        {Bytes("TPF0\x05"
               "C"s),
         "Archive data is truncated"},
        {Stream("\x01P\x0A\xFF\xFF\xFF\x7F"
                "abc"s),
         "Archive data is truncated"},
        {Stream("\x01P\x12\xFF\xFF\xFF\xFF"
                "ab"s),
         "Archive data is truncated"},
        {Stream("\x01P\x15"s), "Archive has an unknown value type 21"},
        {Stream(deep), "Archive values are nested too deeply"},
        {Stream("\x01P\x0E\x06\x00\x00"s), "Archive has a damaged collection item"},
        {Bytes("TPF0\x01"
               "C\x00\x00\x01"s),
         "Archive has child objects, which no archive holds"},
    };
    for (const auto& [input, message] : cases) {
        SCOPED_TRACE(message);
        // Only EArchiveError is caught, so any other exception escapes and fails the test. A
        // normal return is reported as "accepted".
        try {
            ReadObjectStream(input);
            ADD_FAILURE() << "accepted";
        } catch (const EArchiveError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

} // namespace
