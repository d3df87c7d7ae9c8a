/*
 * Indexes a whole stream once, then hands out its entities one at a time from spans over the
 * stream's own bytes. The first InitializeStartup runs Open, which checks the header and the
 * framing of the records and files the bytes of each level that has entities under its catalog.
 * Later steps rely on that check when they walk the spans with TakePayload. GetNext and GetData
 * move a cursor made of m_levels, m_entities and m_entries, and ReadEntity lets the entity decode
 * its own payload. An error met inside Guarded stays in m_error and stops the steps after it.
 */
#include "zandelbasics/fields.h"
#include "zandelbasics/framework.h"
#include "zandelbasics/records.h"

#include <algorithm>

namespace {

using Bytes = RdfFwAbstractPersistence::Bytes;

struct Record {
    std::uint8_t kind = 0;
    Bytes payload;
};

/// Takes the record at the front of `bytes`; nothing when it overruns them.
std::optional<Record> TakeRecord(Bytes& bytes) noexcept
{
    // Reads through a cursor of its own, so `bytes` moves on only when the whole record fits. A
    // record with a payload of 13 bytes takes 18: one for the kind, four for the length, then the
    // payload.
    CRdfFwMemory memory(bytes);
    Record record;
    std::uint32_t length = 0;
    if (memory.Read(record.kind) != RDF_OK || memory.Read(length) != RDF_OK ||
        memory.ReadData(length, record.payload) != RDF_OK)
        return std::nullopt;
    bytes = memory.Remaining();
    return record;
}

/// For records whose framing has been checked.
Bytes TakePayload(Bytes& bytes) noexcept
{
    // A failed take would leave `bytes` where it was, and a loop that runs until they are empty
    // would not end. That is why the framing must have been checked.
    return TakeRecord(bytes).value_or(Record()).payload;
}

/// The entities in records whose framing has been checked, those in their levels of entries too.
std::uint32_t CountEntities(Bytes rest) noexcept
{
    std::uint32_t count = 0;
    while (!rest.empty()) {
        const bool isLevel = rest.front() == records::kLevel;
        const Bytes payload = TakePayload(rest);
        // A level adds what it holds and not itself: two entities, the first with a level of three
        // entries, give 5.
        count += isLevel ? CountEntities(payload.subspan(records::LevelHead::kSize)) : 1;
    }
    return count;
}

/// Checks the framing of a level, and of the levels of entries in it. Those have an `outer` one.
bool ReadLevel(Bytes payload, records::LevelHead& head, const records::LevelHead* outer)
{
    CRdfFwMemory memory(payload);
    if (rdf::ReadFields(memory, 0, head) != RDF_OK)
        return false;
    // A level of entries must repeat the ids of the level around it.
    if (outer != nullptr && (head.catalogId != outer->catalogId || head.instanceId != outer->instanceId))
        return false;

    std::uint32_t count = 0;
    bool afterEntity = false;
    for (Bytes rest = memory.Remaining(); !rest.empty();) {
        const std::optional<Record> record = TakeRecord(rest);
        if (!record)
            return false;
        // A level in here must directly follow an entity, and cannot hold a further level. Entity,
        // level, entity passes; a level at the front, or two in a row, does not. TakeEntity
        // depends on this order.
        records::LevelHead inner;
        if (record->kind == records::kEntity)
            ++count;
        else if (record->kind != records::kLevel || outer != nullptr || !afterEntity ||
                 !ReadLevel(record->payload, inner, &head))
            return false;
        afterEntity = record->kind == records::kEntity;
    }
    // Entries count towards their own head: two entities, one of them with three entries, need a 2
    // here and a 3 in the inner head.
    return count == head.count;
}

RdfFwError ReadHeader(RdfFwAbstractPersistence& persistence, CRdfFwHeader& header)
{
    const Bytes stream = persistence.Remaining();
    // A stream of fewer than four bytes is compared as far as it goes, so a file type that is cut
    // short is left to the field reading below.
    const Bytes fileType = stream.first(std::min(stream.size(), kRdfFileType.size()));
    if (!std::equal(fileType.begin(), fileType.end(), kRdfFileType.begin()))
        return RDF_NOT_AN_RDF_FILE;
    RDF_RETURN_IF_ERROR(rdf::ReadFields(persistence, 0, header));
    if (header.GlobalVersion > records::kNewestGlobalVersion)
        return RDF_INVALID_GLOBAL_VERSION;

    // The length includes the header, so a stream without records states 22. Missing bytes are
    // told apart from surplus ones by the error.
    std::uint32_t length = 0;
    RDF_RETURN_IF_ERROR(persistence.Read(length));
    if (stream.size() != length)
        return stream.size() < length ? RDF_END_OF_STREAM : RDF_MALFORMED;
    return RDF_OK;
}

/// An entity must use its record up exactly.
RdfFwError ReadEntity(Bytes payload, CRdfFwSerializableBase& entity, const CRdfFwCatalog& catalog,
                      CRdfFwTextArena& texts)
{
    CRdfFwMemory memory(payload, &texts);
    const RdfFwError error = entity.Read(memory, catalog);
    // The memory ends with the record, so running out of it means a malformed entity and not the
    // end of the stream. Passed on as it is, RDF_END_OF_STREAM from GetData would look like a
    // catalog without an item.
    const bool misfits = error == RDF_END_OF_STREAM || (error == RDF_OK && !memory.Remaining().empty());
    return misfits ? RDF_MALFORMED : error;
}

} // namespace

