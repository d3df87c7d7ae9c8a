/*
 * Decides by an object's type which of the interfaces that its class inherits it denies, and holds
 * the setters that turn a caller's pointer or string into the host's own type before they store
 * it.
 */
#include "host/dynamics.h"

namespace host {

bool Trigger::Lacks(const CfUUID& interfaceId) const noexcept
{
    // Both versions of an interface are judged together, and an id that no test names is not
    // denied. A cyclic trigger, say, gives false for IHmiCyclicTrigger2 and for IHmiTrigger, but
    // true for IHmiTagTrigger.
    if (IsOneOf<IHmiAcyclicTrigger, IHmiAcyclicTrigger2>(interfaceId))
        return type != HmiTriggerType::Acyclic;
    if (IsOneOf<IHmiCyclicTrigger, IHmiCyclicTrigger2>(interfaceId))
        return type != HmiTriggerType::Cyclic;
    if (IsOneOf<IHmiSystemEventTrigger, IHmiSystemEventTrigger2>(interfaceId))
        return type != HmiTriggerType::SystemEvent;
    return IsOneOf<IHmiTagTrigger, IHmiTagTrigger2>(interfaceId) && type != HmiTriggerType::Tag;
}

CfResult Dynamic::SetValueConverter(IHmiValueConverter* pConverter) noexcept
{
    return Run([&] { valueConverter = OwnObject<ValueConverter>(pConverter); });
}

CfResult Dynamic::SetScript(IHmiScript* pScript) noexcept
{
    return Run([&] { script = OwnObject<Script>(pScript); });
}

CfResult Dynamic::CreateTrigger(std::uint8_t triggerType, std::uint32_t id, IHmiTrigger** ppTrigger) noexcept
{
    // No trigger is looked up first, so a second call with the same id adds a second trigger.
    return Run([&] { Give(&AddTrigger(triggerType, id), ppTrigger); });
}

CfResult Dynamic::SetSourcePropertyName(CFSTR name) noexcept
{
    // The new Key is built from the name alone and takes the place of the old one, whatever id
    // that held.
    return Run([&] { sourceProperty = Key(CfStringView(name)); });
}

bool Dynamic::Lacks(const CfUUID& id) const noexcept
{
    if (IsOneOf<IHmiTagDynamic, IHmiTagDynamic2>(id))
        return type != HmiDynamicType::Tag;
    if (IsOneOf<IHmiScriptDynamic, IHmiScriptDynamic2>(id))
        return type != HmiDynamicType::Script;
    if (IsOneOf<IHmiFlashingDynamic, IHmiFlashingDynamic2>(id))
        return type != HmiDynamicType::Flashing;
    if (IsOneOf<IHmiPropertyLinkDynamic, IHmiPropertyLinkDynamic2>(id))
        return type != HmiDynamicType::PropertyLink;
    return IsOneOf<IHmiResourceListDynamic2>(id) && type != HmiDynamicType::ResourceList;
}

} // namespace host
