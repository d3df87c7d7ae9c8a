/*
 * Checks the C interface of cordane through its wrappers: text conversion, variant changes and
 * copies, safe arrays, a critical section and class registration. Most tests call for a success
 * first, then for refusals at the edge of the valid range, and compare the target afterwards.
 * Variants are compared through the text that Describe makes of them, so both kind and content
 * count. The last test depends on its order of calls, because registration of a class outlives a
 * single call.
 */
#include "cordane/cordane.h"
#include "tests/support/allocations.h"
#include "tests/support/hostdescription.h"
#include "tests/support/library.h"

#include <cmath>
#include <thread>

namespace test {
namespace {

using namespace std::literals;

// The last number is the largest that 32 bits hold, so the texts below can test that 4294967295 is
// taken and 4294967296 is not.
constexpr tagCFREF kRef{1, 2, 3, 4, 5, 4294967295};

CCfSREF Named(std::wstring_view name)
{
    return CCfSREF::FromName(CCfString(name).GetString());
}

TEST(Cordane, StringsGoToUtf8AndBackWithTheirZeros)
{
    // Characters of one, one, two, three and four bytes, 11 in all. The sv suffix keeps the zero
    // in the middle, which a plain C string would end at.
    constexpr auto kUtf8 = "a\0\xC3\xA4\xE2\x82\xAC\xF0\x9F\x8F\xAD"sv;
    CCfString string;
    ASSERT_OK(CfCreateCFSTRfromUTF8(kUtf8.data(), kUtf8.size(), string.Put()));
    EXPECT_EQ(string.View(), L"a\0\u00E4\u20AC\U0001F3ED"sv);
    EXPECT_EQ(string.GetUtf8String(), kUtf8);

    // One byte short: 10 where 11 are needed. The call must refuse instead of cutting the text
    // off.
    std::string tooSmall(kUtf8.size() - 1, ' ');
    std::uint32_t size = kUtf8.size() - 1;
    EXPECT_EQ(CfCreateUTF8fromCFSTR(string.GetString(), tooSmall.data(), &size), CF_R_INVALID_ARGUMENTS);

    // Without a given size the first zero ends the text, so only the "a" arrives.
    ASSERT_OK(CfCreateCFSTRfromUTF8(kUtf8.data(), CF_ZERO_TERMINATED, string.Put()));
    EXPECT_EQ(string.View(), L"a");
}

TEST(Cordane, MalformedTextIsRefusedInBothDirections)
{
    CCfString string;
    // In turn: a lead byte with nothing after it, an overlong zero, an encoded surrogate, and a
    // byte that UTF-8 never uses.
    for (const char* text : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "a\xFF"})
        EXPECT_EQ(CfCreateCFSTRfromUTF8(text, CF_ZERO_TERMINATED, string.Put()), CF_R_INVALID_ARGUMENTS);

