#pragma once

#include "host/elements.h"
#include "host/localtags.h"
#include "host/resources.h"

namespace host {

class Screen final : public ElementObject<IHmiScreen2, IHmiScreen, IHmiLocalTagContainer, IHmiLocalTagStorage,
                                          IHmiValueConverterContainer, IHmiValueConverterStorage> {
public:
    /// Declare a property in the repository before the screen first uses it.
    explicit Screen(Ptr<TypeRepository> repository = Hmi::Make<TypeRepository>());

    Item& AddItem(std::uint32_t typeId, std::uint32_t id);
    /// Null when the screen has no such item.
    Item* FindItem(std::uint32_t id) const { return Find(items, id); }
    ScriptModule& AddModule(std::uint32_t id, std::wstring name);
    LocalTag& AddTag(std::uint32_t kind, std::uint32_t id, std::wstring name, std::uint32_t dataType = 0);
    /// Gives the new converter's table.
    MappingTable& AddConverter(std::uint32_t id, std::uint32_t conditionType);

    /// By element id. Keeping those distinct is the caller's affair.
    std::multimap<std::uint32_t, Ptr<Item>> items;
    Table<ScriptModule> modules;
    Table<LocalTag> localTags;
    Table<ValueConverter> valueConverters;
    const Ptr<ResourceLibrary> resources = Hmi::Make<ResourceLibrary>();

    CfResult GetScreenItems(IHmiCollection** ppItems) noexcept override { return GetAll(items, ppItems); }
    CfResult CreateScreenItem(std::uint32_t typeId, std::uint32_t id, std::uint32_t reserved,
                              IHmiScreenItem** ppItem) noexcept override;
    CfResult GetScriptModules(IHmiCollection** ppModules) noexcept override { return GetAll(modules, ppModules); }
    CfResult GetScriptModule(const tagCFREF* pScriptId, IHmiScriptModule** ppModule) noexcept override;
    CfResult SetScriptModules(ICfArrayIUnknown* pModules) noexcept override;
    CfResult GetResourceLibrary(IHmiResourceLibrary** ppLibrary, bool* pReserved) noexcept override;

    CfResult GetLocalTags(std::uint32_t reserved, IHmiCollection** ppTags) noexcept override;
    CfResult CreateSimpleTag(IHmiLocalSimpleTag2** ppTag) noexcept override;
    CfResult CreateEnumerationTag(IHmiLocalEnumerationTag2** ppTag) noexcept override;
    CfResult CreateArrayTag(IHmiLocalArrayTag2** ppTag) noexcept override;
    CfResult CreateStructureTag(IHmiLocalStructureTag2** ppTag) noexcept override;
    CfResult AddLocalTag(std::uint32_t id, IHmiLocalTag* pTag) noexcept override;

    CfResult GetValueConverters(IHmiCollection** ppConverters) noexcept override;
    CfResult CreateValueConverter(IHmiValueConverter** ppConverter) noexcept override;
    CfResult AddValueConverter(std::uint32_t id, IHmiValueConverter* pConverter) noexcept override;
    /// The object field of `pId` is the converter's id.
    CfResult FindValueConverter(const tagCFREF* pId, IHmiValueConverter** ppConverter) noexcept override;
};

} // namespace host