CRdfFwFrameworkForSingleSource::Catalog* CRdfFwFrameworkForSingleSource::Find(const Key& key) noexcept
{
    const auto found = m_catalogs.find(key);
    return found != m_catalogs.end() ? &found->second : nullptr;
}

RdfFwError CRdfFwFrameworkForSingleSource::Enter(const CRdfFwQualifiedCatalogId& id, const CRdfFwCatalog& description)
{
    // The parent is not part of the key, so the same catalog and instance under another parent is
    // a duplicate too. Map nodes stay in place when others are added, which keeps the pointers in
    // m_current and OpenLevel valid.
    if (!m_catalogs.try_emplace({id.CatalogId, id.InstanceId}, Catalog{description, {}}).second)
        return RDF_MALFORMED;
    m_catalogIds.push_back(id);
    return RDF_OK;
}

RdfFwError CRdfFwFrameworkForSingleSource::Open()
{
    RDF_RETURN_IF_ERROR(ReadHeader(m_persistence, m_header.emplace()));
    for (Bytes rest = m_persistence.Remaining(); !rest.empty();) {
        const std::optional<Record> record = TakeRecord(rest);
        if (!record || (record->kind != records::kCatalog && record->kind != records::kLevel))
            return RDF_MALFORMED;
        RDF_RETURN_IF_ERROR(record->kind == records::kCatalog ? IndexCatalog(record->payload)
                                                              : IndexLevel(record->payload));
    }
    return RDF_OK;
}

RdfFwError CRdfFwFrameworkForSingleSource::IndexCatalog(Bytes payload)
{
    CRdfFwMemory memory(payload);
    records::CatalogPayload record;
    if (rdf::ReadFields(memory, 0, record) != RDF_OK || !memory.Remaining().empty())
        return RDF_MALFORMED;

    CRdfFwCatalog description(record.id.CatalogId, record.version, record.flags);
    description.SetInstanceID(record.id.InstanceId);
    description.SetMetaInformation(record.metaInformation);
    return Enter(record.id, description);
}

RdfFwError CRdfFwFrameworkForSingleSource::IndexLevel(Bytes payload)
{
    records::LevelHead head;
    // The catalog's own record must come earlier in the stream, or Find has nothing to give.
    Catalog* catalog = ReadLevel(payload, head, nullptr) ? Find({head.catalogId, head.instanceId}) : nullptr;
    if (catalog == nullptr)
        return RDF_MALFORMED;
    // Empty levels are checked but not kept, so a level in m_levels has at least one entity.
    // HasNext and TakeEntity count on it.
    if (head.count != 0)
        catalog->levels.push_back(payload.subspan(records::LevelHead::kSize));
    return RDF_OK;
}

RdfFwError CRdfFwFrameworkForSingleSource::InitializeStartup(CRdfFwCatalogId catalogId, std::uint32_t instanceId,
                                                             std::uint32_t /*bufferSize*/)
{
    RDF_RETURN_IF_ERROR(Guarded([this] { return m_header ? RDF_OK : Open(); }));
    // This lookup is outside Guarded, so a missing catalog leaves no lasting error and the caller
    // can try another. Choosing the same catalog again starts it from its first entity.
    m_current = Find({catalogId, instanceId});
    m_levels = m_current != nullptr ? m_current->levels : std::span<const Bytes>();
    m_entities = {};
    m_entries = {};
    m_passedOver = 0;
    return m_current != nullptr ? RDF_OK : RDF_NO_SUCH_CATALOG;
}

RdfFwError CRdfFwFrameworkForSingleSource::InitializeStartup2(const CRdfFwQualifiedCatalogId& id,
                                                              std::uint32_t bufferSize)
{
    return InitializeStartup(id.CatalogId, id.InstanceId, bufferSize);
}

