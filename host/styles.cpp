#include "host/styles.h"

#include "gfxvelisto/arrays.h"
#include "host/ids.h"

namespace host {

StyleProperty::StyleProperty(std::uint32_t propertyId) noexcept : Object("StyleProperty"), id(propertyId) {}

StyleProperty::~StyleProperty() = default;

StylePart& StyleProperty::AddPart(std::uint32_t typeId)
{
    return Append(parts, typeId);
}

CfResult StyleProperty::GetParts(IHmiCollection** ppParts) noexcept
{
    return GetAll(parts, ppParts);
}

CfResult StyleProperty::CreatePart(std::uint32_t typeId, IHmiStylePart2** ppPart) noexcept
{
    return Run([&] { Give(&AddPart(typeId), ppPart); });
}

StyleProperty& StyleElement::At(std::uint32_t propertyId)
{
    StyleProperty* found = Find(properties, propertyId);
    return found != nullptr ? *found : Insert(properties, propertyId, Hmi::Make<StyleProperty>(propertyId));
}

CfResult StyleItem::GetPropertyValue(std::uint32_t id, tagCFVARIANT* pValue) noexcept
{
    return Run([&] {
        if (id == host::properties::RenderingTemplate)
            Give(CCfVariant(CCfREF(renderingTemplate)), pValue);
        else if (const StyleProperty* found = Find(properties, id))
            Give(found->value, pValue);
        else
            return CF_R_NOT_EXISTING;
        return CF_SUCCESS;
    });
}

CfResult StyleItem::SetPropertyValue(std::uint32_t id, const tagCFVARIANT* pValue) noexcept
{
    return Run([&] {
        if (id == host::properties::RenderingTemplate)
            renderingTemplate = Own(CCfREF::RefFromVariant(*pValue).Get());
        else
            Set(id, Own(pValue));
    });
}

CfResult Style::CreateStyleItem(std::uint32_t typeId, CFSTR name, IHmiStyleItem2** ppItem) noexcept
{
    return Run([&] { Give(&AddItem(typeId, Own(name)), ppItem); });
}

CfResult Style::GetRenderingTemplates(ICfArrayVariant** ppArray) noexcept
{
    return Run([&] { Give(Hmi::Make<CfInternal::CCfArrayInterfaceImplVariant>(renderingTemplates), ppArray); });
}

CfResult Style::CreateCommonPart(std::uint32_t typeId, IHmiStylePart2** ppPart) noexcept
{
    return Run([&] { Give(&AddCommonPart(typeId), ppPart); });
}

} // namespace host
