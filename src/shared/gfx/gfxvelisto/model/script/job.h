/*
 * Presents one job entity through two versions of its interface, with the job's referenced objects
 * and triggers kept beside it as objects that callers can hold and edit. The entity's own two
 * lists are therefore a snapshot, and a commit has to come before the entity is written out. The
 * First and Next pairs take no position from the caller, so the position of a walk belongs to the
 * job and not to whoever is walking.
 */
#pragma once

#include "gfxvelisto/jobs.h"
#include "model/script/referencedobject.h"
#include "model/script/trigger.h"
#include "support/objectlist.h"

#include <map>

namespace HmiGfx {

class CVantorJob final : public CCfObject<IGfxRDFVantorJob2, IGfxRDFVantorJob> {
public:
    explicit CVantorJob(CRdfVantorJob entity);

    /// Its two lists are those of the last commit.
    const CRdfVantorJob& GetEntity() const noexcept { return m_entity; }
    // Has to run before GetEntity is read for a write, because children added since the last
    // commit are otherwise not in the entity's lists.
    void CommitToRdfJob();

    CfResult GetObjectID(std::uint32_t* pObjectID) noexcept override;
    CfResult GetActionType(std::uint8_t* pActionType) noexcept override;
    CfResult GetActionRef(tagCFREF** ppActionRef) noexcept override;
    CfResult GetEnableControlTag(tagCFSREF** ppTag) noexcept override;
    CfResult GetEnableControlTagBitNumber(std::uint8_t* pBitNumber) noexcept override;
    CfResult GetDisabledAtStartup(std::uint8_t* pDisabledAtStartup) noexcept override;
    CfResult GetFirstReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept override;
    CfResult GetNextReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept override;
    CfResult GetFirstTrigger(IGfxRdfBrenwickTrigger** ppTrigger) noexcept override;
    CfResult GetNextTrigger(IGfxRdfBrenwickTrigger** ppTrigger) noexcept override;
    CfResult GetTriggerByID(std::uint32_t triggerId, IGfxRdfBrenwickTrigger** ppTrigger) noexcept override;
    CfResult SetActionType(std::uint8_t actionType) noexcept override;
    CfResult SetActionRef(const tagCFREF* pActionRef) noexcept override;
    CfResult SetEnableControlTag(const tagCFSREF* pTag) noexcept override;
    CfResult SetEnableControlTagBitNumber(std::uint8_t bitNumber) noexcept override;
    CfResult SetDisabledAtStartup(std::uint8_t disabledAtStartup) noexcept override;
    CfResult AddReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept override;
    CfResult AddTrigger(std::uint8_t triggerType, std::uint32_t triggerId,
                        IGfxRdfBrenwickTrigger** ppTrigger) noexcept override;
    CfResult SetSchedulerID(std::uint32_t schedulerId) noexcept override;
    CfResult GetSchedulerID(std::uint32_t* pSchedulerID) noexcept override;

private:
    void LoadFromRdfJob();
    void FileTrigger(std::uint32_t triggerId, const Hmi::CSimpleHmiPtr<CBrenwickTrigger>& trigger);

    CRdfVantorJob m_entity;
    ObjectList<CBrenwickReferencedObject> m_referencedObjects;
    ObjectList<CBrenwickTrigger> m_triggers;
    // A map has one entry per id, so of two triggers with the same id it can lead to only one.
    std::map<std::uint32_t, Hmi::CSimpleHmiPtr<CBrenwickTrigger>> m_triggersById;
};

} // namespace HmiGfx
