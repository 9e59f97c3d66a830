/*
 * Converts archive properties to plain values and back. Each reader checks the property's value
 * type against the kinds it accepts, and on any other type it throws through WrongType, whose
 * message names the property. Each writer picks the stored type from the value itself. Every
 * writer's output is one of the types its matching reader accepts, so a written value reads back
 * with that reader.
 */
#include "PropertyValues.h"

#include "ArchiveColors.h"
#include "ArchiveError.h"

#include <algorithm>

namespace {

// Marked noreturn, so the switch readers below need no return after their default case.
[[noreturn]] void WrongType(const TProperty& property) {
    throw EArchiveError("Property \"" + property.Name + "\" has a wrong value type");
}

bool IsInteger(TValueType type) {
    return type == TValueType::Int8 || type == TValueType::Int16 || type == TValueType::Int32;
}

} // namespace

int32_t IntegerOf(const TProperty& property) {
    if (!IsInteger(property.Value.Type))
        WrongType(property);
    // Int8, Int16 and Int32 all share the one Integer field, so one cast serves every width.
    return static_cast<int32_t>(property.Value.Integer);
}

bool BooleanOf(const TProperty& property) {
    switch (property.Value.Type) {
    case TValueType::False:
        return false;
    case TValueType::True:
        return true;
    default:
        WrongType(property);
    }
}

std::string StringOf(const TProperty& property) {
    switch (property.Value.Type) {
    case TValueType::String:
    case TValueType::LongString:
    case TValueType::WideString:
    case TValueType::Utf8String:
        return property.Value.Bytes;
    default:
        WrongType(property);
    }
}

TColor ColorOf(const TProperty& property) {
    // A colour is kept either as a number, decoded by ColorFromStored, or as an identifier looked
    // up by name. An identifier with no match gets its own error, which quotes the name.
    if (IsInteger(property.Value.Type))
        return ColorFromStored(static_cast<int32_t>(property.Value.Integer));
    if (property.Value.Type != TValueType::Ident)
        WrongType(property);
    if (const auto color = ColorFromIdent(property.Value.Bytes))
        return *color;
    throw EArchiveError("Property \"" + property.Name + "\" names an unknown colour \"" +
                        property.Value.Bytes + "\"");
}

std::span<const uint8_t> BinaryOf(const TProperty& property) {
    if (property.Value.Type != TValueType::Binary)
        WrongType(property);
    // The span views the property's own string storage, so it is valid only while the property
    // lives and its bytes are unchanged.
    const std::string& b = property.Value.Bytes;
    return {reinterpret_cast<const uint8_t*>(b.data()), b.size()};
}

const std::vector<TCollectionItem>& CollectionOf(const TProperty& property) {
    if (property.Value.Type != TValueType::Collection)
        WrongType(property);
    return property.Value.Items;
}

TValue IntegerValue(int32_t value) {
    // Picks the narrowest type that holds the value: 100 is Int8, 200 is Int16, 70000 is Int32.
    const TValueType type = value >= INT8_MIN && value <= INT8_MAX     ? TValueType::Int8
                            : value >= INT16_MIN && value <= INT16_MAX ? TValueType::Int16
                                                                       : TValueType::Int32;
    return MakeValue(type, value);
}

TValue BooleanValue(bool value) {
    return MakeValue(value ? TValueType::True : TValueType::False);
}

TValue StringValue(std::string text) {
    // Any byte with the high bit set makes the string Utf8String, whatever its length. Pure ASCII
    // longer than 255 bytes is LongString, so 256 ASCII characters give LongString and 255 give
    // String.
    const bool ascii = std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; });
    const TValueType type = !ascii              ? TValueType::Utf8String
                            : text.size() > 255 ? TValueType::LongString
                                                : TValueType::String;
    return MakeValue(type, 0, std::move(text));
}

TValue ColorValue(TColor color) {
    // Known colours go out as their identifier. Any other colour goes out as its stored number,
    // which IntegerValue then narrows like any integer.
    if (const auto ident = IdentOfColor(color))
        return MakeValue(TValueType::Ident, 0, std::string(*ident));
    return IntegerValue(ColorToStored(color));
}

TValue BinaryValue(std::span<const uint8_t> bytes) {
    return MakeValue(TValueType::Binary, 0, std::string(bytes.begin(), bytes.end()));
}

TValue CollectionValue(std::vector<TCollectionItem> items) {
    TValue v = MakeValue(TValueType::Collection);
    v.Items = std::move(items);
    return v;
}
