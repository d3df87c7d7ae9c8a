/*
 * Writes a stream record by record and fills in lengths and counts once they are known. The header
 * must come first, and a catalog must be created before entities can be added to it. m_openLevels
 * holds at most two levels: one of entities, and one for the entries of its last entity. EndLevel
 * closes the innermost one by going back to write its count and length. FinalizeCatalog2 does the
 * same for the length of the stream, which reading compares with the real size.
 */
#include "zandelbasics/fields.h"
#include "zandelbasics/framework.h"
#include "zandelbasics/records.h"

namespace {

RdfFwError BeginRecord(RdfFwAbstractPersistence& persistence, records::Kind kind) noexcept
{
    RDF_RETURN_IF_ERROR(persistence.Write<std::uint8_t>(kind));
    // Holds the place of the payload length until EndRecord knows it.
    return persistence.Write<std::uint32_t>(0);
}

RdfFwError EndRecord(RdfFwAbstractPersistence& persistence, std::uint32_t start) noexcept
{
    // The position must be at the end of the record here. One that starts at 22 and ends at 40
    // gets the length 40 - 22 - 5 = 13, written at 23.
    return persistence.Patch(start + records::kLengthOffset, persistence.GetPos() - start - records::kPayloadOffset);
}

template <class WritePayload>
RdfFwError WriteRecord(RdfFwAbstractPersistence& persistence, records::Kind kind, WritePayload writePayload)
{
    const std::uint32_t start = persistence.GetPos();
    RDF_RETURN_IF_ERROR(BeginRecord(persistence, kind));
    RDF_RETURN_IF_ERROR(writePayload());
    return EndRecord(persistence, start);
}

} // namespace

RdfFwError CRdfFwFrameworkForSingleSource::InitializeRdfHeaderForWriting(const CRdfFwHeader& header)
{
    return Guarded([&] {
        if (m_header)
            return RDF_ALREADY_INITIALIZED;
        m_header = header;
        RDF_RETURN_IF_ERROR(rdf::WriteFields(m_persistence, 0, header));
        // The header alone is already a complete stream of 22 bytes, so this length is right until
        // a record follows.
        return m_persistence.Write(records::kHeaderSize);
    });
}

RdfFwError CRdfFwFrameworkForSingleSource::CreateCatalog2(const CRdfFwCatalog& catalog, std::uint32_t parentInstanceId)
{
    return Guarded([&] {
        if (!m_header)
            return RDF_NOT_OPEN;
        // Levels hold entities and levels of entries; ReadLevel refuses a catalog record among
        // them.
        if (!m_openLevels.empty())
            return RDF_MALFORMED;
        const records::CatalogPayload payload{catalog.GetQualifiedId(parentInstanceId), catalog.GetVersion(),
                                              catalog.GetFlags(), catalog.GetMetaInformation()};
        // Comes before the writing, so that a duplicate is refused before it adds a byte.
        RDF_RETURN_IF_ERROR(Enter(payload.id, catalog));
        return WriteRecord(m_persistence, records::kCatalog,
                           [&] { return rdf::WriteFields(m_persistence, 0, payload); });
    });
}

RdfFwError CRdfFwFrameworkForSingleSource::BeginLevel(const Key& key)
{
    if (!m_openLevels.empty()) {
        // A level of entries needs the key of the level around it and an entity added just before.
        // Clearing the flag refuses a second level of entries for the same entity.
        OpenLevel& outer = m_openLevels.back();
        if (m_openLevels.size() > 1 || outer.key != key || !std::exchange(outer.endsWithEntity, false))
            return RDF_MALFORMED;
    }
    // A level of an unknown catalog is opened too, so that its EndLevel finds a match. If it stays
    // empty, both calls succeed and write nothing.
    m_openLevels.push_back({key, Find(key), m_persistence.GetPos()});
    if (m_openLevels.back().catalog == nullptr)
        return RDF_OK;
    RDF_RETURN_IF_ERROR(BeginRecord(m_persistence, records::kLevel));
    return rdf::WriteFields(m_persistence, 0, records::LevelHead{key.first, key.second});
}

