#pragma once

// One entity of each class as it stands in a stream, written out by hand. Between them they hold
// every kind of every family, and no two neighbouring fields have the same value.

#include "tests/support/bytes.h"

namespace test::wire {

// Values

/// An id with only its object set.
Bytes Id(std::uint32_t object);
/// A reference by name.
Bytes Named(std::string_view name);
/// A variant that holds an i32.
Bytes Int(std::uint32_t number);
/// The elements behind their number.
Bytes List(const std::vector<Bytes>& elements);
/// A member of a family: the fields that all kinds share behind their length, then those of its kind.
Bytes Member(const Bytes& shared, const Bytes& own = {});

// Entities, at the catalog version given

Bytes Job(int version = 5);
Bytes ScriptModule();
Bytes FunctionList();
Bytes FunctionCall();
Bytes ScreenItem(int version = 6);
Bytes ScreenItemPart(int version = 6);
Bytes Dynamic(std::uint8_t type, int version = 8);
Bytes Event(int version = 3);
Bytes ValueConverter();
Bytes Styles();
Bytes LocalTags();
Bytes FaceplateInterface();
Bytes CustomType();
Bytes DcsProperty(std::uint32_t type);
Bytes TextResource();
Bytes GraphicResource();
Bytes ResourceList();
Bytes TextListEntry();
Bytes GraphicListEntry();

/// A catalog at its newest version, with the entities above.
struct SampleCatalog {
    std::uint32_t id;
    std::uint8_t version;
    std::uint32_t parentId;
    bool isLeaf;
    std::vector<Bytes> entities; ///< their fields, without the record around them
    Bytes entry;                 ///< of a text or graphic list

    Bytes Record(int versionsAhead = 0) const;
    /// Nothing for a catalog without entities.
    Bytes Content() const;
};

/// All twenty-six.
std::vector<SampleCatalog> SampleCatalogs();
/// The records of those, and then their content.
Bytes StreamOfAllCatalogs();

} // namespace test::wire
