/*
 * Tests a faceplate type, which holds screen items and interface properties, by comparing what it
 * writes with streams put together by hand. Most tests take a new type from the accessor or the
 * shared sample, fill it or read such a stream into it, and then compare a text description or a
 * second write. A property hangs in a type and can have a simple part, a complex part or both, and
 * links hang in the simple part. Refusals are checked by their result codes, by the records a
 * TraceLog catches, and by what stays unchanged in the object.
 */
#include "tests/support/description.h"
#include "tests/support/faceplatesamples.h"
#include "tests/support/refusals.h"
#include "tests/support/resourcesamples.h"
#include "tests/support/screenbytes.h"
#include "tests/support/slots.h"

namespace test {
namespace {

using namespace HmiGfx;
using testing::ElementsAre;
using Type = IGfxRDFFacePlateType;
using Property = IGfxRDFFacePlateProperty;
using Simple = IGfxRDFFacePlateSimpleInterfaceProperty;
using Link = IGfxRDFFacePlateInterfacePropertyLink;

constexpr auto kCreate = &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance;

// An empty pointer goes in, so the type makes the property itself and hands it out. With a pointer
// that is already set, the same method files the given object.
Ptr<Property> AddProperty(const Ptr<Type>& type)
{
    Ptr<Property> property;
    Get(type, &Type::AddFacePlateProperty, property.Put());
    return property;
}

/// Its root is gone.
Ptr<Property> NewProperty()
{
    // The new type is a temporary and is released at the end of this statement, so the property
    // has to live on by the caller's reference.
    return AddProperty(Get(Accessor(), kCreate));
}

Bytes OnlyProperties(const std::vector<Bytes>& properties)
{
    return Stream(Catalog(289, 1) + Leaf(291, 1, 289) + Level(291, properties));
}

Bytes OnlyItems(const std::vector<Bytes>& items)
{
    // Leaf 290 is named but gets no level here: the items stand in leaf 274 of catalog 273.
    return Stream(Catalog(289, 1) + Leaf(290, 1, 289) + Catalog(273, 1) + Leaf(274, 6, 273) + Level(274, items));
}

Bytes Item(std::uint32_t typeId, std::uint32_t elementId)
{
    return Entity(ItemBytes(typeId, elementId));
}

TEST(FacePlateType, HasItsSeventyOneSlotsInOrder)
{
    // The six operations of this interface follow those of a screen item hoster. FirstSlots(71)
    // means slots 0 to 70, so they take 65 to 70, and 64 is the last one before them.
    EXPECT_EQ(SlotsOf(ScreenItemHosterSlots(), &Type::AddFacePlateProperty, &Type::SetComplexInterfaceProperty,
                      &Type::SetSimpleInterfaceProperty, &Type::AddInterfacePropertyLink,
                      &Type::GetFirstFacePlateProperty, &Type::GetNextFacePlateProperty),
              FirstSlots(71));

    const auto type = SampleFacePlateType();
    Ptr<Property> property;
    // Calls by number, as a host compiled apart does. Slot 70 is GetNextFacePlateProperty, and on
    // a type that was not asked for its first property it gives the second, 10001.
    EXPECT_OK(CallSlot(type.Get(), 70, property.Put()));
    EXPECT_EQ(Get(property, &Property::GetPropertyID), 10001U);
    EXPECT_EQ(CallSlot(type.Get(), 64), CF_R_NOT_IMPLEMENTED);
}

TEST(FacePlateType, IsWrittenWithItemsAndPropertiesAndReadBackEqual)
{
    const auto item = [](std::uint32_t typeId, std::uint32_t elementId, std::uint32_t propertyId) {
        return Entity(U32(typeId) + U8(0) + U32(elementId) + U32(1) + U32(propertyId) + U8(6) + U8(9) + U8(1) +
                      Text("Left"));
    };
    // The value 0xFFFE is -2 in 16 signed bits and is described as `-2/3`. After the name and the
    // 5 come the number of links, 2, and the pairs 2 41 and 1 40: element 2 has property 41,
    // element 1 has property 40.
    const Bytes simple =
        U8(3) + U16(0xFFFE) + U8(2) + Text("Rpm") + U32(5) + U32(2) + U32(2) + U32(41) + U32(1) + U32(40);
    // The level of the items comes before that of the properties. The number after a property's
    // name tells the kind of part that follows: 1 for a simple one, 0 for a complex one. The
    // second property names the first, 10000, as its parent.
    const Bytes bytes =
        Stream(Catalog(289, 1) + Leaf(290, 1, 289) + Leaf(291, 1, 289) + Catalog(273, 1) + Leaf(274, 6, 273) +
               Level(274, {item(30, 1, 40), item(31, 2, 41)}) +
               Level(291, {Entity(U32(10000) + U32(0xFFFFFFFF) + Text("Speed") + U32(1) + simple),
                           Entity(U32(10001) + U32(10000) + Text("Motor") + U32(0) + U8(1) + U8(0x02) + U32(7))}));

    const auto built = SampleFacePlateType();
    EXPECT_EQ(Write(built), bytes);

    const auto read = Read(kCreate, bytes);
    EXPECT_EQ(DescribeFacePlateType(read), DescribeFacePlateType(built));
    EXPECT_EQ(DescribeFacePlateType(read), R"(item 1 30 -
property 40 "Left" 9/6
item 2 31 -
property 41 "Left" 9/6
interface 10000 4294967295 "Speed"
simple -2/3 3 Rpm 5
link 2 41
link 1 40
interface 10001 10000 "Motor"
complex 0.7.0.0.0.0
)");
    EXPECT_EQ(Write(read), bytes);
}

TEST(FacePlateType, HoldsOtherContentWithoutWritingIt)
{
    const auto type = Get(Accessor(), kCreate);
    AddSampleResources(type);
    Get(type, &Type::AddScriptModule, 1U);
    Get(type, &Type::AddFunctionList, 1U);
    Get(type, &Type::AddScreenItemEvent, 1U, 2U);
    Get(type, &Type::AddScreenItemDynamic, 1U, 2U);
    ASSERT_OK(
        type->AddScreenItemPartWithNames(3, CCfString(L"Scale").GetString(), 1, 2, CCfString(L"Axis").GetString(), 9));
    // With no item and no property there is no stream at all, not even an empty catalog.
    EXPECT_EQ(Write(type), Bytes());

    const auto part = Get(type, &Type::GetFirstScreenItemPart);
    EXPECT_EQ(Get(part, &IGfxRDFScreenItemPart::GetParentPropertyName).View(), L"Axis");
    EXPECT_EQ(Get(Get(type, &Type::GetScreenItemByElementId, 9U, 1), &IGfxRDFScreenItem::GetTypeName).View(), L"Scale");
    EXPECT_NE(DescribeResources(type), "");

    // The 1 asks for the part to be made where there is none. The property now gives the type
    // something to write, and the log opened next catches the one record about all that is left
    // out.
    Get(AddProperty(type), &Property::GetComplexInterfaceProperty, 1);
    TraceLog log(2);
    EXPECT_EQ(Write(type), OnlyProperties({Entity(U64(0) + Text("") + U32(0) + U8(0))}));
    EXPECT_THAT(log.Take(), testing::ElementsAre("HmiGfx::CFacePlateTypeCatalog::WriteData: A faceplate type writes "
                                                 "only its screen items and properties, and leaves out its parts, "
                                                 "event records, dynamic records, script modules, function lists, "
                                                 "resources"));
}

TEST(FacePlateType, TakesTheItemsOfItsOwnCatalogAndNumbersNewOnesPastThem)
{
    const auto oldItem = [](std::uint32_t typeId, std::uint32_t id) { return Entity(U32(typeId) + U32(id) + U32(0)); };
    // Here the items stand in leaf 290 itself. The third repeats element id 1 and is dropped, so
    // 30 and 31 remain. The highest id is 2, and the next new item gets 3. The write then puts
    // them all in leaf 274.
    const auto type = Read(kCreate, Stream(Catalog(289, 1) + Leaf(290, 1, 289) +
                                           Level(290, {oldItem(30, 1), oldItem(31, 2), oldItem(32, 1)})));
    EXPECT_EQ(Get(type, &Type::AddScreenItem, 33U), 3U);
    EXPECT_EQ(Write(type), OnlyItems({Item(30, 1), Item(31, 2), Item(33, 3)}));
}

/// A second read re-points a property's default value that names a list which the read gave a free id, as it does
/// every value that the blob brings.
TEST(FacePlateType, RepointsADefaultValueThatNamesAListThatASecondReadMoves)
{
    const auto type = Get(Accessor(), kCreate);
    Get(type, &Type::AddTextList, CCfString(L"Held").GetString(), Ptr<IGfxRDFResourceListObject>().Put());
    const Bytes simple = U8(26) + U8(0x06) + U32(210) + U32(1) + U8(0) + U32(0) + U32(0);
    // The blob brings a list with id 1, but `type` already holds one with that id. The read gives
    // the new list id 2, and the 1 in the default value follows it, so the value ends as `{0 210 2
    // 0 0 0}`.
    const Bytes bytes =
        Stream(Leaf(514, 1, 0) + Level(514, {Entity(U32(1) + Text("Read") + Bytes(12))}) + Catalog(289, 1) +
               Leaf(291, 1, 289) + Level(291, {Entity(U32(10000) + U32(0) + Text("Mode") + U32(1) + simple)}));
    const TraceLog quiet(0);
    ASSERT_OK(type->ReadFromRDF(bytes.ToBlob().Get()));
    const auto part = Get(Get(type, &Type::GetFirstFacePlateProperty), &Property::GetSimpleInterfaceProperty, 0);
    EXPECT_EQ(Describe(Get(part, &Simple::GetDefaultValue)), "{0 210 2 0 0 0}/51");
}

TEST(FacePlateType, CarriesAPropertyOfAnUnknownTypeAndAMalformedName)
{
    // Kind 7 is neither simple nor complex, and the byte 0xFF is not valid UTF-8. The object shows
    // an empty name and no part, yet keeps the raw bytes for the next write.
    const Bytes bytes = OnlyProperties({Entity(U32(1) + U32(2) + Text("\xFF") + U32(7))});
    const auto type = Read(kCreate, bytes);
    EXPECT_EQ(DescribeFacePlateType(type), "interface 1 2 \"\"\n");
    EXPECT_EQ(Write(type), bytes);
}

TEST(FacePlateType, LeavesTheCallersBlobWhenAPropertyHasNoPart)
{
    const auto type = Get(Accessor(), kCreate);
    AddProperty(type);
    const CCfBlob before = U32(1).ToBlob();
    // A plain copy of the caller's structure, so the comparison at the end shows that a failed
    // write leaves it as it came in.
    CfBlob blob = before.Get();
    EXPECT_EQ(type->WriteToRDF(&blob), CF_R_FAILED);
    EXPECT_EQ(blob, before.Get());
}

TEST(FacePlateType, FilesOnlyAPropertyOfItsOwnClass)
{
    const auto type = Get(Accessor(), kCreate);
    const auto property = Get(SampleFacePlateType(), &Type::GetNextFacePlateProperty);
    Property* pProperty = property.Get();
    // The same object may be filed twice and then stands at index 0 and 1; the write and read
    // below give it two times. It comes from another type that is already gone.
    EXPECT_EQ(Get(type, &Type::AddFacePlateProperty, &pProperty), 0U);
    EXPECT_EQ(Get(type, &Type::AddFacePlateProperty, &pProperty), 1U);

    std::uint32_t index = 0;
    // An object of another class is recorded in the same words as a nullptr property, while a null
    // for the pointer to it is refused with a different code.
    pProperty = reinterpret_cast<Property*>(type.Get());
    TraceLog log;
    EXPECT_EQ(type->AddFacePlateProperty(&pProperty, &index), CF_R_FAILED);
    EXPECT_EQ(type->AddFacePlateProperty(nullptr, &index), CF_R_INVALID_ARGUMENTS);
    const std::string catalog = "HmiGfx::CFacePlateInterfacesCatalog::";
    EXPECT_THAT(log.Take(),
                ElementsAre(catalog + "AddPropertyToList: failed because pProperty is nullptr",
                            PreconditionRecord(catalog + "AddFacePlateProperty", "nullptr != ppPropertyDescription",
                                               CF_R_INVALID_ARGUMENTS)));
    EXPECT_EQ(DescribeFacePlateType(Read(kCreate, Write(type))), Describe(property) + Describe(property));
}

TEST(FacePlateType, AnswersForAPropertyAsThatDoes)
{
    const auto type = SampleFacePlateType();
    const auto part = Get(NewProperty(), &Property::GetSimpleInterfaceProperty, 1);
    EXPECT_EQ(type->AddInterfacePropertyLink(1, 0, 0), CF_R_INVALID_POINTER);
    EXPECT_EQ(type->SetSimpleInterfaceProperty(0, nullptr), CF_R_FAILED);
    EXPECT_OK(type->SetSimpleInterfaceProperty(1, part.Get()));
    EXPECT_EQ(Get(Get(type, &Type::GetNextFacePlateProperty), &Property::GetSimpleInterfaceProperty, 0), part);

    EXPECT_EQ(Get(type, &Type::GetNextFacePlateProperty), nullptr);
    // The sample has properties 0 and 1, so index 2 fails in all three calls. The null complex
    // part is not the cause, as a property accepts that.
    EXPECT_EQ(type->SetSimpleInterfaceProperty(2, part.Get()), CF_R_FAILED);
    EXPECT_EQ(type->SetComplexInterfaceProperty(2, nullptr), CF_R_FAILED);
    EXPECT_EQ(type->AddInterfacePropertyLink(2, 0, 0), CF_R_FAILED);
}

TEST(FacePlateType, RefusesNullAndWhatItDoesNotSupport)
{
    const auto type = Get(Accessor(), kCreate);
    NullCheckOf(Accessor(), "CVelisto")(kCreate, "CreateIGfxRDFFacePlateTypeInstance", "ppFacePlateType");
    const auto refuses = NullCheckOf(type, "CRDFFacePlateType", CF_R_INVALID_POINTER);
    refuses(&Type::GetFirstScreenItem, "GetFirstScreenItem", "ppItem");
    refuses(&Type::GetFunctionListCallById, "GetFunctionListCallById", "ppFunctionCall");
    refuses(&Type::GetFirstFacePlateProperty, "GetFirstFacePlateProperty", "ppItem");
    refuses(&Type::GetNextFacePlateProperty, "GetNextFacePlateProperty", "ppItem");
    const auto argument = NullCheckOf(type, "CRDFFacePlateType");
    argument(&Type::AddFacePlateProperty, "AddFacePlateProperty", "pIndex");
    argument(&Type::SetScreenItemProperty, "SetScreenItemProperty", "pValue");
    argument(&Type::SetScreenItemPropertyWithName, "SetScreenItemPropertyWithName", "pValue");

    // Both operations have the same signature, so one loop serves them. A refused name leaves the
    // error code in `index`, not a usable position.
    for (const auto add : {&Type::AddTextList, &Type::AddGraphicList}) {
        Ptr<IGfxRDFResourceListObject> list;
        std::uint32_t index = 0;
        EXPECT_EQ(std::invoke(add, *type, nullptr, list.Put(), &index), CF_R_INVALID_ARGUMENTS);
        EXPECT_EQ(index, CF_R_INVALID_ARGUMENTS);
    }

    ExpectNothing(CF_R_NOT_SUPPORTED, type, &Type::GetFirstScriptModule);
    ExpectNothing(CF_R_NOT_SUPPORTED, type, &Type::GetNextScriptModule);
    ExpectNothing(CF_R_NOT_SUPPORTED, type, &Type::GetFirstFunctionList);
    ExpectNothing(CF_R_NOT_SUPPORTED, type, &Type::GetNextFunctionList);
    Ptr<IGfxRdfBrenwickFunctionCall> call;
    EXPECT_EQ(type->AddFunctionCall(1, call.Put()), CF_R_NOT_SUPPORTED);
    EXPECT_EQ(type->GetFunctionListCallById(1, call.Put()), CF_R_NOT_SUPPORTED);
    EXPECT_EQ(Hmi::Query<Type>(type), type);
    EXPECT_EQ(Hmi::Query<IGfxRdfScriptModuleFile>(type), nullptr);
}

TEST(FacePlateProperty, HasTheIdentifiersAndTheOrderOfOperationsThatHostsKnow)
{
    // Written out here as the host knows them, not taken from our headers.
    EXPECT_EQ(Type::IID, CfUUIDFromString("{F81BD97C-AD17-436C-BD4B-DEE8FBF484A6}"));
    EXPECT_EQ(Property::IID, CfUUIDFromString("{932A821A-4E9E-4C7A-841C-A315C1CDAA06}"));
    EXPECT_EQ(Simple::IID, CfUUIDFromString("{74646E3F-A134-4889-BDAD-AD68BA2BDE90}"));
    EXPECT_EQ(IGfxRDFFacePlateComplexInterfaceProperty::IID,
              CfUUIDFromString("{6D273881-D34F-4F18-B55D-166042A4FFCE}"));
    EXPECT_EQ(Link::IID, CfUUIDFromString("{F5F51FF4-626C-47D9-8ECA-BA288A69863E}"));

    // The three slots of ICfUnknown come first, then these twelve: 15 in all. The same sum holds
    // for the other interfaces, as 10 and 3 make 13 for the simple part.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Property::SetPropertyID, &Property::SetParentInterfaceProperty,
                      &Property::SetSimpleInterfaceProperty, &Property::SetComplexInterfaceProperty,
                      &Property::SetInterfacePropertyName, &Property::GetPropertyID,
                      &Property::GetParentInterfaceProperty, &Property::GetInterfacePropertyName,
                      &Property::GetFacePlatePropertyType, &Property::AddInterfacePropertyLink,
                      &Property::GetSimpleInterfaceProperty, &Property::GetComplexInterfaceProperty),
              FirstSlots(15));
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Simple::SetTagTypeElement, &Simple::SetGroupID, &Simple::SetDefaultValue,
                      &Simple::GetTagTypeElement, &Simple::GetGroupID, &Simple::GetDataType, &Simple::GetDefaultValue,
                      &Simple::AddInterfacePropertyLink, &Simple::GetFirstInterfacePropertyLink,
                      &Simple::GetNextInterfacePropertyLink),
              FirstSlots(13));
    EXPECT_EQ(SlotsOf(UnknownSlots(), &IGfxRDFFacePlateComplexInterfaceProperty::GetTagTypeOrigin), FirstSlots(4));
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Link::GetLinkedObject, &Link::GetLinkedProperty), FirstSlots(5));
}

