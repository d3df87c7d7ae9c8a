/*
 * Ties each resource catalog's number to its entity types and derives its readers, writers and
 * creators from that one binding. The library catalogs are flat lists under a common parent
 * catalog, while the list collections have two levels, with the entries of each list right behind
 * it. Both levels work on the same framework, whose position decides which list an entry belongs
 * to. Entries must therefore be read before the next list is, and written and finalized before the
 * next list is created.
 */
#pragma once

// The six resource catalogs, with their readers, writers and creators.

#include "zandelbasics/catalogtemplates.h"
#include "zandelresources/entities.h"

namespace rdf {

/// A catalog of lists, each followed by its entries.
template <CRdfFwCatalogId Id, class List, class ListEntry>
struct ListCollection : Catalog<Id, CRdfFwCatalogLeaf, 1, List> {
    using Entry = ListEntry;
};

/// Reads the entries of the list that was read last.
template <class Row>
using EntryReader = ListReader<Row, typename Row::Entry, Framework::kEntryLevel>;

/// Writes the entries of the list that was written last.
template <class Row>
using EntryWriter = ListWriter<Row, typename Row::Entry>;

/// A hook gets the lists, and reads the entries itself when it wants them.
template <class Row>
class ListCollectionContent {
public:
    // Runs the outer reader over the lists and, inside its callback, an inner reader over the
    // entries of the current list. With a hook nothing is kept here. Without one, lists are added
    // to those already held.
    RdfFwError Read(Framework& framework, const CRdfFwQualifiedCatalogId& id, DataHook* hook)
    {
        return ListReader<Row>(framework).ReadAll([&](typename Row::Entity& list) {
            // The entries are still unread at this point, so the hook can run an `EntryReader` on
            // the same framework during the call.
            if (hook != nullptr)
                return hook->OnDataItem(id, list);
            // The list is moved out of the reader's entity. The reference to its entries holds
            // because `m_lists` doesn't grow again until the next list arrives.
            auto& entries = m_lists.emplace_back(Kept{std::move(list), {}}).entries;
            // A failure lasts, so the reader of the lists reports it.
            EntryReader<Row>(framework).ReadAll([&entries](const auto& entry) { entries.push_back(entry); });
        });
    }

    // Replays what `Read` kept, in the same order. The first error returns at once and skips the
    // remaining `Finalize` calls.
    RdfFwError Write(Framework& framework, std::uint32_t instanceId, std::uint32_t parentInstanceId) const
    {
        ListWriter<Row> writer(framework, instanceId, parentInstanceId);
        for (const auto& [list, entries] : m_lists) {
            RDF_RETURN_IF_ERROR(writer.Create(list));
            // Each list gets a fresh entry writer, even a list without entries. Lists of two
            // entries and none give: list, entry, entry, finalize, list, finalize, and then the
            // outer finalize.
            EntryWriter<Row> entryWriter(framework, instanceId, parentInstanceId);
            for (const auto& entry : entries)
                RDF_RETURN_IF_ERROR(entryWriter.Create(entry));
            RDF_RETURN_IF_ERROR(entryWriter.Finalize());
        }
        return writer.Finalize();
    }

private:
    struct Kept {
        typename Row::Entity list;
        std::vector<typename Row::Entry> entries;
    };

    // Stays empty if a hook took the lists, and `Write` then only finalizes its list writer.
    std::vector<Kept> m_lists;
};

template <class Row>
using ListCollectionCreator = Creator<Row, ListCollectionContent<Row>>;

} // namespace rdf

using CRdfLocResourceLibraryCatalog = rdf::Catalog<512, CRdfFwCatalog, 1>;

// `inline` gives all translation units the same object, so `Subcatalog` of it is the same type in
// each of them. `constinit` rejects an initializer that would have to run at startup, when other
// static objects might already need the catalog.
inline constinit const CRdfLocResourceLibraryCatalog s_resourceLibraryCatalog;

using CRdfLocLibrarySubcatalog = rdf::Subcatalog<s_resourceLibraryCatalog>;

// clang-format off
using CRdfLocTextResourceLibraryCatalog    = rdf::Catalog<513, CRdfLocLibrarySubcatalog, 1, CRdfLocTextResourceLibraryEntry>;
using CRdfLocGraphicResourceLibraryCatalog = rdf::Catalog<517, CRdfLocLibrarySubcatalog, 1, CRdfLocBinaryResourceLibraryEntry>;
using CRdfLocFontDescriptionLibrayCatalog  = rdf::Catalog<520, CRdfLocLibrarySubcatalog, 1, CRdfLocTextResourceLibraryEntry>;
using CRdfLocTextListCollectionCatalog     = rdf::ListCollection<514, CRdfLocTextList, CRdfLocTextListEntry>;
using CRdfLocGraphicListCollectionCatalog  = rdf::ListCollection<521, CRdfLocGraphicList, CRdfLocGraphicListEntry>;
// clang-format on

using CRdfLocTextListReader = rdf::EntryReader<CRdfLocTextListCollectionCatalog>;
using CRdfLocGraphicListReader = rdf::EntryReader<CRdfLocGraphicListCollectionCatalog>;

using CRdfLocTextResourceLibraryWriter = rdf::ListWriter<CRdfLocTextResourceLibraryCatalog>;
using CRdfLocGraphicResourceLibraryWriter = rdf::ListWriter<CRdfLocGraphicResourceLibraryCatalog>;
using CRdfLocFontDescriptionLibrayWriter = rdf::ListWriter<CRdfLocFontDescriptionLibrayCatalog>;
using CRdfLocTextListCollectionWriter = rdf::ListWriter<CRdfLocTextListCollectionCatalog>;
using CRdfLocTextListWriter = rdf::EntryWriter<CRdfLocTextListCollectionCatalog>;
using CRdfLocGraphicListCollectionWriter = rdf::ListWriter<CRdfLocGraphicListCollectionCatalog>;
using CRdfLocGraphicListWriter = rdf::EntryWriter<CRdfLocGraphicListCollectionCatalog>;

using CRdfLocResourceLibraryCatalogCreator = rdf::ContainerCreator<CRdfLocResourceLibraryCatalog>;
using CRdfLocTextResourceLibraryCatalogCreator = rdf::ListCreator<rdf::ListReader<CRdfLocTextResourceLibraryCatalog>>;
using CRdfLocGraphicResourceLibraryCatalogCreator =
    rdf::ListCreator<rdf::ListReader<CRdfLocGraphicResourceLibraryCatalog>>;
using CRdfLocFontDescriptionLibrayCatalogCreator =
    rdf::ListCreator<rdf::ListReader<CRdfLocFontDescriptionLibrayCatalog>>;
using CRdfLocTextListCollectionCatalogCreator = rdf::ListCollectionCreator<CRdfLocTextListCollectionCatalog>;
using CRdfLocGraphicListCollectionCatalogCreator = rdf::ListCollectionCreator<CRdfLocGraphicListCollectionCatalog>;
