#include "zandelbasics/catalog.h"

namespace {

constinit const CRdfFwCatalog s_noParent;

} // namespace

const CRdfFwCatalog& CRdfFwCatalog::GetParentCatalog() const noexcept
{
    return s_noParent;
}
