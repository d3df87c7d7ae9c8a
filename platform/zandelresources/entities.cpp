/*
 * Gives each resource entity its `Read` and `Write`, which pass the entity's own type to the
 * shared field routines. Those work from the entity's `Fields`, so a layout changes there and not
 * here. The catalog argument is ignored.
 */
#include "zandelresources/entities.h"

#include "zandelbasics/fields.h"

// Every resource catalog has one version.
#define DEFINE_READ_AND_WRITE(Entity)                                                                  \
    RdfFwError Entity::Read(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog&)        \
    {                                                                                                  \
        return rdf::ReadFields(persistence, rdf::kNewestVersion, *this);                               \
    }                                                                                                  \
    RdfFwError Entity::Write(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog*) const \
    {                                                                                                  \
        return rdf::WriteFields(persistence, rdf::kNewestVersion, *this);                              \
    }

// The one definition for `CRdfLocResourceList` serves text and graphic lists alike, as both
// inherit it and add no fields.
DEFINE_READ_AND_WRITE(CRdfLocTextResourceLibraryEntry)
DEFINE_READ_AND_WRITE(CRdfLocBinaryResourceLibraryEntry)
DEFINE_READ_AND_WRITE(CRdfLocResourceList)
DEFINE_READ_AND_WRITE(CRdfLocTextListEntry)
DEFINE_READ_AND_WRITE(CRdfLocGraphicListEntry)