TEST(FacePlateProperty, IsWrittenWithItsSimplePartWhenItHasBoth)
{
    const auto type = Get(Accessor(), kCreate);
    const auto property = AddProperty(type);
    // A null is accepted here and makes an empty complex part, whereas the setter of the simple
    // part refuses it.
    ASSERT_OK(property->SetComplexInterfaceProperty(nullptr));
    Get(property, &Property::GetSimpleInterfaceProperty, 1);
    EXPECT_THAT(Describe(property), testing::ContainsRegex("simple.*complex"));
    // The kind still reads 0, complex, although both parts are there. The write prefers the simple
    // part and leaves the kind at 1, so asking before and after it gives different answers.
    EXPECT_EQ(Get(property, &Property::GetFacePlatePropertyType), 0U);
    EXPECT_EQ(Write(type), OnlyProperties({Entity(U64(0) + Text("") + U32(1) + U8(0) + U8(0) + U64(0))}));
    EXPECT_EQ(Get(property, &Property::GetFacePlatePropertyType), 1U);

    ASSERT_OK(property->SetComplexInterfaceProperty(nullptr));
    EXPECT_EQ(Write(type), OnlyProperties({Entity(U64(0) + Text("") + U32(0) + U8(1) + U8(0))}));
}

/// Null or an object of another class is refused with a record before anything changes: the property keeps both
/// parts, and hands them out and writes them as before.
TEST(FacePlateProperty, KeepsBothPartsWhenASimplePartIsRefused)
{
    const auto type = Get(Accessor(), kCreate);
    const auto property = AddProperty(type);
    const auto simple = Get(property, &Property::GetSimpleInterfaceProperty, 1);
    const auto complex = Get(property, &Property::GetComplexInterfaceProperty, 1);
    // The 7 marks this part, so a new empty one put in its place would show in the bytes that are
    // compared below.
    ASSERT_OK(simple->SetGroupID(7));
    const Bytes written = Write(type);
    const std::string described = Describe(property);
    for (Simple* refused : {static_cast<Simple*>(nullptr), reinterpret_cast<Simple*>(complex.Get())}) {
        TraceLog log;
        EXPECT_EQ(property->SetSimpleInterfaceProperty(refused), CF_R_FAILED);
        // The type passes the call on to its property 0, so the same record appears twice.
        EXPECT_EQ(type->SetSimpleInterfaceProperty(0, refused), CF_R_FAILED);
        const std::string record = PreconditionRecord("HmiGfx::CRDFFacePlateProperty::SetSimpleInterfaceProperty",
                                                      "nullptr != pSimplePart", CF_R_FAILED);
        EXPECT_THAT(log.Take(), ElementsAre(record, record));
        EXPECT_EQ(Get(property, &Property::GetSimpleInterfaceProperty, 0), simple);
        EXPECT_EQ(Get(property, &Property::GetComplexInterfaceProperty, 0), complex);
        EXPECT_EQ(Describe(property), described);
        EXPECT_EQ(Write(type), written);
    }
}

