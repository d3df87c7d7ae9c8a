/*
 * Models the in-memory host's triggers and dynamics, each as one class that implements the
 * interfaces of several kinds and carries the fields of them all. The type given at construction
 * picks the kind: Lacks denies the interfaces of the other kinds, while the getters and setters
 * themselves do not look at it. A dynamic keeps its triggers, script and value converter alive
 * through its pointers, and host code can also reach the public fields directly.
 */
#pragma once

#include "host/scripts.h"
#include "host/valueconverters.h"

namespace host {

/// Its type tells which of its fields count.
class Trigger final
    : public Object<IHmiTrigger, IHmiAcyclicTrigger2, IHmiAcyclicTrigger, IHmiCyclicTrigger2, IHmiCyclicTrigger,
                    IHmiSystemEventTrigger2, IHmiSystemEventTrigger, IHmiTagTrigger2, IHmiTagTrigger> {
public:
    // The type comes with the construction and no interface method changes it, so the answers of
    // Lacks stay the same unless host code writes the field.
    Trigger(std::uint32_t triggerType, std::uint32_t triggerId) noexcept
        : Object("Trigger"), type(triggerType), id(triggerId)
    {
    }

    std::uint32_t type;
    std::uint32_t id;
    std::uint64_t timeStamp = 0;
    /// Of a cyclic trigger and of a tag trigger.
    tagCFREF cycleId{};
    // The braces initialise the structure, so that a getter called before any setter finds no
    // stray bytes.
    tagCFREF eventSource{};
    std::uint32_t eventId = 0;
    CCfSREF tag;

    CfResult GetTriggerType(std::uint32_t* pType) noexcept override { return Get(type, pType); }
    CfResult GetTriggerId(std::uint32_t* pId) noexcept override { return Get(id, pId); }
    CfResult GetTimeStamp(std::uint64_t* pTime) noexcept override { return Get(timeStamp, pTime); }
    CfResult SetTimeStamp(std::uint64_t time) noexcept override { return Put(timeStamp, time); }
    // One override serves each inherited interface that declares this method, so a change here
    // shows through all of them.
    CfResult GetCycleId(tagCFREF** ppCycleId) noexcept override { return Get(cycleId, ppCycleId); }
    CfResult SetCycleId(const tagCFREF* pCycleId) noexcept override { return Put(cycleId, pCycleId); }
    CfResult GetEventSource(tagCFREF** ppSource) noexcept override { return Get(eventSource, ppSource); }
    CfResult SetEventSource(const tagCFREF* pSource) noexcept override { return Put(eventSource, pSource); }
    CfResult GetEventId(std::uint32_t* pId) noexcept override { return Get(eventId, pId); }
    CfResult SetEventId(std::uint32_t number) noexcept override { return Put(eventId, number); }
    CfResult GetTag(tagCFSREF** ppTag) noexcept override { return Get(tag, ppTag); }
    CfResult SetTag(const tagCFSREF* pTag) noexcept override { return Put(tag, pTag); }

private:
    // Needed because the class derives from the interfaces of every trigger kind, so that a C++
    // conversion to any of them compiles whatever the type is.
    bool Lacks(const CfUUID& interfaceId) const noexcept override;
};

/// Its type tells which of its fields count.
class Dynamic final : public Object<IHmiDynamic, IHmiTagDynamic2, IHmiTagDynamic, IHmiScriptDynamic2, IHmiScriptDynamic,
                                    IHmiFlashingDynamic2, IHmiFlashingDynamic, IHmiPropertyLinkDynamic2,
                                    IHmiPropertyLinkDynamic, IHmiResourceListDynamic2> {
public:
    explicit Dynamic(std::uint32_t dynamicType) noexcept : Object("Dynamic"), type(dynamicType) {}

    // The reference stays good while more triggers are added, because the sequence holds pointers
    // and a growing vector moves only those. Ids are not compared, so two triggers may share one,
    // and the order is that of adding.
    Trigger& AddTrigger(std::uint32_t triggerType, std::uint32_t id) { return Append(triggers, triggerType, id); }

    std::uint32_t type;
    // The id and the converter are set apart, and neither setter touches the other's field. The
    // class has no getter for either, so host code reads the fields.
    tagCFREF valueConverterId{};
    Ptr<ValueConverter> valueConverter;

    /// Of a tag dynamic and of a resource-list dynamic.
    CCfSREF tag;
    bool isDirect = false;
    bool affectsCurrentQuality = false;
    std::uint32_t direction = 0;

    // Null until a setter or host code fills it, so test it before use.
    Ptr<Script> script;
    Sequence<Trigger> triggers;

    CCfVariant value;
    CCfVariant alternateValue;
    std::uint32_t flashingCondition = 0;
    // Set through the interface but read only as a field, since the class has no getter for it.
    std::uint32_t flashingConditionFlag = 0;
    std::uint32_t flashingRate = 0;

    std::uint32_t sourceElementId = 0;
    // Holds the id and the name in one Key. Each getter reads its own part, but both setters work
    // on the Key as a whole, so do not count on one part outliving a set of the other.
    Key sourceProperty;

    // Like flashingConditionFlag, this has a setter and no getter here.
    CCfSREF resourceList;

    // Returns the number itself rather than a result, so it has no way to report a failure.
    std::uint32_t GetDynamicType() noexcept override { return type; }
    CfResult SetValueConverterId(const tagCFREF* pId) noexcept override { return Put(valueConverterId, pId); }
    CfResult SetValueConverter(IHmiValueConverter* pConverter) noexcept override;

    CfResult GetTag(tagCFSREF** ppTag) noexcept override { return Get(tag, ppTag); }
    CfResult SetTag(const tagCFSREF* pTag) noexcept override { return Put(tag, pTag); }
    CfResult GetIsDirect(bool* pIsDirect) noexcept override { return Get(isDirect, pIsDirect); }
    CfResult SetDirect(bool direct) noexcept override { return Put(isDirect, direct); }
    CfResult GetAffectsCurrentQuality(bool* pAffects) noexcept override { return Get(affectsCurrentQuality, pAffects); }
    CfResult SetAffectsCurrentQuality(bool affects) noexcept override { return Put(affectsCurrentQuality, affects); }
    CfResult GetDirection(std::uint32_t* pDirection) noexcept override { return Get(direction, pDirection); }
    CfResult SetDirection(std::uint32_t number) noexcept override { return Put(direction, number); }

    CfResult GetScript(IHmiScript** ppScript) noexcept override { return Get(script, ppScript); }
    CfResult SetScript(IHmiScript* pScript) noexcept override;
    CfResult GetTriggers(IHmiCollection** ppTriggers) noexcept override { return GetAll(triggers, ppTriggers); }
    // Takes the type as one byte, while AddTrigger and the trigger's field hold 32 bits; the value
    // is widened and so keeps its number.
    CfResult CreateTrigger(std::uint8_t triggerType, std::uint32_t id, IHmiTrigger** ppTrigger) noexcept override;

    CfResult GetValue(tagCFVARIANT* pValue) noexcept override { return Get(value, pValue); }
    CfResult SetValue(const tagCFVARIANT* pValue) noexcept override { return Put(value, pValue); }
    CfResult GetAlternateValue(tagCFVARIANT* pValue) noexcept override { return Get(alternateValue, pValue); }
    CfResult SetAlternateValue(const tagCFVARIANT* pValue) noexcept override { return Put(alternateValue, pValue); }
    CfResult GetFlashingCondition(std::uint32_t* pNumber) noexcept override { return Get(flashingCondition, pNumber); }
    CfResult SetFlashingCondition(std::uint32_t number) noexcept override { return Put(flashingCondition, number); }
    CfResult SetFlashingConditionFlag(std::uint32_t flag) noexcept override { return Put(flashingConditionFlag, flag); }
    CfResult GetFlashingRate(std::uint32_t* pRate) noexcept override { return Get(flashingRate, pRate); }
    CfResult SetFlashingRate(std::uint32_t rate) noexcept override { return Put(flashingRate, rate); }

    CfResult GetSourceScreenElementId(std::uint32_t* pId) noexcept override { return Get(sourceElementId, pId); }
    CfResult SetSourceElementId(std::uint32_t id) noexcept override { return Put(sourceElementId, id); }
    CfResult GetSourcePropertyId(std::uint32_t* pId) noexcept override { return Get(sourceProperty.id, pId); }
    CfResult SetSourcePropertyId(std::uint32_t id) noexcept override { return Put(sourceProperty, id); }
    CfResult GetSourcePropertyName(CFSTR* pName) noexcept override { return Get(sourceProperty.name.View(), pName); }
    CfResult SetSourcePropertyName(CFSTR name) noexcept override;

    CfResult SetResourceList(const tagCFSREF* pList) noexcept override { return Put(resourceList, pList); }

private:
    // A tag dynamic, for example, keeps IHmiDynamic and both tag interfaces, and denies those for
    // scripts, flashing, property links and resource lists.
    bool Lacks(const CfUUID& id) const noexcept override;
};

} // namespace host