RdfFwError CRdfFwFrameworkForSingleSource::EndLevel(EntityCallback* callback, const Key& key) noexcept
{
    if (m_openLevels.empty() || m_openLevels.back().key != key)
        return RDF_MALFORMED;
    const OpenLevel level = m_openLevels.back();
    m_openLevels.pop_back();
    if (level.catalog == nullptr)
        return RDF_OK;

    const std::uint32_t end = m_persistence.GetPos();
    // The count stands 13 bytes after the start of the level: 5 for kind and length, 8 for the two
    // ids. Afterwards the position must return to `end`, because EndRecord works out the length
    // from it.
    RDF_RETURN_IF_ERROR(m_persistence.SetPos(level.start + records::kPayloadOffset + records::LevelHead::kCountOffset));
    RDF_RETURN_IF_ERROR(callback != nullptr ? callback->WriteEntityValue(m_persistence, level.count)
                                            : m_persistence.Write(level.count));
    RDF_RETURN_IF_ERROR(m_persistence.SetPos(end));
    return EndRecord(m_persistence, level.start);
}

RdfFwError CRdfFwFrameworkForSingleSource::AddEntity(const CRdfFwSerializableBase& entity, const Key& key)
{
    OpenLevel& level = m_openLevels.back();
    if (level.key != key)
        return RDF_MALFORMED;
    if (level.catalog == nullptr)
        return RDF_NO_SUCH_CATALOG;
    // Counts in the innermost level alone: entries do not raise the count of the level around
    // them, which is what ReadLevel expects.
    ++level.count;
    level.endsWithEntity = true;
    return WriteRecord(m_persistence, records::kEntity,
                       [&] { return entity.Write(m_persistence, &level.catalog->description); });
}

CRdfFwFrameworkForSingleSource::EntityCallback*
CRdfFwFrameworkForSingleSource::BeginEntityLevel2(const CRdfFwQualifiedCatalogId& id, std::uint32_t /*reserved*/,
                                                  EntityCallback* callback)
{
    Guarded([&] { return BeginLevel({id.CatalogId, id.InstanceId}); });
    return callback;
}

RdfFwError CRdfFwFrameworkForSingleSource::EndEntityLevel2(EntityCallback* callback,
                                                           const CRdfFwQualifiedCatalogId& id) noexcept
{
    return Guarded([&]() noexcept { return EndLevel(callback, {id.CatalogId, id.InstanceId}); });
}

RdfFwError CRdfFwFrameworkForSingleSource::AddData2(const CRdfFwSerializableBase& entity,
                                                    const CRdfFwQualifiedCatalogId& id)
{
    return Guarded([&] {
        const Key key{id.CatalogId, id.InstanceId};
        if (!m_openLevels.empty())
            return AddEntity(entity, key);
        // An entity of 10 bytes becomes a level with a payload of 12 + 5 + 10 = 27 bytes, 32 with
        // its own kind and length. If AddEntity fails, the level stays open, but the lasting error
        // keeps later steps from running.
        RDF_RETURN_IF_ERROR(BeginLevel(key));
        RDF_RETURN_IF_ERROR(AddEntity(entity, key));
        return EndLevel(nullptr, key);
    });
}

RdfFwError CRdfFwFrameworkForSingleSource::FinalizeCatalog2(const CRdfFwCatalog& catalog,
                                                            std::uint32_t /*parentInstanceId*/) noexcept
{
    return Guarded([&]() noexcept {
        if (Find({catalog.GetCatalogID(), catalog.GetInstanceID()}) == nullptr)
            return RDF_NO_SUCH_CATALOG;
        // An open level still has placeholders for its count and length, so the stream could not
        // be read back.
        if (!m_openLevels.empty())
            return RDF_MALFORMED;
        // May be repeated as more catalogs are written; each call replaces the length from the one
        // before.
        return m_persistence.Patch(records::kStreamLengthOffset, m_persistence.GetPos());
    });
}
