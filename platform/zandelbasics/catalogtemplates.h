#pragma once

// A catalog is one row, a `Catalog<...>`. Its reader, writer and creator are these templates over that row.

#include "zandelbasics/creator.h"

#include <array>
#include <numeric>

namespace rdf {

using Framework = CRdfFwFrameworkForSingleSource;

/// A catalog that is written at `Version`, is read at every version from 1 up to that, and holds `Content`.
template <CRdfFwCatalogId Id, class Base, std::uint8_t Version, class Content = void>
struct Catalog : Base {
    using Entity = Content;

    static constexpr CRdfFwCatalogId kId = Id;
    /// With a 0 at its end.
    static constexpr auto kAcceptedVersions = [] {
        std::array<std::uint8_t, Version + 1> versions{};
        std::iota(versions.begin(), versions.end() - 1, std::uint8_t{1});
        return versions;
    }();

    constexpr Catalog() noexcept : Base(Id, Version) {}
};

/// The base of the leaves under `Parent`.
template <const auto& Parent>
struct Subcatalog : CRdfFwCatalogLeaf {
    using CRdfFwCatalogLeaf::CRdfFwCatalogLeaf;

    const CRdfFwCatalog& GetParentCatalog() const noexcept override { return Parent; }
};

// Readers

/// For a catalog of one item, whose version the creator checks.
template <class Row>
class DataReader : public RdfFwAbstractReaderBase {
public:
    using CatalogRow = Row;

    CRdfFwCatalogId GetCatalogId() const noexcept final { return Row::kId; }
};

template <class Row, class Entity = typename Row::Entity, std::uint32_t Level = Framework::kEntityLevel>
class ListReader : public DataReader<Row> {
public:
    explicit ListReader(Framework& framework) noexcept : m_framework(framework) {}

    RdfFwError CheckVersion() noexcept final
    {
        return m_framework.CheckCatalogVersion2(Row::kId, Row::kAcceptedVersions.data());
    }

    /// Passes each entity to `take`, until one cannot be read. The version of an empty list is not checked.
    template <class Take>
    RdfFwError ReadAll(Take take)
    {
        while (m_framework.HasNext(Level)) {
            Entity entity;
            RDF_RETURN_IF_ERROR(CheckVersion());
            RDF_RETURN_IF_ERROR(m_framework.GetNext(entity, Row::kId, Level));
            take(entity);
        }
        return RDF_OK;
    }

private:
    Framework& m_framework;
};

// Writers: `Create` for each entity, then `Finalize`.

template <class Row>
class Writer : public RdfFwAbstractWriterBase {
public:
    using CatalogRow = Row;

    explicit Writer(Framework& framework, std::uint32_t instanceId = 0, std::uint32_t parentInstanceId = 0) noexcept
        : m_framework(framework)
    {
        m_targetCatalog.SetInstanceID(instanceId);
        m_id = m_targetCatalog.GetQualifiedId(parentInstanceId);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    const CRdfFwCatalog& GetTargetCatalog() const noexcept final { return m_targetCatalog; }

protected:
    Framework& m_framework;
    CRdfFwQualifiedCatalogId m_id;

private:
    Row m_targetCatalog;
};

/// Takes exactly one item.
template <class Row>
class DataWriter final : public Writer<Row> {
public:
    using Writer<Row>::Writer;

    RdfFwError Create(const typename Row::Entity& data)
    {
        return std::exchange(m_written, true) ? RDF_MALFORMED : this->m_framework.AddData2(data, this->m_id);
    }

    RdfFwError Finalize() const noexcept { return m_written ? RDF_OK : RDF_MALFORMED; }

private:
    bool m_written = false;
};

/// Frames its entities in one level, which it closes at the latest when it is destroyed.
template <class Row, class Entity = typename Row::Entity>
class ListWriter final : public Writer<Row>, public Framework::EntityCallback {
public:
    using Writer<Row>::Writer;

    ~ListWriter() override
    {
        if (m_levelCallback != nullptr)
            CloseLevel();
    }

    RdfFwError Create(const Entity& entity)
    {
        OpenLevel();
        return this->m_framework.AddData2(entity, this->m_id);
    }

    /// An empty list is written too, as an empty level.
    RdfFwError Finalize()
    {
        OpenLevel();
        return CloseLevel();
    }

    RdfFwError WriteEntityValue(RdfFwAbstractPersistence& persistence, std::uint32_t value) noexcept override
    {
        return persistence.Write(value);
    }

private:
    void OpenLevel()
    {
        if (m_levelCallback == nullptr)
            m_levelCallback = this->m_framework.BeginEntityLevel2(this->m_id, 0, this);
    }

    RdfFwError CloseLevel() noexcept
    {
        return this->m_framework.EndEntityLevel2(std::exchange(m_levelCallback, nullptr), this->m_id);
    }

