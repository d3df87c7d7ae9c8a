#pragma once

#include "gfxvelisto/holders.h"
#include "support/errortexts.h"
#include "zandelbasics/creator.h"

#include <memory>
#include <optional>
#include <ranges>
#include <vector>

struct FileKind;

/// Reads or writes one whole blob at a time, for one thread at a time. A file kind says what
/// becomes of the entities that are read, and which are written.
class CRdfFwFileBase : protected RdfFwFrameworkCatalogCreator::DataHook {
public:
    /// The instance id under which the entries of a text or graphic list arrive.
    static constexpr std::uint32_t kListEntryInstance = 0xFFFF;

    /// Starts the framework, without which nothing is read or written.
    bool Init();
    void Clear() noexcept;

    /// What was delivered before a failure stays delivered.
    CfResult ReadRdf(CfBlob cfBlob);
    /// Takes only the origin and its version.
    CfResult ReadGlobalHeader(CfBlob cfBlob);
    /// Counts the bytes in one pass and writes them in a second. `blob` stays as it is after a
    /// failure, and when there is nothing to write.
    CfResult WriteRdf(CCfBlob& blob);
    /// Writes, and on success replaces the caller's blob: by null when there is nothing to write.
    CfResult ReplaceBlob(CfBlob* pBlob);

    /// Those of the header that was read last, unless they were set since.
    CRdfFwOrigin GetOrigin() const noexcept { return m_origin; }
    std::uint32_t GetOriginVersion() const noexcept { return m_originVersion; }
    void SetOrigin(CRdfFwOrigin origin, std::uint32_t originVersion) noexcept;

    // For `OnRegisterCatalogs`: catalogs are created in this order, and last for one pass.

    template <class Catalog>
    void RegisterCatalog(std::uint32_t instanceId = 0)
    {
        m_catalogs.emplace_back(std::make_unique<Catalog>())->SetInstanceID(instanceId);
    }

    // For `WriteData`. `Writer` names the catalog.

    template <class Writer, std::ranges::input_range Pointers>
    CfResult WriteDataPtrCollectionToRdf(const Pointers& entities, std::uint32_t instanceId = 0)
    {
        return WriteEntities<Writer>(THIS_OPERATION, instanceId, entities | std::views::transform([
                                                                 ](const auto& entity) -> auto& { return *entity; }));
    }

    template <class Writer, std::ranges::input_range Values>
    CfResult WriteDataCollectionToRdf(const Values& entities)
    {
        return WriteEntities<Writer>(THIS_OPERATION, 0, entities);
    }

    template <class Writer, class Entity>
    CfResult WriteDataCollectionToRdfDirect(const Entity& entity)
    {
        return WriteEntities<Writer>(THIS_OPERATION, 0, std::span(&entity, 1));
    }

