#include "host/screens.h"

#include "host/ids.h"

namespace host {

Screen::Screen(Ptr<TypeRepository> repository) : ElementObject("Screen", std::move(repository), types::Screen, 0, 0) {}

Item& Screen::AddItem(std::uint32_t typeId, std::uint32_t id)
{
    return *items.emplace(id, Hmi::Make<Item>(m_repository, typeId, id))->second;
}

ScriptModule& Screen::AddModule(std::uint32_t id, std::wstring name)
{
    ScriptModule& module = Insert(modules, id, Hmi::Make<ScriptModule>());
    module.id = id;
    module.name = std::move(name);
    return module;
}

LocalTag& Screen::AddTag(std::uint32_t kind, std::uint32_t id, std::wstring name, std::uint32_t dataType)
{
    LocalTag& tag = Insert(localTags, id, Hmi::Make<LocalTag>(kind));
    tag.id = id;
    tag.name = std::move(name);
    tag.dataType = dataType;
    return tag;
}

MappingTable& Screen::AddConverter(std::uint32_t id, std::uint32_t conditionType)
{
    MappingTable& table = *Insert(valueConverters, id, Hmi::Make<ValueConverter>(id)).table;
    table.conditionType = conditionType;
    return table;
}

CfResult Screen::CreateScreenItem(std::uint32_t typeId, std::uint32_t id, std::uint32_t /*reserved*/,
                                  IHmiScreenItem** ppItem) noexcept
{
    return Run([&] { Give(&AddItem(typeId, id), ppItem); });
}

CfResult Screen::GetScriptModule(const tagCFREF* pScriptId, IHmiScriptModule** ppModule) noexcept
{
    return Run([&] { return GiveFound(Find(modules, Own(pScriptId).object), ppModule); });
}

CfResult Screen::SetScriptModules(ICfArrayIUnknown* pModules) noexcept
{
    return Run([&] {
        std::uint32_t count = 0;
        RETURN_IF_FAILED(pModules->GetCount(&count));
        Table<ScriptModule> received;
        for (std::uint32_t index = 0; index < count; ++index) {
            Ptr<ICfUnknown> object;
            RETURN_IF_FAILED(pModules->GetAt(index, object.Put()));
            const Ptr<ScriptModule> module = OwnObject<ScriptModule>(object.Get());
            Insert(received, module->id, module);
        }
        modules = std::move(received);
        return CF_SUCCESS;
    });
}

CfResult Screen::GetResourceLibrary(IHmiResourceLibrary** ppLibrary, bool* /*pReserved*/) noexcept
{
    return Get(resources, ppLibrary);
}

CfResult Screen::GetLocalTags(std::uint32_t /*reserved*/, IHmiCollection** ppTags) noexcept
{
    return GetAll(localTags, ppTags);
}

CfResult Screen::CreateSimpleTag(IHmiLocalSimpleTag2** ppTag) noexcept
{
    return Run([&] { Give(Hmi::Make<LocalTag>(HmiLocalTagKind::Simple), ppTag); });
}

CfResult Screen::CreateEnumerationTag(IHmiLocalEnumerationTag2** ppTag) noexcept
{
    return Run([&] { Give(Hmi::Make<LocalTag>(HmiLocalTagKind::Enumeration), ppTag); });
}

CfResult Screen::CreateArrayTag(IHmiLocalArrayTag2** ppTag) noexcept
{
    return Run([&] { Give(Hmi::Make<LocalTag>(HmiLocalTagKind::Array), ppTag); });
}

CfResult Screen::CreateStructureTag(IHmiLocalStructureTag2** ppTag) noexcept
{
    return Run([&] { Give(Hmi::Make<LocalTag>(HmiLocalTagKind::Structure), ppTag); });
}

CfResult Screen::AddLocalTag(std::uint32_t id, IHmiLocalTag* pTag) noexcept
{
    return Run([&] { Insert(localTags, id, OwnObject<LocalTag>(pTag)).id = id; });
}

CfResult Screen::GetValueConverters(IHmiCollection** ppConverters) noexcept
{
    return GetAll(valueConverters, ppConverters);
}

CfResult Screen::CreateValueConverter(IHmiValueConverter** ppConverter) noexcept
{
    return Run([&] { Give(Hmi::Make<ValueConverter>(), ppConverter); });
}

CfResult Screen::AddValueConverter(std::uint32_t id, IHmiValueConverter* pConverter) noexcept
{
    return Run([&] { Insert(valueConverters, id, OwnObject<ValueConverter>(pConverter)); });
}

CfResult Screen::FindValueConverter(const tagCFREF* pId, IHmiValueConverter** ppConverter) noexcept
{
    return Run([&] { return GiveFound(pId != nullptr ? Find(valueConverters, pId->object) : nullptr, ppConverter); });
}

} // namespace host
