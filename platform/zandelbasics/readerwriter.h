#pragma once

#include "zandelbasics/framework.h"

/// Names a catalog, and decides which of its versions are read.
class OS_API(Zandelbasics) RdfFwAbstractReaderBase {
public:
    virtual ~RdfFwAbstractReaderBase() = default;

    virtual CRdfFwCatalogId GetCatalogId() const noexcept = 0;
    virtual RdfFwError CheckVersion() noexcept { return RDF_OK; }
};

/// Names the catalog that entities are written to.
class OS_API(Zandelbasics) RdfFwAbstractWriterBase {
public:
    virtual ~RdfFwAbstractWriterBase() = default;

    virtual const CRdfFwCatalog& GetTargetCatalog() const noexcept = 0;
};
