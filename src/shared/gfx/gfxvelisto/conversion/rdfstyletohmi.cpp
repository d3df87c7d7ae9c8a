#include "conversion/rdfstyletohmi.h"

#include "conversion/hostcalls.h"
#include "gfxvelisto/arrays.h"
#include "gfxvelisto/converters.h"
#include "support/values.h"
#include "support/where.h"

using namespace HmiGfx;

namespace {

CfResult UntilFailure(const auto& elements, auto convert)
{
    for (const auto& element : elements)
        RETURN_IF_FAILED(convert(element));
    return CF_SUCCESS;
}

/// What the style has of its own, which a read goes on without.
void SetIdAndRenderingTemplates(const CRdfTarv20Style& style, IHmiStyle2& hmiStyle)
{
    const Where here(Place::Kind::Style, 0);
    Hmi::Call<&IHmiStyle2::SetId>(&hmiStyle, style.StyleId);
    std::vector<CCfVariant> templates;
    templates.reserve(style.RenderingTemplates.size());
    for (const CRdfFwVantorID& id : CRdfTarv20Style::RenderingTemplateEnumerator(style))
        templates.emplace_back(CCfREF(ToCf(id).Get()));
    const auto array = Hmi::Make<CfInternal::CCfArrayInterfaceImplVariant>(std::move(templates));
    Hmi::Call<&IHmiStyle2::SetRenderingTemplates>(&hmiStyle, array.Get());
}

CfResult SetRenderingTemplate(const CRdfFwVantorID& id, IHmiStyleItem2& hmiItem)
{
    const CCfVariant reference(ToCf(CRdfFwSRef{.Type = CRdfFwSRefType::Id, .Id = id}));
    return Hmi::Call<&IHmiStyleItem2::SetPropertyValue>(&hmiItem, CRdfTarv20ScreenItemPropertyID::RENDERING_TEMPLATE,
                                                        &reference);
}

/// A property without a value stays as the host created it.
CfResult SetSimpleProperty(const CRdfTarv20SimpleStyleProperty& property, IHmiStyleProperty2* ptrProperty)
{
    if (property.Value.IsEmpty())
        return CF_SUCCESS;
    CCfVariant value;
    RETURN_IF_FAILED(CRdfToVantor::GetVariant(property.Value, value));
    return ptrProperty != nullptr ? Hmi::Call<&IHmiStyleProperty2::SetValue>(ptrProperty, &value)
                                  : CF_R_INVALID_POINTER;
}

} // namespace

template <class Owner>
CfResult CRdfStyleToHmi::AddProperty(const Trace::Operation& operation, const CRdfTarv20StylePropertyBase& property,
                                     Owner& owner)
{
    const Where here(Place::Kind::Property, property.PropertyId);
    Hmi::CSimpleHmiPtr<IHmiStyleProperty2> created;
    RETURN_IF_FAILED(Hmi::Call<&Owner::CreateProperty>(&owner, property.PropertyId, created.Put()));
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
    std::uint32_t index = 0;
    const auto addPart = [&](const auto& part) {
        const Where here(Place::Kind::StylePart, index++);
        Hmi::CSimpleHmiPtr<IHmiStylePart2> created;
        RETURN_IF_FAILED(Hmi::Call<&IHmiStyleProperty2::CreatePart>(ptrProperty, part->Type, created.Put()));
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
        Hmi::Call<&IHmiStyleItem2::SetFlag>(ptrStyleItem, true);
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
    std::uint32_t itemIndex = 0;
    const auto addItem = [&](const CRdfTarv20StyleItem& item) {
        Where here(Place::Kind::StyleItem, itemIndex++);
        if (!item.Name.IsEmpty())
            here.Rename(item.Name.View());
        Hmi::CSimpleHmiPtr<IHmiStyleItem2> created;
        RETURN_IF_FAILED(
            Hmi::Call<&IHmiStyle2::CreateStyleItem>(&hmiStyle, item.Type, ToCf(item.Name).GetString(), created.Put()));
        return GetHmiStyleItem(item, created.Get());
    };
    std::uint32_t partIndex = 0;
    const auto addCommonPart = [&](const CRdfTarv20StyleCommonPart& part) {
        const Where here(Place::Kind::CommonPart, partIndex++);
        Hmi::CSimpleHmiPtr<IHmiStylePart2> created;
        RETURN_IF_FAILED(Hmi::Call<&IHmiStyle2::CreateCommonPart>(&hmiStyle, part.Type, created.Put()));
        return GetHmiCommonPart(part, created.Get());
    };

    SetIdAndRenderingTemplates(style, hmiStyle);
    CfResult result = UntilFailure(CRdfTarv20Style::StyleItemEnumerator(style), addItem);
    if (Succeeded(result))
        result = UntilFailure(CRdfTarv20Style::CommonPartEnumerator(style), addCommonPart);
    return Trace::Report(THIS_OPERATION, result);
}
