#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The serialised object that every archive is: a root object whose property entries hold
// typed values. The codes are the type bytes of the stream.
enum class TValueType : uint8_t {
    End = 0,
    List = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5, // 10 raw bytes
    String = 6,
    Ident = 7,
    False = 8,
    True = 9,
    Binary = 10,
    Set = 11,
    LongString = 12,
    Nil = 13,
    Collection = 14,
    Single = 15,   // 4 raw bytes
    Currency = 16, // 8 raw bytes
    Date = 17,     // 8 raw bytes
    WideString = 18,
    Int64 = 19,
    Utf8String = 20,
};

struct TCollectionItem;

struct TValue {
    TValueType Type = TValueType::Nil;
    int64_t Integer = 0;
    // Text of strings and identifiers (UTF-8 for wide strings), the bytes of a block, and the
    // raw bytes of the float, currency and date types.
    std::string Bytes;
    std::vector<TValue> Elements; // a list's values; a set's identifiers
    std::vector<TCollectionItem> Items;

    bool operator==(const TValue&) const = default;
};

// Names of nested properties keep their dotted path, such as "List.ColorTable".
struct TProperty {
    std::string Name;
    TValue Value;

    bool operator==(const TProperty&) const = default;
};

struct TCollectionItem {
    std::optional<int64_t> Order; // stored before some items; it means nothing to us
    std::vector<TProperty> Properties;

    bool operator==(const TCollectionItem&) const = default;
};

// A value of a type that needs at most a number or some bytes.
inline TValue MakeValue(TValueType type, int64_t integer = 0, std::string bytes = {}) {
    TValue v;
    v.Type = type;
    v.Integer = integer;
    v.Bytes = std::move(bytes);
    return v;
}

struct TObject {
    std::string ClassName;
    std::string Name;
    std::vector<TProperty> Properties;

    bool operator==(const TObject&) const = default;
};

// Throws EArchiveError on anything that is not a well-formed stream.
TObject ReadObjectStream(std::span<const uint8_t> data);
// Writes each value with the type it carries.
std::vector<uint8_t> WriteObjectStream(const TObject& object);
