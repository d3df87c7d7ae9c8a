/*
 * Builds sample stream content by joining the bytes of single fields in the order in which they
 * stand. Small helpers give references, variants, lists and members with a length; the entity
 * functions combine these, and those that take a version leave out or change fields below certain
 * versions. `SampleCatalogs` pairs the entities with catalog ids and versions, and
 * `StreamOfAllCatalogs` joins everything into one stream. The functions share no state, so they
 * can be called in any order.
 */
#include "tests/support/entitybytes.h"

#include <bit>

namespace test::wire {
namespace {

// An absent field takes no bytes at all, not even a placeholder. The argument is built either way.
Bytes If(bool present, const Bytes& bytes)
{
    return present ? bytes : Bytes();
}

Bytes Flagged(std::string_view name)
{
    return U8(0x01) + Text(name);
}

Bytes F64(double number)
{
    return U64(std::bit_cast<std::uint64_t>(number));
}

/// A tag, and a constant.
Bytes ReferencedObjects(int version)
{
    return List({Named("tag") + U32(1) + U8(3) + Text("t"),
                 Named("pi") + U32(2) + U8(4) + Text("c") + If(version >= 5, Int(314))});
}

// The member of type 9 has no fields of its own and stands ahead of the one of type 6, so a reader
// that stops at it, or loses its place there, misses the last trigger.
Bytes Triggers()
{
    return List({Member(U8(1) + U32(11) + Text("once"), U64(0x0102030405060708)),
                 Member(U8(2) + U32(12) + Text("cycle"), Id(21)),
                 Member(U8(3) + U32(13) + Text("event"), U32(22) + Id(23)),
                 Member(U8(4) + U32(14) + Text("change"), Id(24) + Named("level")),
                 Member(U8(5) + U32(15) + Text("alarm"), U32(1033) + Text("filter") + List({U32(25), U32(26)})),
                 Member(U8(9) + U32(19) + Text("unknown")), Member(U8(6) + U32(16) + Text("again"), Id(27))});
}

// Type 5 falls to the default, so `Dynamic(5)` has nothing between its type byte and the closing
// id. For type 1 the version changes the value of the last byte, not the length.
Bytes DynamicOfType(std::uint8_t type, int version)
{
    switch (type) {
    case 1:
        return Named("speed") + U8(1) + U8(0) + (version < 6 ? U8(1) : U8(2));
    case 2:
        return Triggers() + Id(31);
    case 3:
        return Id(32) + Id(33);
    case 4:
        return U32(34) + U32(35) + Flagged("source");
    case 6:
        return Int(36) + Int(37) + U8(2) + U8(1);
    default:
        return {};
    }
}

// The first byte has all its bits set, and every group follows. `LocalTags` also uses it with 0x01
// before a single variant, with 0x08 before two doubles, and with 0 before nothing.
Bytes AllAspects()
{
    return U8(0xFF) + Int(41) + (Int(42) + U8(3)) + (Int(43) + Int(44) + U32(45)) + (F64(1.5) + F64(-2.5)) +
           List({U32(46) + Text("high") + U8(1) + Int(47) + Id(48)}) + List({U32(49) + Text("log")});
}

// The 5 is what `Member` gives for a type byte alone, 4 + 1. The id and the name therefore lie
// outside the length, unlike in `Tag`, where they count as shared fields.
Bytes TagMember(std::uint8_t type, std::uint32_t id, const Bytes& rest)
{
    return U32(5) + U8(type) + U32(id) + Text("m") + U8(8) + rest;
}

Bytes Tag(std::uint8_t type, std::uint32_t id, const Bytes& own)
{
    return Member(U8(type) + U32(id) + Text("tag") + U8(10) + U8(1), own);
}

Bytes FaceplateProperties()
{
    return List({Member(U8(1) + Text("colour"), U32(0x502) + U32(51) + Text("info") + Int(52) + Text("0..9") + U8(1)),
                 Member(U8(7) + Text("unknown")), Member(U8(2) + Text("motor"), U8(30) + U8(2) + Id(53) + U32(54))});
}

} // namespace

Bytes Id(std::uint32_t object)
{
    return U8(0x02) + U32(object);
}

Bytes Named(std::string_view name)
{
    return U8(2) + Text(name);
}

Bytes Int(std::uint32_t number)
{
    return U8(4) + U32(number);
}

// The number counts elements, not bytes, so an empty list is just a 0.
Bytes List(const std::vector<Bytes>& elements)
{
    Bytes bytes = U32(static_cast<std::uint32_t>(elements.size()));
    for (const Bytes& element : elements)
        bytes = std::move(bytes) + element;
    return bytes;
}

// The length counts its own four bytes and the shared fields, but not `own`: with `U8(1) +
// U32(158)` as shared fields it is 4 + 5 = 9, whatever follows.
Bytes Member(const Bytes& shared, const Bytes& own)
{
    return U32(static_cast<std::uint32_t>(4 + shared.size())) + shared + own;
}

// Version 5 matters in two places: `Job(4)` lacks the five bytes of `Int(314)` within the
// referenced objects and the four of the last number, so it is 9 bytes shorter than `Job(5)`.
Bytes Job(int version)
{
    return U32(7) + ReferencedObjects(version) + Triggers() + U8(2) + Id(8) + Named("enable") + U8(9) + U8(1) +
           If(version >= 5, U32(0xFFFFFFF6));
}

Bytes ScriptModule()
{
    return U32(3) + Text("module") + U8(1) + Text("let a;") +
           List({U32(4) + Text("run") + U8(2) + Text("a++;") + ReferencedObjects(1)}) + List({Named("library")});
}

Bytes FunctionList()
{
    return U32(3) + Text("list") + List({U32(5), U32(4)}) + List({Named("other")});
}

Bytes FunctionCall()
{
    return U32(5) + Id(6) + List({U8(1) + Int(7), U8(2) + Int(8)}) + Named("result");
}

// Version 1 has neither optional part, versions 3 to 5 have only the ends of the two properties,
// and 6 adds the name behind the first number. A property's end is a lone 0x80, or 0x01 with a
// text.
Bytes ScreenItem(int version)
{
    return U32(10012) + If(version >= 6, Flagged("Button")) + U32(17) +
           List({U32(4) + Int(80) + If(version >= 3, U8(0x80)), U32(0) + Int(81) + If(version >= 3, Flagged("own"))});
}

Bytes ScreenItemPart(int version)
{
    return U32(16) + U32(154) + If(version >= 6, Flagged("font")) + ScreenItem(version);
}

Bytes Dynamic(std::uint8_t type, int version)
{
    return U32(17) + U32(101) + If(version >= 7, Flagged("back")) + U8(type) + DynamicOfType(type, version) +
           If(version >= 8, Id(39));
}

Bytes Event(int version)
{
    return U32(17) + U32(205) + If(version >= 3, Flagged("text")) + U32(1003) + Text("Tapped") + U8(2) + Id(3);
}

Bytes ValueConverter()
{
    return U32(39) + U8(3) + Int(1) +
           List({Member(U8(1) + Int(2), Int(3)), Member(U8(0) + Int(4)),
                 Member(U8(2) + Int(5), U8(3) + Int(6) + Int(7))});
}

Bytes Styles()
{
    const Bytes simple = Member(U8(1) + U32(158), Int(12));
    const Bytes complex = Member(U8(2) + U32(154), List({U32(20034) + List({simple})}));
    return U32(2) + List({U32(10012) + Text("flat") + Id(3) + U8(1) + List({Member(U8(8) + U32(9)), complex})}) +
           List({Id(4), Id(5)}) + List({U32(35000) + Id(6) + List({simple})});
}

// Tag 72 nests the deepest: its member 65 holds the array 66, which holds the elements 61 and 63.
// Tag 74 has a type of 9 and no fields of its own, with two more tags behind it.
Bytes LocalTags()
{
    // The elements of an array are simple members, whatever their type says.
    const Bytes elements = List({TagMember(0, 61, U8(0x01) + Int(62)), TagMember(3, 63, U8(0))});
    const Bytes members =
        List({TagMember(0, 64, AllAspects()), U32(5) + U8(4), TagMember(1, 65, List({TagMember(2, 66, elements)})),
              TagMember(3, 67, U8(0x08) + F64(3) + F64(4) + Id(68))});
    return List({Tag(0, 71, AllAspects()), Tag(1, 72, members), Tag(2, 73, elements), Tag(9, 74, {}),
                 Tag(3, 75, U8(0x50) + List({}) + List({}) + Id(76)), Tag(4, 77, Id(78))});
}

Bytes FaceplateInterface()
{
    return FaceplateProperties();
}

Bytes CustomType()
{
    return Text("Drive") + FaceplateProperties();
}

// Type 0 ends with a name, and type 1 with a variant, a name, a number and a list. Any other type
// ends with the type itself.
Bytes DcsProperty(std::uint32_t type)
{
    return U32(10001) + U32(0xFFFFFFFF) + Text("flow") + U32(type) + If(type == 0, Named("origin")) +
           If(type == 1, Int(2) + Named("element") + U32(3) + List({U32(17) + U32(199), U32(18) + U32(6)}));
}

Bytes TextResource()
{
    return U32(1) + U32(2) + Text("hello");
}

Bytes GraphicResource()
{
    // As a signed 64-bit number the third field is -3, so the fields run 1, 2, -3, 4.
    return U32(1) + U32(2) + U64(0xFFFFFFFFFFFFFFFD) + Int(4);
}

Bytes ResourceList()
{
    return U32(1) + Text("states") + U32(2) + U32(3) + U32(4);
}

Bytes TextListEntry()
{
    return U32(1) + U8(2) + U32(3) + U32(0xFFFFFFFC) + U32(5) + U32(6);
}

Bytes GraphicListEntry()
{
    return TextListEntry() + U32(7) + U32(8) + U32(9) + U32(10) + U32(11) + U32(12) + U32(13);
}

// Only the version in the record moves ahead: `Content` stays as it is, so a 1 gives catalog 275 a
// version of 9 over content written for 8.
Bytes SampleCatalog::Record(int versionsAhead) const
{
    return Catalog(id, static_cast<std::uint8_t>(version + versionsAhead), parentId, isLeaf ? 0x01 : 0x00);
}

Bytes SampleCatalog::Content() const
{
    std::vector<Bytes> records;
    // With an `entry`, each entity is followed at once by a level that holds this entry twice,
    // under the same catalog id. Both are pushed as one element, which keeps the level next to its
    // entity.
    for (const Bytes& fields : entities)
        records.push_back(Entity(fields) + If(!entry.empty(), Level(id, {Entity(entry), Entity(entry)})));
    return If(!records.empty(), Level(id, records));
}

std::vector<SampleCatalog> SampleCatalogs()
{
    // The version in a row has to agree with the one its entities are written for, be it a default
    // argument, as in `Dynamic(1)` for 8, or a given one, as in `ScreenItem(1)`. A parent stands
    // before its children.
    return {
        {273, 1, 0, false, {}, {}},
        {274, 6, 273, true, {ScreenItem(), ScreenItem()}, {}},
        {275, 8, 273, true, {Dynamic(1), Dynamic(2), Dynamic(3), Dynamic(4), Dynamic(5), Dynamic(6)}, {}},
        {276, 3, 273, true, {Event()}, {}},
        {277, 1, 273, true, {ScriptModule()}, {}},
        {278, 1, 273, true, {FunctionList()}, {}},
        {288, 6, 273, true, {ScreenItemPart()}, {}},
        {289, 1, 0, false, {}, {}},
        {290, 1, 289, true, {ScreenItem(1)}, {}},
        {291, 1, 289, true, {DcsProperty(0), DcsProperty(1)}, {}},
        {292, 1, 273, true, {FunctionCall()}, {}},
        {293, 1, 273, true, {ValueConverter()}, {}},
        {304, 1, 0, false, {}, {}},
        {305, 1, 304, true, {Styles()}, {}},
        {321, 1, 0, true, {FaceplateInterface()}, {}},
        {322, 1, 0, true, {CustomType()}, {}},
        {336, 1, 273, true, {LocalTags()}, {}},
        {4097, 1, 0, false, {}, {}},
        {4098, 5, 4097, true, {Job()}, {}},
        {4101, 1, 0, false, {ScriptModule()}, {}},
        {512, 1, 0, false, {}, {}},
        {513, 1, 512, true, {TextResource()}, {}},
        {517, 1, 512, true, {GraphicResource()}, {}},
        {520, 1, 512, true, {TextResource()}, {}},
        {514, 1, 0, true, {ResourceList(), ResourceList()}, TextListEntry()},
        {521, 1, 0, true, {ResourceList(), ResourceList()}, GraphicListEntry()},
    };
}

Bytes StreamOfAllCatalogs()
{
    Bytes records;
    Bytes content;
    // Two buffers let one pass keep all records ahead of all content, both in the same catalog
    // order.
    for (const SampleCatalog& catalog : SampleCatalogs()) {
        records = std::move(records) + catalog.Record();
        content = std::move(content) + catalog.Content();
    }
    return Stream(records + content);
}

} // namespace test::wire
