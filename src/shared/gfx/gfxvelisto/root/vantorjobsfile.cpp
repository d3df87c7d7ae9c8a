/*
 * Implements the jobs root as a thin layer over the catalog of a CRdfFwFileVantorJobs. It derives
 * from RootObject directly and so has no script modules.
 */
#include "file/rdffwfilevantorjobs.h"
#include "root/rootobject.h"
#include "root/roots.h"

namespace HmiGfx {
namespace {

class CRDFVantorJobsFile final : public RootObject<CRdfFwFileVantorJobs, IGfxRdfVantorJobsFile> {
public:
    CRDFVantorJobsFile() : RootObject("HmiGfx::CRDFVantorJobsFile") {}

    CfResult AddJob(std::uint32_t objectId, IGfxRDFVantorJob** ppJob) noexcept override
    try {
        // The pointer goes to the catalog unchecked, here and in the methods below, so the catalog
        // decides how a null is answered.
        return m_file.GetCatalog().AddJob(objectId, ppJob);
    }
    CATCH_RETURN

    CfResult UpdateJob(std::uint32_t objectId, IGfxRDFVantorJob** ppJob) noexcept override
    try {
        return m_file.GetCatalog().UpdateJob(objectId, ppJob);
    }
    CATCH_RETURN

    CfResult Reserved10() noexcept override { return CF_R_NOT_SUPPORTED; }
    CfResult GetFirstJob(IGfxRDFVantorJob** ppJob) noexcept override
    try {
        // The catalog also keeps the place of the walk, which GetNextJob continues.
        return m_file.GetCatalog().GetFirstJob(ppJob);
    }
    CATCH_RETURN

    CfResult GetNextJob(IGfxRDFVantorJob** ppJob) noexcept override
    try {
        return m_file.GetCatalog().GetNextJob(ppJob);
    }
    CATCH_RETURN
};

} // namespace

Hmi::CSimpleHmiPtr<IGfxRdfVantorJobsFile> CreateVantorJobsFile()
{
    return Hmi::Make<CRDFVantorJobsFile>();
}

} // namespace HmiGfx