TEST(FacePlateProperty, HasTheDataTypeOfItsDefaultValue)
{
    const auto part = Get(NewProperty(), &Property::GetSimpleInterfaceProperty, 1);
    const CCfVariant text(L"on");
    ASSERT_OK(part->SetDefaultValue(&text));
    NullCheckOf(part, "CRDFFacePlateSimpleInterfaceProperty")(&Simple::SetDefaultValue, "SetDefaultValue",
                                                              "pDefaultValue");
    EXPECT_EQ(Get(part, &Simple::GetDataType), CF_VT_STRING);

    tagCFVARIANT unknown{};
    // 999 is no variant type that the part knows. It is refused, and the string set before stays
    // in force.
    unknown.vt = 999;
    EXPECT_EQ(part->SetDefaultValue(&unknown), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(Get(part, &Simple::GetDataType), CF_VT_STRING);
}

TEST(FacePlateProperty, WalksItsLinksFromBeforeTheFirst)
{
    const auto part = Get(NewProperty(), &Property::GetSimpleInterfaceProperty, 1);
    TraceLog log;
    // With no links the emptiness is reported even though the pointer is null, so that check comes
    // first.
    EXPECT_EQ(part->GetFirstInterfacePropertyLink(nullptr), CF_R_NOT_EXISTING);
    ASSERT_OK(part->AddInterfacePropertyLink(1, 2));
    // The first Next gives the first link, unlike the walk over a type's properties, which begins
    // at the second.
    const auto link = Get(part, &Simple::GetNextInterfacePropertyLink);
    // Set to a live link beforehand, so the null found after the call shows that the operation
    // clears it at the end of the list. Reaching the end leaves no record.
    Link* pLink = link.Get();
    EXPECT_EQ(part->GetNextInterfacePropertyLink(&pLink), CF_R_NOT_EXISTING);
    EXPECT_EQ(pLink, nullptr);
    EXPECT_EQ(part->GetNextInterfacePropertyLink(nullptr), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(Get(part, &Simple::GetFirstInterfacePropertyLink), link);

    const std::string name = "HmiGfx::CRDFFacePlateSimpleInterfaceProperty::";
    EXPECT_THAT(log.Take(), ElementsAre(PreconditionRecord(name + "GetFirstInterfacePropertyLink",
                                                           "0 < m_rdfPropertyLinkList.size()", CF_R_NOT_EXISTING),
                                        PreconditionRecord(name + "GetNextInterfacePropertyLink", "nullptr != ppLink",
                                                           CF_R_INVALID_ARGUMENTS)));
}

} // namespace
} // namespace test
