#pragma once

#include "zandelbasics/serializable.h"
#include "zandelbasics/text.h"

using CRdfFwCatalogId = std::uint32_t;
using CRdfFwCatalogFlags = std::uint8_t;

/// The first two fields name a catalog in a stream; the parent's are carried and never checked.
struct CRdfFwQualifiedCatalogId {
    CRdfFwCatalogId CatalogId = 0;
    std::uint32_t InstanceId = 0;
    CRdfFwCatalogId ParentCatalogId = 0;
    std::uint32_t ParentInstanceId = 0;

    friend bool operator==(const CRdfFwQualifiedCatalogId&, const CRdfFwQualifiedCatalogId&) = default;
};

/// The description of a catalog: what its record in a stream holds.
class OS_API(Zandelbasics) CRdfFwCatalog : public RdfFwAbstractCatalog {
public:
    static constexpr CRdfFwCatalogFlags kLeaf = 0x01;
    static constexpr CRdfFwCatalogFlags kExternalSubcatalogs = 0x02;

    constexpr explicit CRdfFwCatalog(CRdfFwCatalogId catalogId = 0, std::uint8_t version = 1,
                                     CRdfFwCatalogFlags flags = 0) noexcept
        : m_catalogId(catalogId), m_version(version), m_flags(flags)
    {
    }
    CRdfFwCatalog(const CRdfFwCatalog&) = default;
    CRdfFwCatalog& operator=(const CRdfFwCatalog&) = default;
    virtual ~CRdfFwCatalog() = default;

    CRdfFwCatalogId GetCatalogID() const noexcept { return m_catalogId; }
    std::uint32_t GetInstanceID() const noexcept { return m_instanceId; }
    void SetInstanceID(std::uint32_t instanceId) noexcept { m_instanceId = instanceId; }
    std::uint8_t GetVersion() const noexcept final { return m_version; }
    CRdfFwCatalogFlags GetFlags() const noexcept { return m_flags; }
    void SetFlags(CRdfFwCatalogFlags flags) noexcept { m_flags = flags; }
    const CRdfFwBlob& GetMetaInformation() const noexcept { return m_metaInformation; }
    void SetMetaInformation(CRdfFwBlob metaInformation) noexcept { m_metaInformation = std::move(metaInformation); }

    /// Tells only the parent's kind; without a parent, a catalog whose id is 0.
    virtual const CRdfFwCatalog& GetParentCatalog() const noexcept;

    CRdfFwQualifiedCatalogId GetQualifiedId(std::uint32_t parentInstanceId) const noexcept
    {
        return {m_catalogId, m_instanceId, GetParentCatalog().GetCatalogID(), parentInstanceId};
    }

private:
    CRdfFwCatalogId m_catalogId;
    std::uint32_t m_instanceId = 0;
    std::uint8_t m_version;
    CRdfFwCatalogFlags m_flags;
    CRdfFwBlob m_metaInformation;
};

class CRdfFwCatalogLeaf : public CRdfFwCatalog {
public:
    constexpr CRdfFwCatalogLeaf(CRdfFwCatalogId catalogId, std::uint8_t version) noexcept
        : CRdfFwCatalog(catalogId, version, kLeaf)
    {
    }
};