RdfFwError CRdfFwFrameworkForSingleSource::GetGlobalHeader(CRdfFwHeader& header) noexcept
{
    return Guarded([&]() noexcept {
        if (!m_header)
            return RDF_NOT_OPEN;
        header = *m_header;
        return RDF_OK;
    });
}

RdfFwError CRdfFwFrameworkForSingleSource::GetCurrentCatalog(CRdfFwCatalog& catalog) noexcept
{
    return Guarded([&]() noexcept {
        if (m_current == nullptr)
            return RDF_NOT_OPEN;
        catalog = m_current->description;
        return RDF_OK;
    });
}

RdfFwError CRdfFwFrameworkForSingleSource::CheckCurrent(CRdfFwCatalogId catalogId) const noexcept
{
    if (m_current == nullptr)
        return RDF_NOT_OPEN;
    return m_current->description.GetCatalogID() == catalogId ? RDF_OK : RDF_WRONG_TYPE;
}

RdfFwError CRdfFwFrameworkForSingleSource::CheckCatalogVersion2(CRdfFwCatalogId catalogId,
                                                                const std::uint8_t* versions) noexcept
{
    return Guarded([&]() noexcept {
        RDF_RETURN_IF_ERROR(CheckCurrent(catalogId));
        for (; *versions != 0; ++versions) {
            if (*versions == m_current->description.GetVersion())
                return RDF_OK;
        }
        return RDF_INVALID_CATALOG_VERSION;
    });
}

RdfFwError CRdfFwFrameworkForSingleSource::GetData(CRdfFwSerializableBase& data, CRdfFwCatalogId catalogId)
{
    RDF_RETURN_IF_ERROR(Guarded([&] { return CheckCurrent(catalogId); }));
    // Asked outside Guarded, so that a missing item does not become a lasting error. An earlier
    // failure has already been returned above; HasNext would answer true for it.
    if (!HasNext(kEntityLevel))
        return RDF_END_OF_STREAM;
    RDF_RETURN_IF_ERROR(GetNext(data, catalogId, kEntityLevel));
    // Nobody would ask for a second item, and it would be lost.
    return Guarded([this] { return HasNext(kEntityLevel) ? RDF_MALFORMED : RDF_OK; });
}

bool CRdfFwFrameworkForSingleSource::HasNext(std::uint32_t level) const noexcept
{
    if (m_error != RDF_OK)
        return true;
    // A level number other than kEntryLevel is taken for the entity level. Entities may remain in
    // the level already begun or in those after it.
    return level == kEntryLevel ? !m_entries.empty() : !m_entities.empty() || !m_levels.empty();
}

// Needs HasNext(kEntityLevel) to hold, since it takes the front of m_levels unasked. With the
// records A, level (x, y), B, the first call returns A, puts x and y in m_entries and leaves B. If
// neither x nor y is read, the next call adds 2 to m_passedOver.
CRdfFwFrameworkForSingleSource::Bytes CRdfFwFrameworkForSingleSource::TakeEntity() noexcept
{
    if (m_entities.empty()) {
        m_entities = m_levels.front();
        m_levels = m_levels.subspan(1);
    }
    if (!m_entries.empty()) [[unlikely]]
        m_passedOver += CountEntities(m_entries);
    const Bytes entity = TakePayload(m_entities);
    // Takes the level of entries along with its entity, so that m_entities is again empty or
    // starts with an entity.
    const bool hasEntries = !m_entities.empty() && m_entities.front() == records::kLevel;
    m_entries = hasEntries ? TakePayload(m_entities).subspan(records::LevelHead::kSize) : Bytes();
    return entity;
}

RdfFwError CRdfFwFrameworkForSingleSource::GetNext(CRdfFwSerializableBase& entity, CRdfFwCatalogId catalogId,
                                                   std::uint32_t level)
{
    return Guarded([&] {
        RDF_RETURN_IF_ERROR(CheckCurrent(catalogId));
        if (!HasNext(level))
            return RDF_INVALID_ARGUMENT;
        return ReadEntity(level == kEntryLevel ? TakePayload(m_entries) : TakeEntity(), entity, m_current->description,
                          m_texts);
    });
}

std::uint32_t CRdfFwFrameworkForSingleSource::CountPassedOver() const noexcept
{
    // For A, level (x, y), B with just A read, this gives 0 + 2 + 1 = 3, and the levels not yet
    // begun add theirs.
    std::uint32_t count = m_passedOver + CountEntities(m_entries) + CountEntities(m_entities);
    for (const Bytes level : m_levels)
        count += CountEntities(level);
    return count;
}
