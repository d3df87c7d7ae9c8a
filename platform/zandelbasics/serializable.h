#pragma once

#include "os/api.h"
#include "zandelbasics/persistence.h"

/// What an entity may know of the catalog that it is read from or written to.
class OS_API(Zandelbasics) RdfFwAbstractCatalog {
public:
    virtual std::uint8_t GetVersion() const noexcept = 0;

protected:
    ~RdfFwAbstractCatalog() = default;
};

/// What the framework reads and writes as one entity record.
class OS_API(Zandelbasics) CRdfFwSerializableBase {
public:
    CRdfFwSerializableBase() = default;
    CRdfFwSerializableBase(const CRdfFwSerializableBase&) = default;
    CRdfFwSerializableBase& operator=(const CRdfFwSerializableBase&) = default;
    virtual ~CRdfFwSerializableBase() = default;

    /// Both stop at the first error. After a failed read the entity is partly filled.
    virtual RdfFwError Read(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog& catalog) = 0;
    /// Without a catalog, writes the newest layout.
    virtual RdfFwError Write(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog* catalog) const = 0;
};

/// An element of a catalog's entity list, or its one datum.
class OS_API(Zandelbasics) CRdfFwObjectBase {
public:
    struct ObjectSelector {
        std::uint32_t catalogId;
        std::uint32_t firstSubId;
        std::uint32_t secondSubId;

        friend bool operator==(const ObjectSelector&, const ObjectSelector&) = default;
    };

    virtual ObjectSelector GetObjectSelector() const noexcept = 0;

protected:
    ~CRdfFwObjectBase() = default;
};
