// The base of all objects, the arrays, and the boundary that no exception crosses.

#include "gfxvelisto/arrays.h"
#include "tests/support/allocations.h"
#include "tests/support/library.h"

namespace test {
namespace {

struct IFirst : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{00000000-0000-0000-0000-000000000001}");
};

struct IFirst2 : IFirst {
    static constexpr CfUUID IID = CfUUIDFromString("{00000000-0000-0000-0000-000000000002}");
};

struct IOther : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{00000000-0000-0000-0000-000000000003}");
};

// `IFirst2` and `IOther` each bring their own `ICfUnknown`, so one object has more than one
// address for that base. The queries below check that it still answers as one object.
class Object final : public CCfObject<IFirst2, IFirst, IOther> {
public:
    explicit Object(bool& isGone) : m_isGone(isGone) {}
    ~Object() override { m_isGone = true; }

private:
    // Refers to a local variable of the test, which has to outlive the object because the
    // destructor writes to it.
    bool& m_isGone;
};

TEST(Object, AnswersItsInterfacesAsOneObjectThatGoesWithItsLastReference)
{
    bool isGone = false;
    // The pointer from `Make` is a temporary, so after this line `other` holds the only reference.
    Ptr<IOther> other = Hmi::Query<IOther>(Hmi::Make<Object>(isGone));
    Ptr<IFirst2> first = Hmi::Query<IFirst2>(other);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Hmi::Query<IFirst>(other).Get(), first.Get());
    // By the rule of COM, a query for `ICfUnknown` gives the same pointer whichever interface it
    // starts from; clients compare objects that way.
    EXPECT_EQ(Hmi::Query<ICfUnknown>(other).Get(), first.Get());

    // `other` and `first` make two references and this is the third. The release through `first`
    // brings it back to 2, so both interfaces count on the same object.
    EXPECT_EQ(other->AddRef(), 3U);
    EXPECT_EQ(first->Release(), 2U);
    other.Reset();
    EXPECT_FALSE(isGone);
    EXPECT_EQ(first.Detach()->Release(), 0U);
    EXPECT_TRUE(isGone);
}

TEST(Object, RefusesOtherQueries)
{
    bool isGone = false;
    const Ptr<IOther> object = Hmi::Make<Object>(isGone);
    // A missing out pointer has its own result, different from the one for a missing id below.
    EXPECT_EQ(object->QueryInterface(&IOther::IID, nullptr), CF_R_INVALID_POINTER);
    for (const auto& [id, result] :
         {std::pair(&ICfArrayVariant::IID, CF_R_NO_INTERFACE), {nullptr, CF_R_INVALID_ARGUMENTS}}) {
        // Starts as a valid address, so the test sees that a refused query stores null.
        void* answer = &isGone;
        EXPECT_EQ(object->QueryInterface(id, &answer), result);
        EXPECT_EQ(answer, nullptr);
    }
}

TEST(Arrays, OfVariantsCopyOrLendTheirElements)
{
    const Ptr<ICfArrayVariant> array =
        Hmi::Make<CfInternal::CCfArrayInterfaceImplVariant>(std::vector{CCfVariant(L"a")});
    EXPECT_EQ(Get(array, &ICfArrayVariant::GetCount), 1U);
    const tagCFVARIANT* lent = nullptr;
    // Lends a pointer to the array's own element: nothing is copied, and the caller must not free
    // it or use it after the array is gone.
    ASSERT_OK(array->GetAtPtr(0, &lent));

    // What the out variant holds is overwritten, and never looked at.
    CCfVariant copy;
    copy.vt = 99;
    EXPECT_TRUE(FailsWheneverMemoryRunsOut([&] { return array->GetAt(0, &copy); }));
    EXPECT_STREQ(copy.string, L"a");
    EXPECT_STREQ(lent->string, L"a");
    // Two different strings with the same text: the copy has its own, which its holder frees, and
    // the lent one stays the array's.
    EXPECT_NE(copy.string, lent->string);

    // The array has one element, so index 1 is the first one out of range.
    EXPECT_THAT((std::array{array->GetCount(nullptr), array->GetAt(0, nullptr), array->GetAtPtr(0, nullptr),
                            array->GetAt(1, &copy), array->GetAtPtr(1, &lent)}),
                testing::Each(CF_R_INVALID_ARGUMENTS));
}

TEST(Arrays, OfObjectsHoldThemAndReportAnEmptyPlace)
{
    bool isGone = false;
    Ptr<ICfArrayIUnknown> array = Hmi::Make<CfInternal::CCfArrayInterfaceImpl<ICfArrayIUnknown>>(
        std::vector<Ptr<ICfUnknown>>{Hmi::Query<ICfUnknown>(Hmi::Make<Object>(isGone)), nullptr});
    Ptr<ICfUnknown> element = Get(array, &ICfArrayIUnknown::GetAt, 0U);

    // A borrowed pointer without a reference of its own. It is not null, so the null stored for
    // the empty place can be seen.
    ICfUnknown* none = element.Get();
    EXPECT_EQ(array->GetAt(2, &none), CF_R_INVALID_ARGUMENTS);
    // An empty place within the range is reported differently from an index beyond the end, and
    // the out pointer is cleared.
    EXPECT_EQ(array->GetAt(1, &none), CF_R_NULL_ELEMENT);
    EXPECT_EQ(none, nullptr);

    // The array has its own reference, so the object survives this one and goes only with the
    // array.
    element.Reset();
    EXPECT_FALSE(isGone);
    array.Reset();
    EXPECT_TRUE(isGone);
}

// The function is `noexcept`, so an exception that left it would end the program. The handler
// therefore belongs to the function body and turns whatever `body` throws into a result.
CfResult Operation(void (*body)()) noexcept
try {
    body();
    return CF_SUCCESS;
}
CATCH_RETURN

TEST(Boundary, TurnsExceptionsIntoResultsAndDropsNoLackOfMemory)
{
    // An `int` does not derive from `std::exception`, so this needs a handler for every type.
    EXPECT_EQ(Operation([] { throw 1; }), CF_R_FAILED);
    // After a normal return `Operation` reports success, so CF_R_NO_MEMORY can only get out if
    // `Ignore` throws it. Other failures it drops.
    EXPECT_EQ(Operation([] { Ignore(CF_R_NO_MEMORY); }), CF_R_NO_MEMORY);
    EXPECT_OK(Operation([] { Ignore(CF_R_FAILED); }));
}

} // namespace
} // namespace test
