/*
 * Serializes a TXmModule into the bytes of an XM file and throws std::runtime_error through Check
 * when the module does not fit the format. EncodeXm writes the module header and order table, then
 * each pattern through WritePattern, which packs cells with PackCell, then each instrument with
 * its single sample through WriteInstrument. A pattern's packed cells are built in a separate
 * writer so their size can be written ahead of them.
 */
#include "XmWriter.h"

#include "sprites/archive/ByteWriter.h"

#include <stdexcept>

namespace {

// Counts from this field itself: its 4 bytes, the eight 16-bit fields after it and the 256-byte
// order table, 4 + 16 + 256 = 276.
constexpr uint32_t HeaderSize = 276;
// Counts from the instrument's own size field; the fields written come to 241 bytes, and the loop
// after the fadeout pads the other 22.
constexpr uint32_t InstrumentHeaderSize = 263;
constexpr uint32_t SampleHeaderSize = 40;
constexpr size_t EnvelopePoints = 12;

// Writes exactly size bytes, cutting longer text and zero-padding shorter, so a 5-character name
// in a 22-byte field gets 17 zeros.
void FixedText(TByteWriter& out, const std::string& text, size_t size) {
    const std::string cut = text.substr(0, size);
    out.Text(cut);
    for (size_t i = cut.size(); i < size; ++i) {
        out.U8(0);
    }
}

void Check(bool ok, const std::string& what) {
    if (!ok) {
        throw std::runtime_error("the module " + what);
    }
}

// A cell is stored as a flag byte naming the fields that follow, or as all five fields when
// that is shorter.
void PackCell(TByteWriter& out, const TXmCell& cell) {
    const uint8_t fields[] = {cell.Note, cell.Instrument, cell.Volume, cell.Effect, cell.Param};
    uint8_t flags = 0;
    // Bit i is set when field i is non-zero, so a cell with only note 49 and instrument 1 becomes
    // 0x83, 49, 1, and an empty cell the single byte 0x80.
    for (int i = 0; i < 5; ++i) {
        flags = static_cast<uint8_t>(flags | (fields[i] != 0 ? 1 << i : 0));
    }
    // With all five fields set, the packed form would take six bytes, one more than the raw five.
    if (flags == 0x1F) {
        out.Bytes(fields);
        return;
    }
    out.U8(static_cast<uint8_t>(0x80 | flags));
    for (uint8_t field : fields) {
        if (field != 0) {
            out.U8(field);
        }
    }
}

void WritePattern(TByteWriter& out, const TXmPattern& pattern, int channels) {
    Check(pattern.Rows >= 1 && pattern.Rows <= 256, "has a pattern outside 1..256 rows");
    Check(pattern.Cells.size() == static_cast<size_t>(pattern.Rows * channels),
          "has a pattern whose cells do not fill its rows");
    // The header needs the packed size before the data, so the cells are packed here first.
    TByteWriter data;
    for (const TXmCell& cell : pattern.Cells) {
        PackCell(data, cell);
    }
    Check(data.Size() <= UINT16_MAX, "has a pattern too large to store");
    // Pattern header: its length 9, packing type 0, then the row count and the packed size, which
    // is stored in 16 bits.
    out.U32(9);
    out.U8(0);
    out.U16(static_cast<uint16_t>(pattern.Rows));
    out.U16(static_cast<uint16_t>(data.Size()));
    out.Bytes(data.Take());
}

void WriteInstrument(TByteWriter& out, const TXmInstrument& instrument) {
    const TXmSample& sample = instrument.Sample;
    Check(instrument.VolumeEnvelope.size() <= EnvelopePoints, "has an envelope over 12 points");
    Check(sample.LoopStart + sample.LoopLength <= sample.Data.size(),
          "has a loop beyond its sample");
    const size_t start = out.Size();
    out.U32(InstrumentHeaderSize);
    FixedText(out, instrument.Name, 22);
    out.U8(0);
    out.U16(1); // one sample, used by every note
    out.U32(SampleHeaderSize);
    // Each of the 96 key map entries selects sample 0.
    for (int note = 0; note < 96; ++note) {
        out.U8(0);
    }
    for (size_t i = 0; i < EnvelopePoints; ++i) {
        const TXmEnvelopePoint point = i < instrument.VolumeEnvelope.size()
                                           ? instrument.VolumeEnvelope[i]
                                           : TXmEnvelopePoint{};
        out.U16(point.Tick);
        out.U16(point.Value);
    }
    for (size_t i = 0; i < EnvelopePoints * 4; ++i) {
        out.U8(0); // no panning envelope
    }
    out.U8(static_cast<uint8_t>(instrument.VolumeEnvelope.size()));
    out.U8(0);
    out.U8(instrument.SustainPoint.value_or(0));
    out.U8(0); // envelope loop start and end
    out.U8(0);
    out.U8(0); // panning envelope sustain, loop start and end
    out.U8(0);
    out.U8(0);
    const bool enveloped = !instrument.VolumeEnvelope.empty();
    // Bit 0 turns the volume envelope on and bit 1 its sustain; the sustain point written above is
    // 0 when absent and then goes unused.
    out.U8(static_cast<uint8_t>((enveloped ? 1 : 0) | (instrument.SustainPoint ? 2 : 0)));
    out.U8(0); // panning envelope off
    for (int i = 0; i < 4; ++i) {
        out.U8(0); // no auto-vibrato
    }
    out.U16(instrument.Fadeout);
    while (out.Size() - start < InstrumentHeaderSize) {
        out.U8(0);
    }

    constexpr uint8_t ForwardLoop = 1;
    constexpr uint8_t SixteenBit = 0x10;
    // Lengths and loop points count bytes, two per 16-bit sample, so 1000 samples store 2000.
    out.U32(static_cast<uint32_t>(sample.Data.size() * 2));
    out.U32(sample.LoopStart * 2);
    out.U32(sample.LoopLength * 2);
    out.U8(sample.Volume);
    out.U8(static_cast<uint8_t>(sample.Finetune));
    out.U8(static_cast<uint8_t>((sample.LoopLength > 0 ? ForwardLoop : 0) | SixteenBit));
    out.U8(sample.Panning);
    out.U8(static_cast<uint8_t>(sample.RelativeNote));
    out.U8(0);
    FixedText(out, instrument.Name, 22);
    // Each sample is stored as its difference from the one before, wrapping in 16 bits: 100 then
    // 90 store 100 and 0xFFF6.
    int16_t previous = 0;
    for (int16_t value : sample.Data) {
        out.U16(static_cast<uint16_t>(value - previous));
        previous = value;
    }
}

} // namespace

