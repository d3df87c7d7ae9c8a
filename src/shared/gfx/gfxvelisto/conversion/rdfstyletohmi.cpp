#include "conversion/rdfstyletohmi.h"

#include "gfxvelisto/arrays.h"
#include "gfxvelisto/converters.h"
#include "support/values.h"

using namespace HmiGfx;

namespace {

CfResult UntilFailure(const auto& elements, auto convert)
{
    for (const auto& element : elements)
        RETURN_IF_FAILED(convert(element));
    return CF_SUCCESS;
}

void SetRenderingTemplates(const CRdfTarv20Style& style, IHmiStyle2& hmiStyle)
{
    std::vector<CCfVariant> templates;
    templates.reserve(style.RenderingTemplates.size());
    for (const CRdfFwVantorID& id : CRdfTarv20Style::RenderingTemplateEnumerator(style))
        templates.emplace_back(CCfREF(ToCf(id).Get()));
    const auto array = Hmi::Make<CfInternal::CCfArrayInterfaceImplVariant>(std::move(templates));
    Ignore(hmiStyle.SetRenderingTemplates(array.Get()));
}

CfResult SetRenderingTemplate(const CRdfFwVantorID& id, IHmiStyleItem2& hmiItem)
{
    const CCfVariant reference(ToCf(CRdfFwSRef{.Type = CRdfFwSRefType::Id, .Id = id}));
    return hmiItem.SetPropertyValue(CRdfTarv20ScreenItemPropertyID::RENDERING_TEMPLATE, &reference);
}

/// A property without a value stays as the host created it.
CfResult SetSimpleProperty(const CRdfTarv20SimpleStyleProperty& property, IHmiStyleProperty2* ptrProperty)
{
    if (property.Value.IsEmpty())
        return CF_SUCCESS;
    CCfVariant value;
    RETURN_IF_FAILED(CRdfToVantor::GetVariant(property.Value, value));
    return ptrProperty != nullptr ? ptrProperty->SetValue(&value) : CF_R_INVALID_POINTER;
}

} // namespace

CfResult CRdfStyleToHmi::AddProperty(const Trace::Operation& operation, const CRdfTarv20StylePropertyBase& property,
                                     auto& owner)
{
    Hmi::CSimpleHmiPtr<IHmiStyleProperty2> created;
    RETURN_IF_FAILED(owner.CreateProperty(property.PropertyId, created.Put()));
    if (const auto* simple = dynamic_cast<const CRdfTarv20SimpleStyleProperty*>(&property))
        return SetSimpleProperty(*simple, created.Get());
    if (const auto* complex = dynamic_cast<const CRdfTarv20ComplexStyleProperty*>(&property))
        return SetComplexProperty(*complex, created.Get());
    Trace::Write(Trace::kFailure, "%1: style property type '%2' is not supported", operation,
                 std::uint32_t{property.StylePropertyType});
    return CF_R_NOT_IMPLEMENTED;
}

CfResult CRdfStyleToHmi::AddPropertyToStyleItem(const CRdfTarv20StylePropertyBase& property, auto& owner)
{
    return Trace::Report(THIS_OPERATION, AddProperty(THIS_OPERATION, property, owner));
}

CfResult CRdfStyleToHmi::AddPropertyToStyleItemPart(const CRdfTarv20StylePropertyBase& property,
                                                    IHmiStylePart2* ptrStyleItemPart)
{
    REQUIRE(nullptr != ptrStyleItemPart, CF_R_INVALID_POINTER);
    return Trace::Report(THIS_OPERATION, AddProperty(THIS_OPERATION, property, *ptrStyleItemPart));
}

CfResult CRdfStyleToHmi::SetComplexProperty(const CRdfTarv20ComplexStyleProperty& property,
                                            IHmiStyleProperty2* ptrProperty)
{
    REQUIRE(nullptr != ptrProperty, CF_R_INVALID_POINTER);
    const auto addPart = [&](const auto& part) {
        Hmi::CSimpleHmiPtr<IHmiStylePart2> created;
        RETURN_IF_FAILED(ptrProperty->CreatePart(part->Type, created.Put()));
        return UntilFailure(CRdfTarv20StyleItemPart::PropertyEnumerator(*part),
                            [&](const auto& inner) { return AddPropertyToStyleItemPart(*inner, created.Get()); });
    };
    return Trace::Report(THIS_OPERATION,
                         UntilFailure(CRdfTarv20ComplexStyleProperty::StyleItemPartEnumerator(property), addPart));
}

CfResult CRdfStyleToHmi::GetHmiStyleItem(const CRdfTarv20StyleItem& item, IHmiStyleItem2* ptrStyleItem)
{
    REQUIRE(nullptr != ptrStyleItem, CF_R_INVALID_POINTER);
    const auto addProperty = [&](const auto& property) { return AddPropertyToStyleItem(*property, *ptrStyleItem); };

    CfResult result = SetRenderingTemplate(item.RenderingTemplate, *ptrStyleItem);
    if (Succeeded(result))
        result = UntilFailure(CRdfTarv20StyleItem::PropertyEnumerator(item), addProperty);
    if (Succeeded(result) && item.Flag)
        Ignore(ptrStyleItem->SetFlag(true));
    return Trace::Report(THIS_OPERATION, result);
}

CfResult CRdfStyleToHmi::GetHmiCommonPart(const CRdfTarv20StyleCommonPart& part, IHmiStylePart2* ptrHmiCommonPart)
{
    REQUIRE(nullptr != ptrHmiCommonPart, CF_R_INVALID_POINTER);
    const auto addProperty = [&](const auto& property) { return AddPropertyToStyleItem(*property, *ptrHmiCommonPart); };
    return Trace::Report(THIS_OPERATION,
                         UntilFailure(CRdfTarv20StyleCommonPart::PropertyEnumerator(part), addProperty));
}

CfResult CRdfStyleToHmi::GetHmiStyle(const CRdfTarv20Style& style, IHmiStyle2& hmiStyle)
{
    const auto addItem = [&](const CRdfTarv20StyleItem& item) {
        Hmi::CSimpleHmiPtr<IHmiStyleItem2> created;
        RETURN_IF_FAILED(hmiStyle.CreateStyleItem(item.Type, ToCf(item.Name).GetString(), created.Put()));
        return GetHmiStyleItem(item, created.Get());
    };
    const auto addCommonPart = [&](const CRdfTarv20StyleCommonPart& part) {
        Hmi::CSimpleHmiPtr<IHmiStylePart2> created;
        RETURN_IF_FAILED(hmiStyle.CreateCommonPart(part.Type, created.Put()));
        return GetHmiCommonPart(part, created.Get());
    };

    Ignore(hmiStyle.SetId(style.StyleId));
    SetRenderingTemplates(style, hmiStyle);
    CfResult result = UntilFailure(CRdfTarv20Style::StyleItemEnumerator(style), addItem);
    if (Succeeded(result))
        result = UntilFailure(CRdfTarv20Style::CommonPartEnumerator(style), addCommonPart);
    return Trace::Report(THIS_OPERATION, result);
}
