#include "host/types.h"

namespace host {

CfResult PropertyInfo::Initialize(std::uint32_t specifier, std::uint32_t descriptorId, std::uint32_t parts,
                                  bool /*reserved*/) noexcept
{
    return Run([&] {
        typeSpecifier = specifier;
        typeDescriptorId = descriptorId;
        multiplicity = parts;
    });
}

CfResult PropertyInfo::SetRange(std::uint32_t type, CFSTR text) noexcept
{
    return Run([&] {
        range = Own(text);
        rangeType = type;
    });
}

PropertyInfo& Type::AddProperty(std::uint32_t id, std::wstring name, std::uint32_t typeSpecifier)
{
    PropertyInfo& info = Insert(properties, id, Hmi::Make<PropertyInfo>());
    info.name = std::move(name);
    info.typeSpecifier = typeSpecifier;
    if (typeSpecifier == HmiTypeSpecifier::ScreenModelPart)
        info.multiplicity = HmiMultiplicity::Single;
    return info;
}

PropertyInfo& Type::AddTagProperty(std::uint32_t id, std::wstring name)
{
    PropertyInfo& info = AddProperty(id, std::move(name));
    info.isTag = true;
    return info;
}

CfResult Type::AddPropertyInfo(std::uint32_t id, IHmiPropertyInfo** ppInfo) noexcept
{
    return Run([&] { Give(&AddProperty(id, {}), ppInfo); });
}

CfResult Type::AddTagPropertyInfo(std::uint32_t id, CFSTR name, IHmiTagPropertyInfo** ppInfo) noexcept
{
    return Run([&] { Give(&AddTagProperty(id, Own(name)), ppInfo); });
}

} // namespace host
