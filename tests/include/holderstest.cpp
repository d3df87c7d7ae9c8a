/*
 * Checks the holders for strings, references, variants, arrays and blobs: what copies share, how
 * one kind is made from another, and how an empty holder differs from one that holds zeros.
 * References are compared as text through `TextOf`. The last test runs many of the holders while
 * memory runs out, and expects a failure instead of an empty value.
 */
#include "gfxvelisto/holders.h"
#include "tests/support/allocations.h"
#include "tests/support/library.h"

namespace test {
namespace {

constexpr tagCFREF kRef{1, 2, 3, 4, 5, 6};

std::wstring TextOf(const CCfSREF& sref)
{
    // The text is filled beforehand so that a call which writes nothing can be told from one which
    // writes an empty text. An empty reference leaves it as it was.
    CCfSmartString text(L"as it was");
    GetSRefText(sref, text);
    return std::wstring(text.View());
}

TEST(Holders, CopiesOfAStringShareItsText)
{
    CCfSmartString first(L"Pump ", L"ONE");
    const CCfSmartString copy = first;
    // Compares the strings themselves and not their characters: a copy refers to the same string.
    EXPECT_EQ(copy.GetString(), first.GetString());
    EXPECT_EQ(first.ToLowerCase(std::locale::classic()).View(), L"pump one");

    *first.Put() = CfCreateString(L"other");
    EXPECT_EQ(copy.View(), L"Pump ONE");
}

TEST(Holders, FormatGrowsItsBuffer)
{
    // With the two hex digits and the terminator, 2045 needs 2048 characters and 2046 needs 2049,
    // one more than a power of two; 30000 is far beyond both.
    for (const std::size_t length : {2045, 2046, 30000}) {
        const std::wstring text(length, L'\u00E4');
        CCfSmartString formatted;
        formatted.Format(L"%ls%02x", text.c_str(), 10);
        // Compared inside `EXPECT_TRUE`, so a failure prints the length and not thousands of
        // characters.
        EXPECT_TRUE(formatted.View() == text + L"0a") << length;
    }
}

TEST(Holders, AReferenceShowsItsIdsOrItsName)
{
    CCfSREF sref = CCfSREF::FromName(CCfString(L"Motor").GetString());
    EXPECT_EQ(TextOf(sref), L"Motor");
    // The ids take the place of the name: the text is now made from the six numbers alone.
    sref.SetIdRef(kRef);
    EXPECT_EQ(TextOf(sref), L"1.2.3.4.5.6");
    // A holder made from a null pointer reads as six zeros, while a default one holds nothing. The
    // cast picks the constructor.
    EXPECT_EQ(TextOf(CCfSREF(static_cast<const tagCFSREF*>(nullptr))), L"0.0.0.0.0.0");
    EXPECT_EQ(TextOf(CCfSREF()), L"as it was");
}

TEST(Holders, AReferenceComesFromAVariantOfEitherKind)
{
    for (const CCfVariant& variant : {CCfVariant(CCfREF(kRef)), CCfVariant(CCfSREF(kRef))}) {
        EXPECT_EQ(TextOf(CCfSREF::SRefFromVariant(variant)), L"1.2.3.4.5.6");
        EXPECT_THAT(CCfREF::RefFromVariant(variant).Get(), testing::Pointee(kRef));
    }
    // A variant of a reference kind that holds nothing still gives a reference, with zeros. A
    // variant of another kind gives an empty holder.
    EXPECT_EQ(TextOf(CCfSREF::SRefFromVariant(CCfVariant(CCfSREF()))), L"0.0.0.0.0.0");
    EXPECT_THAT(CCfREF::RefFromVariant(CCfVariant(CCfREF())).Get(), testing::Pointee(tagCFREF{}));
    for (const CCfVariant& variant : {CCfVariant(), CCfVariant(1.5)}) {
        EXPECT_FALSE(CCfSREF::SRefFromVariant(variant));
        EXPECT_FALSE(CCfREF::RefFromVariant(variant));
    }
}

TEST(Holders, NoneTakesALackOfMemoryForAnEmptyValue)
{
    // Long enough that a string class with a small internal buffer has to allocate for it, so the
    // calls below have an allocation that can fail.
    const CCfString text(L"longer than any string keeps inside itself");
    const CCfSREF sref(kRef);
    const CCfVariant variant(sref);
    CCfSafeArray array(CF_VT_SREF, 1);
    ASSERT_OK(array.PutElement(0, variant));

    // The values are thrown away; only the result counts. A holder that took a failed allocation
    // for an empty value would let the lambda reach CF_SUCCESS, and the check below would fail.
    // The inputs are made outside, before memory is short.
    const auto useAll = [&]() -> CfResult {
        try {
            CCfString::CopyOf(text.GetString());
            CCfString::FromUtf8(text.GetUtf8String());
            CCfSREF::FromName(text.GetString());
            CCfSREF::SRefFromVariant(variant);
            CCfREF::RefFromVariant(variant);
            CCfREF::RefFromValues(1, 2, 3);
            CCfSafeArray(array).GetElement(0);
            CCfBlob(&kRef, sizeof kRef).IsEmpty();
            CCfVariant(text.View()).IsEmpty();
            TextOf(sref);
            return CF_SUCCESS;
        }
        CATCH_RETURN
    };
    EXPECT_TRUE(FailsWheneverMemoryRunsOut(useAll));
}

} // namespace
} // namespace test
