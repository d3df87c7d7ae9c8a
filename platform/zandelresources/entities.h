/*
 * Declares the records that the resource catalogs carry. Each concrete record has, or inherits, a
 * static `Fields` that passes its members to an `io` object, and its `Read` and `Write` both go
 * through that function. The order in `Fields` is thus the order in the stream, whatever the order
 * of declaration. A new member that is missing there is neither read nor written.
 */
#pragma once

// The entities of a screen's resources: the entries of its libraries, and its lists with theirs.

#include "zandelbasics/serializable.h"
#include "zandelbasics/variant.h"

// Has no `Read` or `Write` and so stays abstract; the derived entries put `ElementID` first in
// their own `Fields`.
struct OS_API(Zandelresources) CRdfLocResourceLibraryEntry : CRdfFwSerializableBase {
    std::uint32_t ElementID = 0;
};

/// A text, or the description of a font.
struct OS_API(Zandelresources) CRdfLocTextResourceLibraryEntry final : CRdfLocResourceLibraryEntry {
    std::uint32_t StaticFlag = 0;
    CRdfFwString Text;

    // `entry` is deduced as const when called from `Write` and as mutable from `Read`, so one list
    // of members serves both directions.
    static void Fields(auto& io, auto& entry) { io(entry.ElementID, entry.StaticFlag, entry.Text); }

    RdfFwError Read(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog& catalog) override;
    RdfFwError Write(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog* catalog) const override;
};

using CRdfLocBinaryResourceFormat = std::uint32_t;

/// A graphic.
struct OS_API(Zandelresources) CRdfLocBinaryResourceLibraryEntry final : CRdfLocResourceLibraryEntry {
    CRdfLocBinaryResourceFormat Format = 0;
    std::int64_t Number = 0;
    // Copies of the entry share a text or byte content held here, so copying doesn't duplicate a
    // large graphic.
    CRdfFwVariant Resource;

    static void Fields(auto& io, auto& entry) { io(entry.ElementID, entry.Format, entry.Number, entry.Resource); }

    RdfFwError Read(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog& catalog) override;
    RdfFwError Write(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog* catalog) const override;
};

/// A list without its entries, which follow it in the stream.
struct OS_API(Zandelresources) CRdfLocResourceList : CRdfFwSerializableBase {
    std::uint32_t ElementId = 0;
    CRdfFwString Name;
    std::uint32_t ReferenceObjectId = 0;
    std::uint32_t UserId = 0;
    std::uint32_t RangeType = 0;

    static void Fields(auto& io, auto& list)
    {
        io(list.ElementId, list.Name, list.ReferenceObjectId, list.UserId, list.RangeType);
    }

    // Final, because the definition passes on only the members of this struct: fields added to a
    // derived list would be left out of the stream.
    RdfFwError Read(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog& catalog) final;
    RdfFwError Write(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog* catalog) const final;
};

// Two types with one layout, so that templates and overloads can tell the lists of the two
// catalogs apart.
struct OS_API(Zandelresources) CRdfLocTextList final : CRdfLocResourceList {};
struct OS_API(Zandelresources) CRdfLocGraphicList final : CRdfLocResourceList {};

struct OS_API(Zandelresources) CRdfLocResourceListEntry : CRdfFwSerializableBase {
    std::uint32_t SubElementID = 0;
    std::uint8_t Flags = 0;
    std::uint32_t RefElementID = 0;
    std::int32_t Value = 0;
    std::int32_t ValueRange1 = 0;
    std::int32_t ValueRange2 = 0;

    static void Fields(auto& io, auto& entry)
    {
        io(entry.SubElementID, entry.Flags, entry.RefElementID, entry.Value, entry.ValueRange1, entry.ValueRange2);
    }
};

// Adds no members; the inherited `Fields` describes the whole record.
struct OS_API(Zandelresources) CRdfLocTextListEntry final : CRdfLocResourceListEntry {
    RdfFwError Read(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog& catalog) override;
    RdfFwError Write(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog* catalog) const override;
};

// Not an entity of its own: it has no virtual functions and no catalog, and stands inside the
// record of a graphic list entry.
struct CRdfLocFlashingAttributes {
    std::uint32_t Enabled = 0;
    std::uint32_t Rate = 0;
    std::uint32_t RefElementID = 0;
    std::uint32_t UseTransparentColor = 0;
    std::uint32_t TransparentColor = 0;

    static void Fields(auto& io, auto& flashing)
    {
        io(flashing.Enabled, flashing.Rate, flashing.RefElementID, flashing.UseTransparentColor,
           flashing.TransparentColor);
    }
};

struct OS_API(Zandelresources) CRdfLocGraphicListEntry final : CRdfLocResourceListEntry {
    CRdfLocFlashingAttributes Flashing;
    std::uint32_t UseTransparentColor = 0;
    std::uint32_t TransparentColor = 0;

    static void Fields(auto& io, auto& entry)
    {
        // This `Fields` hides the inherited one, so the six common members must be passed on
        // explicitly. They come first, then the flashing attributes, then the entry's own two
        // colour members, which are separate from those of the same name in `Flashing`.
        CRdfLocResourceListEntry::Fields(io, entry);
        io(entry.Flashing, entry.UseTransparentColor, entry.TransparentColor);
    }

    RdfFwError Read(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog& catalog) override;
    RdfFwError Write(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog* catalog) const override;
};
