#pragma once

#include "zandelbasics/catalog.h"
#include "zandelbasics/header.h"

#include <map>
#include <optional>
#include <vector>

/// Reads one stream from a persistence, or writes one to it. One thread at a time.
///
/// A failure lasts: every later call gives the same error, so a caller that drops one answer still
/// cannot finish with success. Two answers are not failures: `RDF_NO_SUCH_CATALOG` from
/// `InitializeStartup`, and `RDF_END_OF_STREAM` from `GetData`.
class OS_API(Zandelbasics) CRdfFwFrameworkForSingleSource {
public:
    /// The entities of the current catalog.
    static constexpr std::uint32_t kEntityLevel = 4;
    /// The entries under the entity that was read last.
    static constexpr std::uint32_t kEntryLevel = 5;
    /// What callers pass as a buffer size. The stream is in memory, so nothing comes of it.
    static constexpr std::uint32_t kBufferSize = 102400;

    /// Writes the number of a level's entities.
    class EntityCallback {
    public:
        virtual RdfFwError WriteEntityValue(RdfFwAbstractPersistence& persistence, std::uint32_t value) noexcept = 0;

    protected:
        ~EntityCallback() = default;
    };

    /// The persistence must outlive the framework.
    explicit CRdfFwFrameworkForSingleSource(RdfFwAbstractPersistence& persistence) noexcept : m_persistence(persistence)
    {
    }

    // Reading

    /// Makes a catalog the current one. The first call checks the header and the framing of every record.
    RdfFwError InitializeStartup(CRdfFwCatalogId catalogId, std::uint32_t instanceId, std::uint32_t bufferSize);
    RdfFwError InitializeStartup2(const CRdfFwQualifiedCatalogId& id, std::uint32_t bufferSize);
    RdfFwError GetGlobalHeader(CRdfFwHeader& header) noexcept;
    /// The catalogs of the stream, in the order of their records.
    std::span<const CRdfFwQualifiedCatalogId> GetCatalogEnumerator() const noexcept { return m_catalogIds; }
    RdfFwError GetCurrentCatalog(CRdfFwCatalog& catalog) noexcept;
    /// `versions` ends with a 0.
    RdfFwError CheckCatalogVersion2(CRdfFwCatalogId catalogId, const std::uint8_t* versions) noexcept;
    /// Reads the one item of the current catalog; `RDF_END_OF_STREAM` only when it has none.
    RdfFwError GetData(CRdfFwSerializableBase& data, CRdfFwCatalogId catalogId);
    /// Also true after a failure, so that `GetNext` reports it.
    bool HasNext(std::uint32_t level) const noexcept;
    RdfFwError GetNext(CRdfFwSerializableBase& entity, CRdfFwCatalogId catalogId, std::uint32_t level);
    /// The entities of the current catalog, entries among them, that its reader passed over or has yet to read.
    std::uint32_t CountPassedOver() const noexcept;

    // Writing

    RdfFwError InitializeRdfHeaderForWriting(const CRdfFwHeader& header);
    RdfFwError CreateCatalog(const CRdfFwCatalog& catalog) { return CreateCatalog2(catalog, 0); }
    RdfFwError CreateCatalog2(const CRdfFwCatalog& catalog, std::uint32_t parentInstanceId);
    /// Opens a level. Inside an open one, it takes the entries of the entity that was added last.
    /// A failure shows in the next call. Returns what `EndEntityLevel2` wants back.
    EntityCallback* BeginEntityLevel2(const CRdfFwQualifiedCatalogId& id, std::uint32_t reserved,
                                      EntityCallback* callback);
    RdfFwError EndEntityLevel2(EntityCallback* callback, const CRdfFwQualifiedCatalogId& id) noexcept;
    /// Adds to the open level; without one, writes the entity as a level of its own.
    RdfFwError AddData2(const CRdfFwSerializableBase& entity, const CRdfFwQualifiedCatalogId& id);
    RdfFwError AddData(const CRdfFwSerializableBase& entity, CRdfFwCatalogId catalogId, std::uint32_t instanceId)
    {
        return AddData2(entity, {catalogId, instanceId});
    }
    /// Adds no byte, but makes the stream readable as far as it goes.
    RdfFwError FinalizeCatalog(const CRdfFwCatalog& catalog) noexcept { return FinalizeCatalog2(catalog, 0); }
    RdfFwError FinalizeCatalog2(const CRdfFwCatalog& catalog, std::uint32_t parentInstanceId) noexcept;

private:
    using Bytes = RdfFwAbstractPersistence::Bytes;
    using Key = std::pair<CRdfFwCatalogId, std::uint32_t>;

    struct Catalog {
        CRdfFwCatalog description;
        std::vector<Bytes> levels; ///< when reading: the records of each level that has any
    };

    struct OpenLevel {
        Key key;
        const Catalog* catalog; ///< null when it was not created; then nothing is written
        std::uint32_t start;
        std::uint32_t count = 0;
        bool endsWithEntity = false;
    };

    /// Runs `step` unless the stream has failed, and makes its failure last.
    template <class Step>
    RdfFwError Guarded(Step step) noexcept(noexcept(step()))
    {
        if (m_error == RDF_OK)
            m_error = step();
        return m_error;
    }

    Catalog* Find(const Key& key) noexcept;
    RdfFwError Enter(const CRdfFwQualifiedCatalogId& id, const CRdfFwCatalog& description);

    RdfFwError Open();
    RdfFwError IndexCatalog(Bytes payload);
    RdfFwError IndexLevel(Bytes payload);
    RdfFwError CheckCurrent(CRdfFwCatalogId catalogId) const noexcept;
    Bytes TakeEntity() noexcept;

    RdfFwError BeginLevel(const Key& key);
    RdfFwError EndLevel(EntityCallback* callback, const Key& key) noexcept;
    RdfFwError AddEntity(const CRdfFwSerializableBase& entity, const Key& key);

    RdfFwAbstractPersistence& m_persistence;
    CRdfFwTextArena m_texts; ///< for the texts of the entities read
    RdfFwError m_error = RDF_OK;
    std::optional<CRdfFwHeader> m_header; ///< once it has been read or written
    std::map<Key, Catalog> m_catalogs;
    std::vector<CRdfFwQualifiedCatalogId> m_catalogIds;

    // What is yet to be read of the current catalog.
    const Catalog* m_current = nullptr;
    std::span<const Bytes> m_levels;
    Bytes m_entities;
    Bytes m_entries;
    std::uint32_t m_passedOver = 0; ///< entries of entities before the last one, which nobody asked for

    std::vector<OpenLevel> m_openLevels;
};
