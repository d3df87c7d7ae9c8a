#pragma once

#include "zandelbasics/readerwriter.h"

#include <memory>

/// Reads the content of one kind of catalog into entities, and can write it back.
///
/// A prototype of each kind stands in the process-wide registry, which any thread may ask for a
/// fresh creator. That creator belongs to the one read that uses it.
class OS_API(Zandelbasics) RdfFwFrameworkCatalogCreator {
public:
    /// Receives what a creator reads. It cannot stop the read.
    class DataHook {
    public:
        virtual ~DataHook() = default;

        /// The entity is the hook's to move from, and is gone after the call.
        virtual void OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity) = 0;
        virtual void OnDeltaItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity) = 0;
    };

    /// Null when no prototype has the id.
    static std::unique_ptr<RdfFwFrameworkCatalogCreator> CreateInstanceForCatalog(CRdfFwCatalogId catalogId);

    RdfFwFrameworkCatalogCreator(const RdfFwFrameworkCatalogCreator&) = delete;
    RdfFwFrameworkCatalogCreator& operator=(const RdfFwFrameworkCatalogCreator&) = delete;
    virtual ~RdfFwFrameworkCatalogCreator();

    virtual std::unique_ptr<RdfFwFrameworkCatalogCreator> CreateInstance() const = 0;
    /// Passes each entity of the catalog `id` to `hook`. Without a hook, keeps them for writing back.
    virtual RdfFwError Read2(CRdfFwFrameworkForSingleSource& framework, const CRdfFwQualifiedCatalogId& id,
                             DataHook* hook) = 0;
    RdfFwError Read(CRdfFwFrameworkForSingleSource& framework, const CRdfFwQualifiedCatalogId& id)
    {
        return Read2(framework, id, nullptr);
    }

    // Writing back, in this order, and always at the newest version.
    virtual RdfFwError PrepareRdf(CRdfFwFrameworkForSingleSource& framework) = 0;
    virtual RdfFwError WriteRdf(CRdfFwFrameworkForSingleSource& framework) = 0;
    virtual RdfFwError FinalizeRdf(CRdfFwFrameworkForSingleSource& framework) = 0;

protected:
    struct Exemplar_t {};
    static constexpr Exemplar_t exemplar{};

    RdfFwFrameworkCatalogCreator() noexcept = default;
    /// A prototype, which is in the registry for as long as it lives. The registry cannot ask an
    /// object under construction for its id, so it is told.
    RdfFwFrameworkCatalogCreator(Exemplar_t, CRdfFwCatalogId catalogId) noexcept;

    virtual CRdfFwCatalogId GetCatalogId() const noexcept = 0;

    /// Carries over what a catalog says of the sub-catalogs that stand outside its stream.
    static void CopyExternalSubcatalogs(const CRdfFwCatalog& source, CRdfFwCatalog& destination) noexcept;

private:
    // The registry is a list through its prototypes, so that entering it cannot fail.
    std::optional<CRdfFwCatalogId> m_registeredId;
    RdfFwFrameworkCatalogCreator* m_nextPrototype = nullptr;
};
