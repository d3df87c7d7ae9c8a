/*
 * Holds jobs in one list, filled from complete entities or on request by id, and hands them out
 * one after another. The walk's position is kept in the list, so GetFirstJob restarts it for every
 * caller of GetNextJob.
 */
#include "model/script/jobssubcatalog.h"

#include "support/trace.h"

namespace HmiGfx {

void CVantorJobsSubcatalog::LoadJob(CRdfVantorJob entity)
{
    m_jobs.Add(Hmi::Make<CVantorJob>(std::move(entity)));
}

CfResult CVantorJobsSubcatalog::AddJob(std::uint32_t objectId, IGfxRDFVantorJob** ppJob)
{
    REQUIRE(nullptr != ppJob, CF_R_INVALID_ARGUMENTS);
    // Passed on as a function, so that whether a new job is made at all is left to AddChild.
    const auto create = [objectId] {
        CRdfVantorJob entity;
        entity.ObjectID = objectId;
        return Hmi::Make<CVantorJob>(std::move(entity));
    };
    return AddChild(ppJob, create, m_jobs);
}

CfResult CVantorJobsSubcatalog::UpdateJob(std::uint32_t objectId, IGfxRDFVantorJob** ppJob)
{
    REQUIRE(nullptr != ppJob, CF_R_INVALID_ARGUMENTS);
    return AddJob(objectId, ppJob);
}

CfResult CVantorJobsSubcatalog::GetFirstJob(IGfxRDFVantorJob** ppJob) noexcept
{
    REQUIRE(nullptr != ppJob, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_R_FAILED, m_jobs.First(), ppJob);
}

CfResult CVantorJobsSubcatalog::GetNextJob(IGfxRDFVantorJob** ppJob) noexcept
{
    REQUIRE(nullptr != ppJob, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_R_FAILED, m_jobs.Next(), ppJob);
}

} // namespace HmiGfx
