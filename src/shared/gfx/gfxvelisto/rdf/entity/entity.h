#pragma once

// Entities are plain data, each with the one list of its fields in the order of the stream (see
// zandelbasics/fields.h). A copy shares whatever the entity holds by pointer.

#include "rdf/entity/enumerations.h"
#include "zandelbasics/catalog.h"
#include "zandelbasics/fields.h"
#include "zandelbasics/variant.h"

#include <vector>

namespace rdf {

/// An entity that stands in a catalog as a record of its own. One that two catalogs hold has the id 0.
template <class Derived, CRdfFwCatalogId CatalogId>
struct DataItem : Serializable<Derived>, CRdfFwObjectBase {
    ObjectSelector GetObjectSelector() const noexcept final { return {CatalogId, 0, 0}; }
};

template <class Entity>
using SharedList = std::vector<Hmi::CSimpleHmiPtr<Entity>>;

/// Walks one list of an entity in a range-for. The entity must outlive it.
template <auto List>
class Enumerator;

template <class Entity, class Element, std::vector<Element> Entity::*List>
class Enumerator<List> : public std::span<const Element> {
public:
    explicit Enumerator(const Entity& entity) noexcept : std::span<const Element>(entity.*List) {}
};

} // namespace rdf

/// A name that stands in the stream only when the flags before it say so.
struct CRdfTarv20OptionalName {
    static constexpr std::uint8_t kHasName = 0x01;

    CRdfFwString Text;
    std::uint8_t Flags = 0; ///< the other bits are carried unchanged

    bool IsPresent() const noexcept { return (Flags & kHasName) != 0; }

    /// The name will be written, even when it is empty.
    void Set(CRdfFwString text) noexcept
    {
        Text = std::move(text);
        Flags |= kHasName;
    }

    /// The name will be written unless it is empty and was absent.
    void SetUnlessEmpty(CRdfFwString text) noexcept
    {
        if (IsPresent() || !text.IsEmpty())
            Set(std::move(text));
        else
            Text = {};
    }

    static void Fields(auto& io, auto& name)
    {
        io(name.Flags);
        io.If(name.IsPresent(), name.Text);
    }
};
