/*
 * Wraps one job entity with its referenced objects and triggers. Loading fills two object lists
 * from the entity, and a map finds triggers by id; the interface then walks and extends these
 * lists, while the simple fields are read and set in the entity directly. CommitToRdfJob puts both
 * lists back into the entity, so changes to them reach a write only after it has run.
 */
#include "model/script/job.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CVantorJob::CVantorJob(CRdfVantorJob entity) : m_entity(std::move(entity))
{
    // Needs m_entity to be filled already, as the initialiser above does; the argument is empty
    // after the move.
    LoadFromRdfJob();
}

void CVantorJob::LoadFromRdfJob()
{
    // Referenced objects get copies of their entities, whereas each trigger object below is made
    // from the very pointer that the enumerator gives.
    m_referencedObjects.AddCopiesOf(CRdfVantorJob::ReferencedObjectsEnumerator(m_entity));
    // FileTrigger writes the id back to the trigger it was read from, which changes nothing here;
    // the step matters for triggers that AddTrigger creates.
    for (const auto& trigger : CRdfVantorJob::TriggersEnumerator(m_entity))
        FileTrigger(trigger->TriggerId, Hmi::Make<CBrenwickTrigger>(trigger));
}

void CVantorJob::CommitToRdfJob()
{
    // Both lists are carried over whole, so objects added since loading are included. The map
    // needs no such step, as the triggers in it are those of the list.
    m_referencedObjects.CopyEntitiesTo(m_entity.ReferencedObjects);
    m_triggers.CopyEntitiesTo(m_entity.Triggers);
}

// The one way into the trigger list, for loading and adding alike, so that list, map and the
// trigger's own id agree.
void CVantorJob::FileTrigger(std::uint32_t triggerId, const Hmi::CSimpleHmiPtr<CBrenwickTrigger>& trigger)
{
    // An empty place in the index counts as none, should the list not take the trigger.
    auto& indexed = m_triggersById[triggerId];
    m_triggers.Add(trigger);
    // Overwrites whatever the place held, so the last trigger of an id is the one found. After two
    // triggers with id 2, a walk gives both, and GetTriggerByID(2) gives the later one.
    indexed = trigger;
    // A trigger created by AddTrigger is made from its type alone, so this is where it receives
    // its id.
    trigger->GetEntity()->TriggerId = triggerId;
}

// These methods offer no way to set the id: it stays as the entity brought it.
CfResult CVantorJob::GetObjectID(std::uint32_t* pObjectID) noexcept
try {
    REQUIRE(nullptr != pObjectID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ObjectID, pObjectID);
}
CATCH_RETURN

CfResult CVantorJob::GetActionType(std::uint8_t* pActionType) noexcept
try {
    REQUIRE(nullptr != pActionType, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ActionType, pActionType);
}
CATCH_RETURN

CfResult CVantorJob::GetActionRef(tagCFREF** ppActionRef) noexcept
try {
    REQUIRE(nullptr != ppActionRef, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ActionRef, ppActionRef);
}
CATCH_RETURN

CfResult CVantorJob::GetEnableControlTag(tagCFSREF** ppTag) noexcept
try {
    REQUIRE(nullptr != ppTag, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.EnableControlTag, ppTag);
}
CATCH_RETURN

CfResult CVantorJob::GetEnableControlTagBitNumber(std::uint8_t* pBitNumber) noexcept
try {
    REQUIRE(nullptr != pBitNumber, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.EnableControlTagBitNumber, pBitNumber);
}
CATCH_RETURN

CfResult CVantorJob::GetDisabledAtStartup(std::uint8_t* pDisabledAtStartup) noexcept
try {
    REQUIRE(nullptr != pDisabledAtStartup, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.DisabledAtStartup, pDisabledAtStartup);
}
CATCH_RETURN

CfResult CVantorJob::GetFirstReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept
try {
    REQUIRE(nullptr != ppReferencedObject, CF_R_INVALID_ARGUMENTS);
    // CF_R_FAILED stands for a list with nothing in it, and in the Next methods for the end of the
    // walk, so a caller should not take it for a broken job.
    return HandOutOr(CF_R_FAILED, m_referencedObjects.First(), ppReferencedObject);
}
CATCH_RETURN

CfResult CVantorJob::GetNextReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept
try {
    REQUIRE(nullptr != ppReferencedObject, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_R_FAILED, m_referencedObjects.Next(), ppReferencedObject);
}
CATCH_RETURN