    EntityCallback* m_levelCallback = nullptr; ///< while a level is open
};

// Creators. A `Content` reads a catalog's entities and writes back those that it kept.

using DataHook = RdfFwFrameworkCatalogCreator::DataHook;

template <class Row, class Content>
class Creator : public RdfFwFrameworkCatalogCreator {
public:
    Creator() = default;

    std::unique_ptr<RdfFwFrameworkCatalogCreator> CreateInstance() const final { return std::make_unique<Creator>(); }

    RdfFwError Read2(Framework& framework, const CRdfFwQualifiedCatalogId& id, DataHook* hook) final
    {
        CRdfFwCatalog found;
        RDF_RETURN_IF_ERROR(framework.InitializeStartup2(id, Framework::kBufferSize));
        RDF_RETURN_IF_ERROR(framework.GetCurrentCatalog(found));
        if ((found.GetFlags() & CRdfFwCatalog::kExternalSubcatalogs) != 0) {
            m_catalog.SetFlags(m_catalog.GetFlags() | CRdfFwCatalog::kExternalSubcatalogs);
            CopyExternalSubcatalogs(found, m_catalog);
        }
        RDF_RETURN_IF_ERROR(m_content.Read(framework, id, hook));
        m_instanceId = id.InstanceId;
        m_parentInstanceId = id.ParentInstanceId;
        return RDF_OK;
    }

    RdfFwError PrepareRdf(Framework& framework) final
    {
        m_catalog.SetInstanceID(m_instanceId);
        return framework.CreateCatalog2(m_catalog, m_parentInstanceId);
    }

    RdfFwError WriteRdf(Framework& framework) final
    {
        return m_content.Write(framework, m_instanceId, m_parentInstanceId);
    }

    RdfFwError FinalizeRdf(Framework& framework) final
    {
        return framework.FinalizeCatalog2(m_catalog, m_parentInstanceId);
    }

protected:
    explicit Creator(Exemplar_t tag) : RdfFwFrameworkCatalogCreator(tag, Row::kId) {}

    CRdfFwCatalogId GetCatalogId() const noexcept final { return Row::kId; }

private:
    Row m_catalog;
    std::uint32_t m_instanceId = 0;
    std::uint32_t m_parentInstanceId = 0;
    Content m_content;
};

/// The creator that stands for its kind in the registry.
template <class AnyCreator>
class Prototype final : public AnyCreator {
public:
    Prototype() : AnyCreator(AnyCreator::exemplar) {}
};

/// Whatever a container holds is passed over, at any version.
struct NoContent {
    static RdfFwError Read(Framework&, const CRdfFwQualifiedCatalogId&, DataHook*) noexcept { return RDF_OK; }
    static RdfFwError Write(Framework&, std::uint32_t, std::uint32_t) noexcept { return RDF_OK; }
};

template <class Reader, class Row = typename Reader::CatalogRow>
class DataContent {
public:
    RdfFwError Read(Framework& framework, const CRdfFwQualifiedCatalogId& id, DataHook* hook)
    {
        const Reader reader;
        RDF_RETURN_IF_ERROR(framework.CheckCatalogVersion2(reader.GetCatalogId(), Row::kAcceptedVersions.data()));
        const RdfFwError error = framework.GetData(m_data, reader.GetCatalogId());
        if (error == RDF_OK && hook != nullptr)
            hook->OnDataItem(id, m_data);
        return error == RDF_END_OF_STREAM ? RDF_OK : error;
    }

    RdfFwError Write(Framework& framework, std::uint32_t instanceId, std::uint32_t /*parentInstanceId*/) const
    {
        return framework.AddData(m_data, Row::kId, instanceId);
    }

private:
    typename Row::Entity m_data;
};

template <class Reader, class Row = typename Reader::CatalogRow>
class ListContent {
public:
    RdfFwError Read(Framework& framework, const CRdfFwQualifiedCatalogId& id, DataHook* hook)
    {
        return Reader(framework).ReadAll([&](typename Row::Entity& entity) {
            if (hook != nullptr)
                hook->OnDataItem(id, entity);
            else
                m_entities.push_back(std::move(entity));
        });
    }

    RdfFwError Write(Framework& framework, std::uint32_t instanceId, std::uint32_t parentInstanceId) const
    {
        ListWriter<Row> writer(framework, instanceId, parentInstanceId);
        for (const auto& entity : m_entities)
            RDF_RETURN_IF_ERROR(writer.Create(entity));
        return writer.Finalize();
    }

private:
    std::vector<typename Row::Entity> m_entities;
};

template <class Row>
using ContainerCreator = Creator<Row, NoContent>;
template <class Reader>
using DataCreator = Creator<typename Reader::CatalogRow, DataContent<Reader>>;
template <class Reader>
using ListCreator = Creator<typename Reader::CatalogRow, ListContent<Reader>>;

} // namespace rdf
