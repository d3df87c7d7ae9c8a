/*
 * Keeps jobs in one list that LoadJob and AddJob fill and that GetFirstJob and GetNextJob walk
 * with a single position shared by all callers.
 */
#pragma once

#include "model/script/job.h"

namespace HmiGfx {

/// The jobs of a jobs file.
class CVantorJobsSubcatalog {
public:
    const ObjectList<CVantorJob>& GetJobs() const noexcept { return m_jobs; }
    void LoadJob(CRdfVantorJob entity);

    CfResult AddJob(std::uint32_t objectId, IGfxRDFVantorJob** ppJob);
    CfResult UpdateJob(std::uint32_t objectId, IGfxRDFVantorJob** ppJob);
    CfResult GetFirstJob(IGfxRDFVantorJob** ppJob) noexcept;
    CfResult GetNextJob(IGfxRDFVantorJob** ppJob) noexcept;

private:
    ObjectList<CVantorJob> m_jobs;
};

} // namespace HmiGfx