CfResult CVantorJob::GetFirstTrigger(IGfxRdfBrenwickTrigger** ppTrigger) noexcept
try {
    REQUIRE(nullptr != ppTrigger, CF_R_INVALID_ARGUMENTS);
    // Triggers and referenced objects have a list each, with its own position, so a walk over one
    // does not move the other.
    return HandOutOr(CF_R_FAILED, m_triggers.First(), ppTrigger);
}
CATCH_RETURN

CfResult CVantorJob::GetNextTrigger(IGfxRdfBrenwickTrigger** ppTrigger) noexcept
try {
    REQUIRE(nullptr != ppTrigger, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_R_FAILED, m_triggers.Next(), ppTrigger);
}
CATCH_RETURN

CfResult CVantorJob::GetTriggerByID(std::uint32_t triggerId, IGfxRdfBrenwickTrigger** ppTrigger) noexcept
try {
    REQUIRE(nullptr != ppTrigger, CF_R_INVALID_ARGUMENTS);
    // Looks in the map and leaves the position of the trigger list alone, so it can be used in the
    // middle of a walk. An unknown id gives CF_R_FAILED.
    return HandOutOr(CF_R_FAILED, FindIn(m_triggersById, triggerId), ppTrigger);
}
CATCH_RETURN

CfResult CVantorJob::SetActionType(std::uint8_t actionType) noexcept
try {
    // Goes straight into the entity, as the other simple setters do, and so does not wait for
    // CommitToRdfJob.
    return Assign(THIS_OPERATION, m_entity.ActionType, actionType);
}
CATCH_RETURN

CfResult CVantorJob::SetActionRef(const tagCFREF* pActionRef) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.ActionRef, pActionRef);
}
CATCH_RETURN

CfResult CVantorJob::SetEnableControlTag(const tagCFSREF* pTag) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.EnableControlTag, pTag);
}
CATCH_RETURN

CfResult CVantorJob::SetEnableControlTagBitNumber(std::uint8_t bitNumber) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.EnableControlTagBitNumber, bitNumber);
}
CATCH_RETURN

CfResult CVantorJob::SetDisabledAtStartup(std::uint8_t disabledAtStartup) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.DisabledAtStartup, disabledAtStartup);
}
CATCH_RETURN

CfResult CVantorJob::AddReferencedObject(IGfxRdfBrenwickReferencedObject** ppReferencedObject) noexcept
try {
    REQUIRE(nullptr != ppReferencedObject, CF_R_INVALID_ARGUMENTS);
    // The new object has an entity of its own in the list; the job's entity learns of it in
    // CommitToRdfJob.
    return AddChild(ppReferencedObject, Hmi::Make<CBrenwickReferencedObject>, m_referencedObjects);
}
CATCH_RETURN

CfResult CVantorJob::AddTrigger(std::uint8_t triggerType, std::uint32_t triggerId,
                                IGfxRdfBrenwickTrigger** ppTrigger) noexcept
try {
    REQUIRE(nullptr != ppTrigger, CF_R_INVALID_ARGUMENTS);
    // Tested before anything is created: an unknown kind returns an error and leaves the list and
    // the map as they were.
    if (!IsTriggerKind(triggerType))
        return CF_R_INVALID_ARGUMENTS;
    const auto create = [triggerType] { return Hmi::Make<CBrenwickTrigger>(CreateVantorTrigger(triggerType)); };
    // Filing goes through FileTrigger instead of handing over the list, as AddReferencedObject
    // does, because a trigger must also enter the map and be given its id. An id already in use is
    // accepted, and the new trigger takes its place in the map.
    return AddChild<CBrenwickTrigger>(ppTrigger, create, [&](const auto& trigger) { FileTrigger(triggerId, trigger); });
}
CATCH_RETURN

CfResult CVantorJob::SetSchedulerID(std::uint32_t schedulerId) noexcept
try {
    // Kept in the entity beside the job's own id; setting it touches neither the triggers nor the
    // referenced objects.
    return Assign(THIS_OPERATION, m_entity.SchedulerID, schedulerId);
}
CATCH_RETURN

CfResult CVantorJob::GetSchedulerID(std::uint32_t* pSchedulerID) noexcept
try {
    REQUIRE(nullptr != pSchedulerID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.SchedulerID, pSchedulerID);
}
CATCH_RETURN

} // namespace HmiGfx
