/*
 * Produces the byte stream ReadObjectStream parses, walking the same structure: signature, names,
 * properties and a zero for no children. Each value's type byte is written as it stands and its
 * payload follows; lists, sets, collections and property lists each end in a zero byte.
 */
#include "ArchiveError.h"
#include "ByteWriter.h"
#include "ObjectStream.h"
#include "WideText.h"

namespace {

class TStreamWriter {
  public:
    std::vector<uint8_t> Object(const TObject& object) {
        Out.Text("TPF0");
        Out.ShortString(object.ClassName);
        Out.ShortString(object.Name);
        Properties(object.Properties);
        Out.U8(0); // no child objects
        return Out.Take();
    }

  private:
    void Properties(const std::vector<TProperty>& properties) {
        for (const TProperty& p : properties) {
            // An empty name would be written as a zero length byte, which the reader takes as the
            // end of the list.
            if (p.Name.empty())
                throw EArchiveError("A property needs a name");
            Out.ShortString(p.Name);
            Value(p.Value);
        }
        Out.U8(0);
    }

    // Float, currency and date payloads are copied raw and must be exactly their stream size, or
    // everything after them would be misread.
    void Raw(const std::string& bytes, size_t size) {
        if (bytes.size() != size)
            throw EArchiveError("A float, currency or date value needs " + std::to_string(size) +
                                " bytes");
        Out.Text(bytes);
    }

    void Value(const TValue& v) {
        Out.U8(static_cast<uint8_t>(v.Type));
        switch (v.Type) {
        case TValueType::List:
            for (const TValue& e : v.Elements)
                Value(e);
            Out.U8(0);
            break;
        case TValueType::Int8:
            // The integer is cut to the width its type names; the reader sign-extends it, so 200
            // written as Int8 reads back as -56.
            Out.U8(static_cast<uint8_t>(v.Integer));
            break;
        case TValueType::Int16:
            Out.U16(static_cast<uint16_t>(v.Integer));
            break;
        case TValueType::Int32:
            Out.U32(static_cast<uint32_t>(v.Integer));
            break;
        case TValueType::Int64:
            Out.U64(static_cast<uint64_t>(v.Integer));
            break;
        case TValueType::Extended:
            Raw(v.Bytes, 10);
            break;
        case TValueType::Single:
            Raw(v.Bytes, 4);
            break;
        case TValueType::Currency:
        case TValueType::Date:
            Raw(v.Bytes, 8);
            break;
        case TValueType::String:
        case TValueType::Ident:
            Out.ShortString(v.Bytes);
            break;
        case TValueType::Binary:
        case TValueType::LongString:
        case TValueType::Utf8String:
            // Length32 refuses sizes beyond the reader's 32-bit length field.
            Out.Length32(v.Bytes.size());
            Out.Text(v.Bytes);
            break;
        case TValueType::WideString: {
            const std::vector<uint16_t> units = Utf8ToUtf16(v.Bytes);
            // The length counts UTF-16 units rather than UTF-8 bytes, matching the reader's
            // doubling.
            Out.Length32(units.size());
            for (uint16_t u : units)
                Out.U16(u);
            break;
        }
        case TValueType::Set:
            for (const TValue& e : v.Elements)
                Out.ShortString(e.Bytes);
            Out.U8(0);
            break;
        case TValueType::Collection:
            for (const TCollectionItem& item : v.Items)
                Item(item);
            Out.U8(0);
            break;
        case TValueType::End:
        case TValueType::False:
        case TValueType::True:
        case TValueType::Nil:
            break;
        }
    }

    void Item(const TCollectionItem& item) {
        if (item.Order) {
            // The order is always written as Int32, one of the three widths the reader accepts,
            // whatever width it was read from.
            Out.U8(static_cast<uint8_t>(TValueType::Int32));
            Out.U32(static_cast<uint32_t>(*item.Order));
        }
        Out.U8(static_cast<uint8_t>(TValueType::List));
        Properties(item.Properties);
    }

    TByteWriter Out;
};

} // namespace

std::vector<uint8_t> WriteObjectStream(const TObject& object) {
    return TStreamWriter().Object(object);
}
