#include "zandelbasics/core.h"

#include <mutex>
#include <optional>

namespace {

std::mutex s_mutex;
std::optional<CRdfFwFrameworkCore> s_core;

} // namespace

RdfFwError CRdfFwFrameworkCore::Initialize(const CRdfFwString& basePath, CRdfFwVersionNumber version,
                                           std::uint32_t accessLevel)
{
    const std::scoped_lock lock(s_mutex);
    if (s_core)
        return RDF_ALREADY_INITIALIZED;
    s_core = {basePath, version, accessLevel};
    return RDF_OK;
}

const CRdfFwFrameworkCore* CRdfFwFrameworkCore::Current()
{
    const std::scoped_lock lock(s_mutex);
    return s_core ? &*s_core : nullptr;
}