    // A call without a buffer has to check the text too, not just report a size.
    std::uint32_t size = 0;
    const CCfString surrogate(std::wstring(1, wchar_t{0xD800}));
    EXPECT_EQ(CfCreateUTF8fromCFSTR(surrogate.GetString(), nullptr, &size), CF_R_INVALID_ARGUMENTS);
}

TEST(Cordane, OnlySixNumbersAreTheTextFormOfAReference)
{
    tagCFREF ref{};
    EXPECT_OK(CfSplitRefName(CCfString(L"1.2.3.4.5.4294967295").GetString(), &ref));
    EXPECT_EQ(ref, kRef);
    // Too few numbers, too many, a gap between two dots and a number of 2^32. After each refusal
    // ref must still hold the numbers of the successful split.
    for (const wchar_t* text :
         {L"", L"Motor", L"9.9.9.9.9", L"9.9.9.9.9.9.9", L"9.9..9.9.9", L"9.9.9.9.9.4294967296"}) {
        EXPECT_EQ(CfSplitRefName(CCfString(text).GetString(), &ref), CF_R_INVALID_ARGUMENTS) << text;
        EXPECT_EQ(ref, kRef);
    }
}

TEST(Cordane, ChangesNumbersAndReferencesIntoEachOther)
{
    // Fractions round, so 2.6 becomes 3. For a bool the whole number counts: 256 is true although
    // its lowest byte is 0. A name in the form of six numbers becomes a reference.
    const std::pair<CCfVariant, CCfVariant> changes[] = {
        {CCfVariant(std::int32_t{-128}), CCfVariant(std::int8_t{-128})},
        {CCfVariant(std::uint8_t{255}), CCfVariant(255.0)},
        {CCfVariant(2.6), CCfVariant(std::uint16_t{3})},
        {CCfVariant(-0x1p63), CCfVariant(std::numeric_limits<std::int64_t>::min())},
        {CCfVariant(std::int32_t{256}), CCfVariant(true)},
        {CCfVariant(true), CCfVariant(1.0F)},
        {CCfVariant(CCfREF(kRef)), CCfVariant(CCfSREF(kRef))},
        {CCfVariant(CCfSREF(kRef)), CCfVariant(CCfREF(kRef))},
        {CCfVariant(Named(L"1.2.3.4.5.4294967295")), CCfVariant(CCfREF(kRef))},
    };
    for (const auto& [from, to] : changes) {
        CCfVariant inPlace = from;
        // Source and target are the same variant, so the call must not destroy the old content
        // before it has used it.
        EXPECT_OK(CfVariantChangeType(&inPlace, &inPlace, to.vt));
        EXPECT_EQ(Describe(inPlace), Describe(to));
    }
}

TEST(Cordane, AChangeThatCannotBeMadeLeavesTheTarget)
{
    // A value that does not fit gives CF_R_INVALID_ARGUMENTS, such as 128 for I8, whose maximum is
    // 127, or 2^63 for I64. Kinds with no conversion between them give CF_R_INVALID_TYPE, so the
    // text "1" is not parsed.
    const std::tuple<CCfVariant, CfVarType, CfResult> refusals[] = {
        {CCfVariant(std::int32_t{128}), CF_VT_I8, CF_R_INVALID_ARGUMENTS},
        {CCfVariant(std::int32_t{-1}), CF_VT_U64, CF_R_INVALID_ARGUMENTS},
        {CCfVariant(0x1p63), CF_VT_I64, CF_R_INVALID_ARGUMENTS},
        {CCfVariant(std::nan("")), CF_VT_I32, CF_R_INVALID_ARGUMENTS},
        {CCfVariant(1e300), CF_VT_F32, CF_R_INVALID_ARGUMENTS},
        {CCfVariant(Named(L"Motor")), CF_VT_REF, CF_R_INVALID_ARGUMENTS},
        {CCfVariant(L"1"), CF_VT_I32, CF_R_INVALID_TYPE},
        {CCfVariant(std::int32_t{1}), CF_VT_STRING, CF_R_INVALID_TYPE},
    };
    for (const auto& [from, kind, result] : refusals) {
        CCfVariant target(L"kept");
        EXPECT_EQ(CfVariantChangeType(&target, &from, kind), result) << Describe(from);
        EXPECT_EQ(Describe(target), Describe(CCfVariant(L"kept")));
    }
}

TEST(Cordane, CopiesAVariantWholeOrNotAtAll)
{
    CCfSafeArray array(CF_VT_VARIANT, 2);
    ASSERT_OK(array.PutElement(0, CCfVariant(Named(L"Motor"))));
    ASSERT_OK(array.PutElement(1, CCfVariant(L"text")));
    CCfVariant source(std::move(array));
    const std::string content = Describe(source);

    // Starts as an integer, so that the second lambda can tell an untouched target from one that
    // was half overwritten.
    CCfVariant target(std::int32_t{7});
    EXPECT_TRUE(FailsWheneverMemoryRunsOut([&] { return CfVariantCopy(&target, &source); },
                                           [&] { return target.vt == CF_VT_I32; }));
    // Clearing the source before the comparison shows that the copy does not depend on the
    // source's content.
    source = {};
    EXPECT_EQ(Describe(target), content);

    const tagCFVARIANT unknown{.vt = 99, .u64 = 0};
    EXPECT_EQ(CfVariantCopy(&target, &unknown), CF_R_INVALID_TYPE);
}

TEST(Cordane, AnArrayTakesOnlyItsOwnKindAndPlaces)
{
    CCfSafeArray array(CF_VT_I16, 2);
    EXPECT_OK(array.PutElement(1, CCfVariant(std::int16_t{-3})));
    EXPECT_EQ(array.PutElement(2, CCfVariant(std::int16_t{1})), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(array.PutElement(0, CCfVariant(L"text")), CF_R_INVALID_TYPE);
    // Element 0 still has its initial 0 after the refused text, and reading past the end gives an
    // empty variant.
    EXPECT_EQ(array.GetElement(0).i16, 0);
    EXPECT_EQ(array.GetElement(1).i16, -3);
    EXPECT_TRUE(array.GetElement(2).IsEmpty());
    EXPECT_EQ(CfSafeArrayCreate(CF_VT_EMPTY, 1), nullptr);
}

TEST(Cordane, ACriticalSectionAdmitsOneThreadAsOftenAsItAsks)
{
    CfCriticalSection section;
    CfInitializeCriticalSection(&section);
    int count = 0;
    const auto work = [&] {
        for (int i = 0; i < 200; ++i) {
            CfEnterCriticalSection(&section);
            // Entering twice would block forever if the section did not admit its owner again. The
            // first leave must keep the other thread out, since count is read before it and
            // written after it.
            CfEnterCriticalSection(&section);
            const int seen = count;
            CfLeaveCriticalSection(&section);
            // Invites the other thread to run between read and write. If it got in, one increment
            // would be lost and the total would fall below 2 * 200 = 400.
            std::this_thread::yield();
            count = seen + 1;
            CfLeaveCriticalSection(&section);
        }
    };
    std::thread other(work);
    work();
    other.join();
    CfDeleteCriticalSection(&section);
    EXPECT_EQ(count, 400);
}

TEST(Cordane, CreatesInstancesOfAClassWhileItIsRegistered)
{
    using namespace HmiGfx;
    Ptr<IGfxVelisto> accessor;
    ASSERT_OK(CfRegisterClass(&CLSID_GfxVelisto, CfCreateInstanceModule));
    EXPECT_EQ(CfRegisterClass(&CLSID_GfxVelisto, CfCreateInstanceModule), CF_R_ALREADY_EXISTING);
    EXPECT_OK(Hmi::CreateInstance(CLSID_GfxVelisto, accessor));
    EXPECT_NE(accessor, nullptr);

    EXPECT_OK(CfRevokeClass(&CLSID_GfxVelisto));
    // The accessor still holds the instance made above. A failed creation must set it to null, not
    // leave the old pointer.
    EXPECT_EQ(Hmi::CreateInstance(CLSID_GfxVelisto, accessor), CF_R_CLASS_NOT_AVAILABLE);
    EXPECT_EQ(accessor, nullptr);
}

} // namespace
} // namespace test