std::vector<uint8_t> EncodeXm(const TXmModule& module) {
    // These checks, like those in WritePattern and WriteInstrument, throw before any bytes are
    // returned.
    Check(module.Channels >= 2 && module.Channels <= 32 && module.Channels % 2 == 0,
          "needs an even number of channels from 2 to 32");
    Check(!module.Order.empty() && module.Order.size() <= 256, "needs 1 to 256 order entries");
    Check(module.Restart >= 0 && module.Restart < static_cast<int>(module.Order.size()),
          "restarts outside its order");
    Check(module.Patterns.size() <= 256 && module.Instruments.size() <= 128,
          "has too many patterns or instruments");
    for (uint8_t pattern : module.Order) {
        Check(pattern < module.Patterns.size(), "orders a pattern it does not have");
    }
    TByteWriter out;
    out.Text("Extended Module: ");
    FixedText(out, module.Name, 20);
    out.U8(0x1A);
    FixedText(out, "Brontovar xmcompose", 20);
    out.U16(0x0104);
    out.U32(HeaderSize);
    out.U16(static_cast<uint16_t>(module.Order.size()));
    out.U16(static_cast<uint16_t>(module.Restart));
    out.U16(static_cast<uint16_t>(module.Channels));
    out.U16(static_cast<uint16_t>(module.Patterns.size()));
    out.U16(static_cast<uint16_t>(module.Instruments.size()));
    out.U16(1); // linear frequency table
    out.U16(static_cast<uint16_t>(module.Speed));
    out.U16(static_cast<uint16_t>(module.Bpm));
    // Always 256 bytes, zero past the last order entry.
    for (size_t i = 0; i < 256; ++i) {
        out.U8(i < module.Order.size() ? module.Order[i] : 0);
    }
    for (const TXmPattern& pattern : module.Patterns) {
        WritePattern(out, pattern, module.Channels);
    }
    for (const TXmInstrument& instrument : module.Instruments) {
        WriteInstrument(out, instrument);
    }
    return out.Take();
}
