#pragma once

#include "gfxvelisto/referencedobject.h"
#include "gfxvelisto/trigger.h"

namespace HmiGfx {

/// A scheduled job. Its enumerations and its look-up end with `CF_R_FAILED` and store nothing.
struct IGfxRDFVantorJob : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{76C759D4-E915-443E-BF7D-5CCFF9B7FD68}");

    virtual CfResult GetObjectID(std::uint32_t* pObjectID) noexcept = 0;
    /// 1 is a script, 2 a function list.
    virtual CfResult GetActionType(std::uint8_t* pActionType) noexcept = 0;
    virtual CfResult GetActionRef(tagCFREF** ppActionRef) noexcept = 0;
    virtual CfResult GetEnableControlTag(tagCFSREF** ppTag) noexcept = 0;
    virtual CfResult GetEnableControlTagBitNumber(std::uint8_t* pBitNumber) noexcept = 0;
    virtual CfResult GetDisabledAtStartup(std::uint8_t* pDisabledAtStartup) noexcept = 0;
    virtual CfResult GetFirstReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept = 0;
    virtual CfResult GetNextReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept = 0;
    virtual CfResult GetFirstTrigger(IGfxRdfBrenwickTrigger** ppTrigger) noexcept = 0;
    virtual CfResult GetNextTrigger(IGfxRdfBrenwickTrigger** ppTrigger) noexcept = 0;
    /// The last trigger that was read or added under the id, whatever id it has been given since.
    virtual CfResult GetTriggerByID(std::uint32_t triggerId, IGfxRdfBrenwickTrigger** ppTrigger) noexcept = 0;
    virtual CfResult SetActionType(std::uint8_t actionType) noexcept = 0;
    virtual CfResult SetActionRef(const tagCFREF* pActionRef) noexcept = 0;
    virtual CfResult SetEnableControlTag(const tagCFSREF* pTag) noexcept = 0;
    virtual CfResult SetEnableControlTagBitNumber(std::uint8_t bitNumber) noexcept = 0;
    /// Only 1 is true.
    virtual CfResult SetDisabledAtStartup(std::uint8_t disabledAtStartup) noexcept = 0;
    virtual CfResult AddReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept = 0;
    /// A trigger that is handed in takes the id and keeps its own type.
    virtual CfResult AddTrigger(std::uint8_t triggerType, std::uint32_t triggerId,
                                IGfxRdfBrenwickTrigger** ppTrigger) noexcept = 0;

protected:
    ~IGfxRDFVantorJob() = default;
};

struct IGfxRDFVantorJob2 : IGfxRDFVantorJob {
    static constexpr CfUUID IID = CfUUIDFromString("{5990C078-4E39-4B49-9A8C-D8236DED339F}");

    virtual CfResult SetSchedulerID(std::uint32_t schedulerId) noexcept = 0;
    virtual CfResult GetSchedulerID(std::uint32_t* pSchedulerID) noexcept = 0;

protected:
    ~IGfxRDFVantorJob2() = default;
};

/// The root of a file of jobs. Its enumeration ends with `CF_R_FAILED` and stores nothing.
struct IGfxRdfVantorJobsFile : IGfxRdfBase {
    static constexpr CfUUID IID = CfUUIDFromString("{4271D797-4D17-4EE0-86CA-24D136DFEA0C}");

    /// Ids may repeat. A job that is handed in keeps its own.
    virtual CfResult AddJob(std::uint32_t objectId, IGfxRDFVantorJob** ppJob) noexcept = 0;
    /// Appends, just as `AddJob` does.
    virtual CfResult UpdateJob(std::uint32_t objectId, IGfxRDFVantorJob** ppJob) noexcept = 0;
    virtual CfResult Reserved10() noexcept = 0;
    virtual CfResult GetFirstJob(IGfxRDFVantorJob** ppJob) noexcept = 0;
    virtual CfResult GetNextJob(IGfxRDFVantorJob** ppJob) noexcept = 0;

protected:
    ~IGfxRdfVantorJobsFile() = default;
};

} // namespace HmiGfx
