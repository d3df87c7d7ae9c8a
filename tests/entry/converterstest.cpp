// The two converter classes, as the library exports them.

#include "gfxvelisto/converters.h"
#include "tests/support/allocations.h"
#include "tests/support/layout.h"
#include "tests/support/library.h"
#include "tests/support/tracelog.h"

namespace test {
namespace {

using testing::Pointee;
using enum CRdfFwVantorID::Field;

// Six different non-zero numbers, so a field that is swapped, dropped or taken from its neighbour
// changes the result of a comparison.
constexpr tagCFREF kRef{1, 2, 3, 4, 5, 6};

/// Has all six numbers of `kRef`, whichever of them are flagged.
CRdfFwVantorID IdWithFlags(std::uint8_t flags)
{
    CRdfFwVantorID id;
    // The first element is spelled out as a `std::pair` because the list's type is deduced from
    // it; the braced ones after it convert to that type.
    for (const auto& [field, number] :
         {std::pair(System, 1U), {Object, 2}, {Element, 3}, {SubElement, 4}, {Instance, 5}, {Attribute, 6}})
        id.Set(field, number);
    // Comes after the loop, so the result has exactly the flags passed in, whatever `Set` did to
    // them.
    id.SetFlags(flags);
    return id;
}

TEST(Converters, AnIdFlagsTheFieldsThatAreNotZeroAndKeepsTheOthers)
{
    // One id goes through all three conversions. The first fills the six numbers, and the later
    // ones are compared with an id that still has them all, so a zero in the source clears a
    // field's flag but not its number.
    CRdfFwVantorID id;
    EXPECT_OK(CVantorToRdf::GetVantorID(CCfREF(kRef), id));
    EXPECT_EQ(id, IdWithFlags(0x5F));
    // Only Object and Instance are non-zero here, which gives bits 1 and 6: 0x02 + 0x40 = 0x42.
    // All six fields together give 0x5F, which leaves bit 5 out.
    EXPECT_OK(CVantorToRdf::GetVantorID(CCfREF({0, 2, 0, 0, 5, 0}), id));
    EXPECT_EQ(id, IdWithFlags(0x42));
    EXPECT_OK(CVantorToRdf::GetVantorID(CCfREF(), id));
    EXPECT_EQ(id, IdWithFlags(0));
}

TEST(Converters, ARefTakesOnlyTheFlaggedFields)
{
    CCfREF ref;
    // Without any flag the ref stays empty; it does not become a ref of six zeros.
    EXPECT_OK(CRdfToVantor::GetVantorID(IdWithFlags(0), ref));
    EXPECT_FALSE(ref);
    // 0x13 is bits 0, 1 and 4, which bring System, Object and Attribute. The three fields without
    // a flag are 0 in the new ref, although the id has numbers for them.
    EXPECT_OK(CRdfToVantor::GetVantorID(IdWithFlags(0x13), ref));
    EXPECT_THAT(ref.Get(), Pointee(tagCFREF{1, 2, 0, 0, 0, 6}));
    // The ref still holds 1, 2 and 6 from the call before. 0x4C adds Element, SubElement and
    // Instance, and the six together are `kRef`: a conversion into a filled ref merges and does
    // not start from zero.
    EXPECT_OK(CRdfToVantor::GetVantorID(IdWithFlags(0x4C), ref));
    EXPECT_THAT(ref.Get(), Pointee(kRef));
    // A data point identifier has no flags and replaces the whole ref: Instance, which it lacks,
    // goes from 5 to 0, and a Detail of -1 becomes 0xFFFFFFFF in the unsigned field.
    EXPECT_OK(CRdfToVantor::GetVantorID(
        CRdfFwDpIdentifier{.System = 7, .Dp = 8, .Element = 9, .Detail = -1, .Attr = 10}, ref));
    EXPECT_THAT(ref.Get(), Pointee(tagCFREF{7, 8, 9, 0xFFFFFFFF, 0, 10}));
}

TEST(Converters, AReferenceGoesToRdfInItsFormAndLeavesTheOther)
{
    // Reused for all three conversions, because each is expected to set the type and its own half,
    // and to leave the other half as the previous call left it.
    CRdfFwSRef reference;
    EXPECT_OK(CVantorToRdf::GetSRef(CCfSREF::FromName(CCfString(L"Motor").GetString()), reference));
    EXPECT_EQ(reference, RdfNamed("Motor"));
    EXPECT_OK(CVantorToRdf::GetSRef(CCfSREF(kRef), reference));
    EXPECT_EQ(reference, (CRdfFwSRef{CRdfFwSRefType::Id, IdWithFlags(0x5F), "Motor"_rdf}));
    // An empty reference becomes one of type Name with an empty name. The id from the call before
    // stays, flags included.
    EXPECT_OK(CVantorToRdf::GetSRef(CCfSREF(), reference));
    EXPECT_EQ(reference, (CRdfFwSRef{CRdfFwSRefType::Name, IdWithFlags(0x5F), {}}));
}

TEST(Converters, AReferenceComesFromRdfWithAllSixFieldsOrWithItsName)
{
    CCfSREF sref;
    // Inside a reference the flags do not count: this id has none, and still all six numbers
    // arrive. `GetVantorID` leaves the ref empty for the same id.
    ASSERT_OK(CRdfToVantor::GetSRef({CRdfFwSRefType::Id, IdWithFlags(0)}, sref));
    // A default reference is refused and the target keeps its content, which the next line reads.
    // The overload that takes a pointer to a pointer answers the same input with success and null.
    EXPECT_EQ(CRdfToVantor::GetSRef(CRdfFwSRef(), sref), CF_R_NOT_EXISTING);
    EXPECT_THAT(sref->ref, Pointee(kRef));

    // A reference of type Name with empty text does exist, unlike the default one: it gives a
    // structure with an empty name and no ids.
    ASSERT_OK(CRdfToVantor::GetSRef(RdfNamed(""), sref));
    EXPECT_EQ(sref->ref, nullptr);
    EXPECT_STREQ(sref->name, L"");
}

TEST(Converters, APointerLosesWhatItHeldEvenForNothing)
{
    // `Detach` leaves the structures to these raw pointers. Both conversions have nothing to
    // store, and must still replace the old pointers by null.
    tagCFREF* ref = CCfREF(kRef).Detach();
    tagCFSREF* sref = CCfSREF(kRef).Detach();
    EXPECT_OK(CRdfToVantor::GetVantorID(IdWithFlags(0), &ref));
    EXPECT_OK(CRdfToVantor::GetSRef(CRdfFwSRef(), &sref));
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(sref, nullptr);

    // Created after the successful calls, so it has to contain exactly the records of the two
    // refusals below, in their order.
    TraceLog log;
    EXPECT_EQ(CRdfToVantor::GetVantorID(CRdfFwVantorID(), nullptr), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(CRdfToVantor::GetSRef(CRdfFwSRef(), nullptr), CF_R_INVALID_ARGUMENTS);
    EXPECT_THAT(log.Take(),
                testing::ElementsAre(
                    PreconditionRecord("CRdfToVantor::GetVantorID", "nullptr != pcfVantorID", CF_R_INVALID_ARGUMENTS),
                    PreconditionRecord("CRdfToVantor::GetSRef", "nullptr != pcfSRef", CF_R_INVALID_ARGUMENTS)));
}

TEST(Converters, TextsAndVariantsGoBothWays)
{
    const CCfSmartString text(L"\u00E4");
    EXPECT_EQ(CVantorToRdf::GetRdfLangString(text).Text.View(), "\xC3\xA4");
    EXPECT_EQ(CRdfToVantor::GetCfString(CVantorToRdf::GetRdfString(text)), text);
    // 0xC3 opens a two-byte UTF-8 sequence whose second byte is absent; such text converts to an
    // empty string.
    EXPECT_TRUE(CRdfToVantor::GetCCfString("\xC3"_rdf).IsEmpty());

    CRdfFwVariant value;
    CCfVariant variant;
    ASSERT_OK(CVantorToRdf::GetVariant(CCfVariant(text.View()), value));
    EXPECT_EQ(CRdfToVantor::GetVariantType(value), 50);
    ASSERT_OK(CRdfToVantor::GetVariant(value, variant));
    // An empty RDF variant is refused before the target changes, so the text from the conversion
    // above can still be read below.
    EXPECT_EQ(CRdfToVantor::GetVariant(CRdfFwVariant(), variant), CF_R_INVALID_ARGUMENTS);
    EXPECT_STREQ(variant.string, text.CStr());
}

TEST(Converters, ReportALackOfMemoryAndThrowNothing)
{
    const CRdfFwSRef named = RdfNamed("Motor");
    const CRdfFwSRef byId{CRdfFwSRefType::Id, RdfId(1)};
    CCfSREF sref;
    CCfSREF other;
    CCfREF ref;
    CCfVariant variant;
    CRdfFwSRef reference;
    CRdfFwVariant value;
    CCfString text;
    // The string conversions return no result code, so an empty string is read as the lack of
    // memory. That holds only because their input, "Motor", is not empty.
    const auto unlessEmpty = [](const auto& string) { return string.IsEmpty() ? CF_R_NO_MEMORY : CF_SUCCESS; };

    // The order counts, since conversions feed each other: the first fills `sref` for the second,
    // whose `reference` goes into the third. The variant and the text are likewise made by one
    // entry and read by the next.
    const std::function<CfResult()> conversions[] = {
        [&] { return CRdfToVantor::GetSRef(named, sref); },
        [&] { return CVantorToRdf::GetSRef(sref, reference); },
        [&] { return CRdfToVantor::GetSRef(reference, sref.Put()); },
        [&] { return CRdfToVantor::GetSRef(byId, other); },
        [&] { return CRdfToVantor::GetVantorID(byId.Id, ref); },
        [&] { return CRdfToVantor::GetVantorID(byId.Id, ref.Put()); },
        [&] { return CRdfToVantor::GetVantorID(CRdfFwDpIdentifier(), ref); },
        [&] { return CRdfToVantor::GetVariant(CRdfFwVariant(named.Name), variant); },
        [&] { return CVantorToRdf::GetVariant(variant, value); },
        [&] { return unlessEmpty(text = CRdfToVantor::GetCfString(named.Name)); },
        [&] { return unlessEmpty(CVantorToRdf::GetRdfString(text)); },
    };
    // The loop variable has to be a reference: the message subtracts the array's start from its
    // address to get the index of the conversion.
    for (const auto& conversion : conversions)
        EXPECT_TRUE(FailsWheneverMemoryRunsOut(conversion)) << "conversion " << &conversion - conversions;
}

} // namespace
} // namespace test
