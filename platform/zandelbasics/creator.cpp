#include "zandelbasics/creator.h"

#include <mutex>

namespace {

std::mutex s_registryMutex;
RdfFwFrameworkCatalogCreator* s_firstPrototype = nullptr;

} // namespace

RdfFwFrameworkCatalogCreator::RdfFwFrameworkCatalogCreator(Exemplar_t, CRdfFwCatalogId catalogId) noexcept
    : m_registeredId(catalogId)
{
    const std::scoped_lock lock(s_registryMutex);
    RdfFwFrameworkCatalogCreator** link = &s_firstPrototype;
    while (*link != nullptr)
        link = &(*link)->m_nextPrototype;
    *link = this;
}

RdfFwFrameworkCatalogCreator::~RdfFwFrameworkCatalogCreator()
{
    if (!m_registeredId)
        return;
    const std::scoped_lock lock(s_registryMutex);
    RdfFwFrameworkCatalogCreator** link = &s_firstPrototype;
    while (*link != this)
        link = &(*link)->m_nextPrototype;
    *link = m_nextPrototype;
}

std::unique_ptr<RdfFwFrameworkCatalogCreator>
RdfFwFrameworkCatalogCreator::CreateInstanceForCatalog(CRdfFwCatalogId catalogId)
{
    const std::scoped_lock lock(s_registryMutex);
    for (const auto* prototype = s_firstPrototype; prototype != nullptr; prototype = prototype->m_nextPrototype) {
        if (prototype->m_registeredId == catalogId)
            return prototype->CreateInstance();
    }
    return nullptr;
}

void RdfFwFrameworkCatalogCreator::CopyExternalSubcatalogs(const CRdfFwCatalog& source,
                                                           CRdfFwCatalog& destination) noexcept
{
    destination.SetMetaInformation(source.GetMetaInformation());
}
