#include "host/properties.h"

#include "host/elements.h"
#include "host/ids.h"
#include "host/types.h"

namespace host {

/// A view of the property's parts as they are, so that handing it out costs the same however many there are.
class Property::PartCollection final : public Object<IHmiScreenItemPartCollection, IHmiCollection> {
public:
    explicit PartCollection(Ptr<Property> property) noexcept : Object("Parts"), m_property(std::move(property)) {}

    CfResult GetCount(std::uint32_t* pCount) noexcept override { return Get(m_property->parts.size(), pCount); }

    CfResult GetItem(std::uint32_t index, ICfUnknown** ppItem) noexcept override
    {
        const Sorted<Part>& all = m_property->parts;
        return Run([&] { return GiveFound(index < all.size() ? all[index].Get() : nullptr, ppItem); });
    }

    CfResult CreatePart(std::uint32_t typeId, std::uint32_t /*reserved*/, std::uint32_t elementId,
                        IHmiScreenItemPart** ppPart) noexcept override
    {
        return Run([&] { return Create(typeId, elementId, ppPart); });
    }

    CfResult CreatePartByTypeName(CFSTR typeName, std::uint32_t /*reserved*/, std::uint32_t elementId,
                                  IHmiScreenItemPart** ppPart) noexcept override
    {
        return Run([&] { return Create(Key(CfStringView(typeName)), elementId, ppPart); });
    }

private:
    CfResult Create(const Key& partType, std::uint32_t elementId, IHmiScreenItemPart** ppPart)
    {
        if (m_property->m_depth >= MAX_PART_DEPTH)
            return CF_R_NOT_SUPPORTED;
        Give(&m_property->AddPart(partType, elementId), ppPart);
        return CF_SUCCESS;
    }

    const Ptr<Property> m_property;
};

Property::Property(Ptr<TypeRepository> repository, const Key& ownerType, Key propertyKey, std::uint32_t depth) noexcept
    : Object("Property"),
      EventSource(std::move(repository)),
      key(std::move(propertyKey)),
      type(m_repository->TypeOf(ownerType, key)),
      m_depth(depth)
{
}

Property::~Property() = default;

Part& Property::SetPart(std::uint32_t elementId)
{
    if (!type.HoldsParts() || type.multiple)
        throw std::logic_error("the property is not declared to hold a single part");
    Sorted<Part> single;
    Part& part = single.Insert(Hmi::Make<Part>(m_repository, type.partType, elementId, m_depth + 1));
    parts = std::move(single);
    return part;
}

Part& Property::AddPart(const Key& partType, std::uint32_t elementId)
{
    if (!type.multiple)
        throw std::logic_error("the property is not declared to hold several parts");
    return parts.Insert(Hmi::Make<Part>(m_repository, partType, elementId, m_depth + 1));
}

Dynamic& Property::BindTo(std::wstring_view tagName)
{
    Dynamic& dynamic = AddDynamic(HmiDynamicType::Tag);
    dynamic.tag = Named(tagName);
    // A file knows no other way to bind the process value.
    if (key.id == properties::ProcessValue) {
        dynamic.direction = HmiTagDirection::Both;
        dynamic.affectsCurrentQuality = true;
    }
    return dynamic;
}

CfResult Property::GetEventByName(CFSTR name, IHmiEvent** ppEvent) noexcept
{
    return Run([&] { return GiveFound(EventOf(Key(CfStringView(name))), ppEvent); });
}

CfResult Property::GetEvent(std::uint32_t id, IHmiEvent** ppEvent) noexcept
{
    return Run([&] { return GiveFound(EventOf(id), ppEvent); });
}

CfResult Property::GetPart(ICfUnknown** ppPart) noexcept
{
    return Run([&] {
        if (type.multiple)
            Give(Hmi::Make<PartCollection>(this), ppPart);
        else
            Give(parts.empty() ? nullptr : parts[0].Get(), ppPart);
    });
}

CfResult Property::GetPropertyInfo(IHmiPropertyInfo** ppInfo) noexcept
{
    return Run([&] {
        const auto info = Hmi::Make<PropertyInfo>();
        info->name = key.name.View();
        info->hasPropertyId = key.id != 0;
        info->typeSpecifier = type.typeSpecifier;
        if (type.HoldsParts())
            info->multiplicity = type.multiple ? HmiMultiplicity::Multiple : HmiMultiplicity::Single;
        Give(info, ppInfo);
    });
}

CfResult Property::CreateDynamic(std::uint32_t dynamicType, IHmiDynamic** ppDynamic) noexcept
{
    return Run([&] { Give(&AddDynamic(dynamicType), ppDynamic); });
}

CfResult Property::CreatePart(std::uint32_t elementId, ICfUnknown** ppPart) noexcept
{
    return Run([&] {
        if (m_depth >= MAX_PART_DEPTH)
            return CF_R_NOT_SUPPORTED;
        Give(&SetPart(elementId), ppPart);
        return CF_SUCCESS;
    });
}

} // namespace host