    /// `lists` point to objects with `WriteEntry(CollectionWriter&)` and `GetEntries()`, which in
    /// turn point to objects with `WriteEntry(ListWriter&)`.
    template <class CollectionWriter, class ListWriter, std::ranges::input_range Lists>
    CfResult WriteDataCollectionWithSubEntries(const Lists& lists)
    {
        REQUIRE(nullptr != m_Framework, CF_R_INVALID_OBJECT_STATE);
        // The framework's failures last, so one that is dropped here fails the next `Finalize`.
        CollectionWriter writer(*m_Framework);
        for (const auto& list : lists) {
            if (Failed(list->WriteEntry(writer)))
                continue;
            ListWriter listWriter(*m_Framework);
            for (const auto& entry : list->GetEntries())
                Ignore(entry->WriteEntry(listWriter));
            if (const RdfFwError error = listWriter.Finalize(); error != RDF_OK)
                return Trace::FrameworkFailure(
                    "%1: Failed to finalize the sub entries writer for catalog %2. Framework error code: %3 => %4",
                    error, THIS_OPERATION, writer.GetTargetCatalog().GetCatalogID());
        }
        return CheckFinalize(THIS_OPERATION, writer, writer.Finalize());
    }

protected:
    /// Follows a text or graphic list up with its entries, which it passes to the file kind's own
    /// `OnDataItem`; a kind that holds lists calls it after that has taken the list.
    void OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity) override;
    void OnDeltaItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity) override;
    /// Around the entities of one read, however it ends, unless it ends in an exception.
    /// What the file reads: a blob that holds catalogs, but none of these, is of another kind and is refused.
    virtual const FileKind& Kind() const noexcept = 0;
    virtual void OnReadBegin() noexcept {}
    virtual void OnReadEnd() {}

    /// Once before the two passes of a write that has something to write: fails, writing nothing, when what the
    /// file kind holds cannot be written. What it finds here serves both passes.
    virtual CfResult BeginWrite() { return CF_SUCCESS; }
    /// Once at the end of each write, however it ends: also when `BeginWrite` fails, or was not called.
    virtual void EndWrite() noexcept {}

    // These are called in each of the two passes, and must come to the same bytes in both.
    virtual bool NeedToWrite() const = 0;
    virtual void OnRegisterCatalogs() = 0;
    virtual CfResult WriteData() = 0;

private:
    /// Ends a read or a pass, however that is left.
    class FrameworkScope;

    CfResult InternalReadRdf(const std::uint8_t* pBuffer, std::uint32_t bufferSize, bool headerOnly);
    CfResult StartReadingFromRDF(const std::uint8_t* pBuffer, std::uint32_t bufferSize);
    CfResult InitFrameworkForReading(const std::uint8_t* pBuffer, std::uint32_t bufferSize);
    CfResult ReadHeader(const Trace::Operation& operation);
    CfResult ReadCatalogs(const Trace::Operation& operation);
    CfResult CheckKind(const Trace::Operation& operation) const;
    template <class ListReader>
    void ReadListEntries();

    /// With a `size` of 0 the size pass, which stores the size; otherwise the data pass, which makes the blob.
    CfResult InternalWriteRdf(std::uint32_t& size, CCfBlob& blob);
    CfResult StartWritingToRDF(std::uint32_t size);
    CfResult SetHeader();
    CfResult CreateCatalogs();
    CfResult FinalizeCatalogs();
    void ReleaseFramework() noexcept;

    template <class Writer>
    CfResult WriteEntities(const Trace::Operation& operation, std::uint32_t instanceId, const auto& entities)
    {
        REQUIRE_FOR(operation, nullptr != m_Framework, CF_R_INVALID_OBJECT_STATE);
        Writer writer(*m_Framework, instanceId);
        for (const auto& entity : entities)
            RETURN_IF_FAILED(Trace::CheckCreate(operation, writer.Create(entity)));
        return CheckFinalize(operation, writer, writer.Finalize());
    }

    static CfResult CheckFinalize(const Trace::Operation& operation, const RdfFwAbstractWriterBase& writer,
                                  RdfFwError error) noexcept;

    bool m_initialized = false;
    CRdfFwOrigin m_origin = 6;
    std::uint32_t m_originVersion = 9;

    // These exist only during one read or one pass.
    CCfBlob m_writeBuffer;
    std::optional<CRdfFwMemory> m_memory;
    std::optional<CRdfFwSizeCalculationPersistence> m_sizeCalculation;
    std::unique_ptr<CRdfFwFrameworkForSingleSource> m_Framework;
    std::vector<std::unique_ptr<CRdfFwCatalog>> m_catalogs;
};

/// The entity that a hook was given, when it is a `Catalog`'s and came from that catalog; else null.
template <class Catalog, class Entity = typename Catalog::Entity>
Entity* EntityOf(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity) noexcept
{
    return id.CatalogId == Catalog::kId ? dynamic_cast<Entity*>(&entity) : nullptr;
}
