// Every kind of variant, on its way through the toolkit into a stream and back.

#include "pellamtoolkit/pellamtoolkit.h"
#include "tests/support/allocations.h"
#include "tests/support/hostdescription.h"
#include "tests/support/layout.h"
#include "tests/support/library.h"

namespace test {
namespace {

// A variant with the stream bytes expected for it. The data type is kept apart from the value
// because elements of a typed array leave it out.
struct Sample {
    CCfVariant variant;
    std::uint8_t dataType;
    Bytes value;
};

// Stores the ticks as a 64-bit integer and then changes only the kind, so it suits just those
// kinds that keep their value in the same 64 bits.
CCfVariant Time(CfVarType kind, std::int64_t ticks)
{
    CCfVariant time(ticks);
    time.vt = kind;
    return time;
}

// Elements must have the given kind, or be of any kind for CF_VT_VARIANT. No elements give an
// array of length 0.
CCfVariant ArrayOf(CfVarType kind, const std::vector<CCfVariant>& elements)
{
    CCfSafeArray array(kind, static_cast<std::uint32_t>(elements.size()));
    for (std::uint32_t i = 0; i < elements.size(); ++i)
        Require(array.PutElement(i, elements[i]));
    return CCfVariant(std::move(array));
}

// Numbers are expected with the lowest byte first. Text and blobs start with their length, seven
// bits per byte: 200 is 0xC8 0x01, or 72 + 1 * 128. References start with flags for the numbers
// that are not 0, so 0x42 announces only the 5 and the 7, and a reference of zeros is a single 0.
// An SREF has one more byte in front, 1 for numbers and 2 for a name, and a name stays a name even
// if it looks like six numbers.
std::vector<Sample> Scalars()
{
    const std::string longText(200, 'x');
    return {
        {CCfVariant(true), 1, U8(1)},
        {CCfVariant(std::int8_t{-2}), 2, U8(0xFE)},
        {CCfVariant(std::int16_t{-3}), 3, U16(0xFFFD)},
        {CCfVariant(std::int32_t{-4}), 4, U32(0xFFFFFFFC)},
        {CCfVariant(std::int64_t{-5}), 5, U64(0xFFFFFFFFFFFFFFFB)},
        {CCfVariant(std::uint8_t{0x86}), 6, U8(0x86)},
        {CCfVariant(std::uint16_t{0x8007}), 7, Bytes{0x07, 0x80}},
        {CCfVariant(std::uint32_t{0x80000008}), 8, U32(0x80000008)},
        {CCfVariant(std::uint64_t{0x8000000000000009}), 9, U64(0x8000000000000009)},
        {CCfVariant(-1.5F), 10, U32(0xBFC00000)},
        {CCfVariant(2.5), 11, U64(0x4004000000000000)},
        {Time(CF_VT_TIME_SPAN, -12), 12, U64(0xFFFFFFFFFFFFFFF4)},
        {Time(CF_VT_TIME_POINT, 0x100000000D), 13, U64(0x100000000D)},
        {CCfVariant(L""), 14, U8(0)},
        {CCfVariant(L"\u00E4"), 14, Bytes{2, 0xC3, 0xA4}},
        {CCfVariant(std::wstring(200, L'x')), 14, Bytes{0xC8, 0x01} + Bytes(longText.begin(), longText.end())},
        {CCfVariant(Bytes{0, 0xFF}.ToBlob()), 21, Bytes{2, 0, 0xFF}},
        {CCfVariant(CCfREF(tagCFREF{})), 26, U8(0)},
        // The instance comes before the attribute in a REF, and after it in a stream.
        {CCfVariant(CCfREF({1, 2, 3, 4, 5, 6})), 26, U8(0x5F) + U32(1) + U32(2) + U32(3) + U32(4) + U32(6) + U32(5)},
        {CCfVariant(CCfSREF(tagCFREF{0, 5, 0, 0, 7, 0})), 27, U8(1) + U8(0x42) + U32(5) + U32(7)},
        {CCfVariant(CCfSREF::FromName(CCfString(L"1.2.3.4.5.6").GetString())), 27, U8(2) + Text("1.2.3.4.5.6")},
    };
}

/// An array of variants: an empty one, each scalar, and an array.
Sample Mixture()
{
    // Begins with one empty variant, whose whole form in the stream is the data type 0.
    std::vector<CCfVariant> elements(1);
    Bytes bytes = U8(0);
    for (const Sample& scalar : Scalars()) {
        elements.push_back(scalar.variant);
        bytes = bytes + U8(scalar.dataType) + scalar.value;
    }
    elements.push_back(ArrayOf(CF_VT_STRING, {}));
    // The number of elements is written as one byte, which is its stream form only below 128.
    return {ArrayOf(CF_VT_VARIANT, elements), 32,
            U8(static_cast<std::uint8_t>(elements.size())) + bytes + U8(32 + 14) + U8(0)};
}

// Compares the bytes before reading them back; otherwise an error made the same way in both
// directions would go unnoticed.
void ExpectThereAndBack(const Sample& sample)
{
    SCOPED_TRACE(Describe(sample.variant));
    const Bytes bytes = U8(sample.dataType) + sample.value;
    CRdfFwVariant value;
    ASSERT_OK(CPellamToolkit::CfVariant2HmiAny(sample.variant, value));
    EXPECT_EQ(WrittenBy([&](RdfFwAbstractPersistence& persistence) { return value.Write(persistence); }), bytes);

    CRdfFwMemory memory(bytes);
    CRdfFwVariant read;
    // Starts with text, so that the conversion has to replace old content, even when the result is
    // an empty variant.
    CCfVariant back(L"to be cleared");
    ASSERT_EQ(read.Read(memory), RDF_OK);
    ASSERT_OK(CPellamToolkit::HmiVariant2CfVariant(read, back, 1033));
    EXPECT_EQ(Describe(back), Describe(sample.variant));
}

TEST(Toolkit, EveryKindGoesThereAndBackUnchanged)
{
    ExpectThereAndBack({CCfVariant(), 0, {}});
    ExpectThereAndBack(Mixture());
    for (const auto& [variant, dataType, value] : Scalars()) {
        ExpectThereAndBack({variant, dataType, value});
        // In an array of one kind the type is stated once, as 32 plus the data type. Two times
        // true gives 33 2 1 1.
        ExpectThereAndBack(
            {ArrayOf(variant.vt, {variant, variant}), static_cast<std::uint8_t>(32 + dataType), U8(2) + value + value});
    }
}

TEST(Toolkit, TakesOnlyTheBytesOfTheKindAndFollowsAReference)
{
    CRdfFwVariant value;
    // A bool is one byte, here 0. The bits set above it are outside the bool and must not turn it
    // into true.
    ASSERT_OK(CPellamToolkit::CfVariant2HmiAny({.vt = CF_VT_BOOL, .u64 = 0xFF00}, value));
    EXPECT_EQ(value.Bits(), 0U);

    // The variant holds only a pointer, so number has to live until the conversion has read it.
    // The result has the kind of the number and no trace of the reference.
    std::uint16_t number = 7;
    ASSERT_OK(CPellamToolkit::CfVariant2HmiAny({.vt = CF_VT_BY_REFERENCE | CF_VT_U16, .byReference = &number}, value));
    EXPECT_EQ(value.GetType(), RdfFwDataType::U16);
    EXPECT_EQ(value.Bits(), 7U);
}

TEST(Toolkit, RefusesWhatAStreamCannotCarry)
{
    // 100 arrays around a bool, the deepest nesting that the framework reads and writes. One more
    // must be refused here already, before a stream is involved.
    CCfVariant nested(true);
    for (int depth = 0; depth < 100; ++depth)
        nested = ArrayOf(CF_VT_VARIANT, {nested});
    CRdfFwVariant value;
    EXPECT_OK(CPellamToolkit::CfVariant2HmiAny(nested, value));

    // A known value, so that the last line can tell whether one of the refused conversions touched
    // it.
    value = RdfInt(7);
    EXPECT_EQ(CPellamToolkit::CfVariant2HmiAny(ArrayOf(CF_VT_VARIANT, {nested}), value), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(CPellamToolkit::CfVariant2HmiAny(CCfVariant(std::wstring(1, wchar_t{0xD800})), value),
              CF_R_INVALID_ARGUMENTS);
    // 14 is the data type of text in a stream, but it is no kind of a variant; the two numberings
    // must not be mixed.
    EXPECT_EQ(CPellamToolkit::CfVariant2HmiAny({.vt = 14, .u64 = 0}, value), CF_R_INVALID_TYPE);
    EXPECT_EQ(value.Bits(), 7U);
}

TEST(Toolkit, SkipsNoElementWhenMemoryRunsOut)
{
    // Contains every scalar and an inner array, so memory can run out at many different places.
    const CCfVariant mixture = Mixture().variant;
    CRdfFwVariant value;
    CCfVariant back;
    // After a failure the target must be empty, not an array that lacks elements. The order of the
    // two checks matters, since the second converts the value that the first has filled.
    EXPECT_TRUE(FailsWheneverMemoryRunsOut([&] { return CPellamToolkit::CfVariant2HmiAny(mixture, value); },
                                           [&] { return value.IsEmpty(); }));
    EXPECT_TRUE(FailsWheneverMemoryRunsOut([&] { return CPellamToolkit::HmiVariant2CfVariant(value, back, 1033); },
                                           [&] { return back.IsEmpty(); }));
}

} // namespace
} // namespace test
