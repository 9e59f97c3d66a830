/*
 * Parses the serialised-object format into a TObject: signature TPF0, class and object names, a
 * zero-terminated property list, then a zero byte for no children. Values recurse through Value,
 * Item and Properties with a depth count, so deep nesting throws instead of exhausting the stack.
 * Every bound comes from the single TByteReader, so any short read throws "Archive data is
 * truncated".
 */
#include "ArchiveError.h"
#include "ByteReader.h"
#include "ObjectStream.h"
#include "WideText.h"

#include <string>

namespace {

// Deeper nesting than this is no archive we write or read; it only guards the stack.
constexpr int MaxDepth = 32;

class TStreamReader {
  public:
    explicit TStreamReader(std::span<const uint8_t> data) : In(data, "Archive data is truncated") {}

    TObject Object() {
        if (In.Remaining() < 4 || In.Text(4) != "TPF0")
            throw EArchiveError("Not an archive: the signature TPF0 is missing");
        TObject object;
        object.ClassName = In.ShortString();
        object.Name = In.ShortString();
        object.Properties = Properties(0);
        // A nonzero byte here would begin a child object.
        if (In.U8() != 0)
            throw EArchiveError("Archive has child objects, which no archive holds");
        return object;
    }

  private:
    TValueType Type() {
        // The top bit of a type byte is masked off before the range check.
        const uint8_t code = In.U8() & 0x7F;
        if (code > static_cast<uint8_t>(TValueType::Utf8String))
            throw EArchiveError("Archive has an unknown value type " + std::to_string(code));
        return static_cast<TValueType>(code);
    }

    // Consumes the byte only when it is the terminator, so otherwise the next value's type byte
    // stays for Type.
    bool EndOfList() {
        if ((In.Peek() & 0x7F) != 0)
            return false;
        In.U8();
        return true;
    }

    std::vector<TProperty> Properties(int depth) {
        std::vector<TProperty> properties;
        // A zero length byte, that is an empty name, ends the list and is consumed after the loop.
        while (In.Peek() != 0) {
            TProperty property;
            property.Name = In.ShortString();
            property.Value = Value(depth);
            properties.push_back(std::move(property));
        }
        In.U8();
        return properties;
    }

    TValue Value(int depth) {
        if (depth >= MaxDepth)
            throw EArchiveError("Archive values are nested too deeply");
        TValue v;
        v.Type = Type();
        switch (v.Type) {
        case TValueType::List:
            while (!EndOfList())
                v.Elements.push_back(Value(depth + 1));
            break;
        case TValueType::Int8:
            v.Integer = In.I8();
            break;
        case TValueType::Int16:
            v.Integer = In.I16();
            break;
        case TValueType::Int32:
            v.Integer = In.I32();
            break;
        case TValueType::Int64:
            v.Integer = In.I64();
            break;
        case TValueType::Extended:
            v.Bytes = In.Text(10);
            break;
        case TValueType::Single:
            v.Bytes = In.Text(4);
            break;
        case TValueType::Currency:
        case TValueType::Date:
            v.Bytes = In.Text(8);
            break;
        case TValueType::String:
        case TValueType::Ident:
            v.Bytes = In.ShortString();
            break;
        case TValueType::Binary:
        case TValueType::LongString:
        case TValueType::Utf8String:
            // The 32-bit length is checked against what is left before any bytes are copied, so a
            // damaged length throws rather than allocating.
            v.Bytes = In.Text(In.U32());
            break;
        case TValueType::WideString:
            v.Bytes = WideString();
            break;
        case TValueType::Set:
            // Identifiers run until an empty one; each becomes an Ident element.
            for (std::string name = In.ShortString(); !name.empty(); name = In.ShortString()) {
                v.Elements.emplace_back().Type = TValueType::Ident;
                v.Elements.back().Bytes = std::move(name);
            }
            break;
        case TValueType::Collection:
            while (!EndOfList())
                v.Items.push_back(Item(depth + 1));
            break;
        case TValueType::End:
        case TValueType::False:
        case TValueType::True:
        case TValueType::Nil:
            break;
        }
        return v;
    }

    std::string WideString() {
        // The length counts UTF-16 units, doubled in 64 bits so the product cannot wrap.
        const auto bytes = In.Bytes(uint64_t(In.U32()) * 2);
        std::vector<uint16_t> units(bytes.size() / 2);
        for (size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        return Utf16ToUtf8(units);
    }

    TCollectionItem Item(int depth) {
        TCollectionItem item;
        const TValueType first = Type();
        TValueType marker = first;
        // An item may begin with an order number in any of three integer widths; the List marker
        // must follow.
        if (first == TValueType::Int8 || first == TValueType::Int16 || first == TValueType::Int32) {
            item.Order = first == TValueType::Int8    ? In.I8()
                         : first == TValueType::Int16 ? In.I16()
                                                      : In.I32();
            marker = Type();
        }
        if (marker != TValueType::List)
            throw EArchiveError("Archive has a damaged collection item");
        // Item already raised the depth, so properties of nested items count against MaxDepth.
        item.Properties = Properties(depth);
        return item;
    }

    TByteReader In;
};

} // namespace

TObject ReadObjectStream(std::span<const uint8_t> data) {
    return TStreamReader(data).Object();
}
