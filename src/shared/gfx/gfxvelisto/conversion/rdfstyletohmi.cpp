/*
 * Rebuilds a style in the host from the top down: its own values, then its items, then its common
 * parts. On each level the host creates the child first, the child is filled next, and a failed
 * result travels back up through the loops, which end there. Properties may nest: a complex one
 * holds parts, whose properties come through `AddProperty` again, so the recursion is as deep as
 * the source. The functions share no state besides the `Where` holders, which mark where the read
 * stands while a level is open.
 */
#include "conversion/rdfstyletohmi.h"

#include "conversion/hostcalls.h"
#include "gfxvelisto/arrays.h"
#include "gfxvelisto/converters.h"
#include "support/values.h"
#include "support/where.h"

using namespace HmiGfx;

namespace {

// An empty sequence succeeds. Elements behind the first failing one are not visited, so nothing is
// created for them. An enumerator handed in as a temporary stays alive through the loop, as the
// reference parameter is bound to it for the whole call.
CfResult UntilFailure(const auto& elements, auto convert)
{
    for (const auto& element : elements)
        RETURN_IF_FAILED(convert(element));
    return CF_SUCCESS;
}

/// Fills what the host's `create` hands out through its last parameter, with `arguments` before that, by `fill`: the
/// host's failure, or `CF_R_INVALID_POINTER` when it hands out nothing, whose record names it, ends the read.
template <auto create>
CfResult CreateAndFill(const auto& owner, const auto& fill, auto... arguments)
{
    // The result is tested before the value, so a host that fails and hands out nothing reports
    // its own failure and not the invalid pointer.
    const auto answer = Hmi::CreateWithResult<create>(owner, arguments...);
    RETURN_IF_FAILED(answer.result);
    return answer.value ? fill(answer.value.Get()) : CF_R_INVALID_POINTER;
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
    // A style without templates passes an empty array here; the call is not skipped.
    const auto array = Hmi::Make<CfInternal::CCfArrayInterfaceImplVariant>(std::move(templates));
    Hmi::Call<&IHmiStyle2::SetRenderingTemplates>(&hmiStyle, array.Get());
}

// The bare id is wrapped as a reference of type `Id` and then in a variant, because the template
// goes through the host's general property setter. Unlike the template list of a style, a failure
// here is returned and ends the item.
CfResult SetRenderingTemplate(const CRdfFwVantorID& id, IHmiStyleItem2& hmiItem)
{
    const CCfVariant reference(ToCf(CRdfFwSRef{.Type = CRdfFwSRefType::Id, .Id = id}));
    return Hmi::Call<&IHmiStyleItem2::SetPropertyValue>(&hmiItem, CRdfTarv20ScreenItemPropertyID::RENDERING_TEMPLATE,
                                                        &reference);
}

/// A property without a value stays as the host created it.
CfResult SetSimpleProperty(const CRdfTarv20SimpleStyleProperty& property, IHmiStyleProperty2* ptrProperty)
{
    // Tested before the pointer, so a property without a value succeeds even when the host handed
    // out null. The pointer is tested last, after the conversion, whose failure therefore takes
    // precedence.
    if (property.Value.IsEmpty())
        return CF_SUCCESS;
    CCfVariant value;
    RETURN_IF_FAILED(CRdfToVantor::GetVariant(property.Value, value));
    return ptrProperty != nullptr ? Hmi::Call<&IHmiStyleProperty2::SetValue>(ptrProperty, &value)
                                  : CF_R_INVALID_POINTER;
}

} // namespace

// The kind is decided by the C++ type of `property`; `StylePropertyType` serves only the record
// about an unsupported one. `operation` comes from the caller, so that this record carries the
// caller's name.
template <class Owner>
CfResult CRdfStyleToHmi::AddProperty(const Trace::Operation& operation, const CRdfTarv20StylePropertyBase& property,
                                     Owner& owner)
{
    const Where here(Place::Kind::Property, property.PropertyId);
    // Creation precedes the choice of the kind, so an unsupported property already exists in the
    // host when the read ends with `CF_R_NOT_IMPLEMENTED`. Null is left to the branches below,
    // which treat it differently.
    const auto [result, created] = Hmi::CreateWithResult<&Owner::CreateProperty>(&owner, property.PropertyId);
    RETURN_IF_FAILED(result);
    // A simple property without a value needs nothing of what the host creates.
    if (const auto* simple = dynamic_cast<const CRdfTarv20SimpleStyleProperty*>(&property))
        return SetSimpleProperty(*simple, created.Get());
    // Here null is a failure even if the property has no parts to add.
    if (const auto* complex = dynamic_cast<const CRdfTarv20ComplexStyleProperty*>(&property))
        return created ? SetComplexProperty(*complex, created.Get()) : CF_R_INVALID_POINTER;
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

// Works depth first. With two parts of two properties each, part 0 is created and gets both its
// properties before part 1 is created; if the second property of part 0 fails, part 1 is never
// asked for.
CfResult CRdfStyleToHmi::SetComplexProperty(const CRdfTarv20ComplexStyleProperty& property,
                                            IHmiStyleProperty2* ptrProperty)
{
    REQUIRE(nullptr != ptrProperty, CF_R_INVALID_POINTER);
    std::uint32_t index = 0;
    const auto addPart = [&](const auto& part) {
        // The holder lives until the part is filled, so a failure in an inner property is still
        // recorded under its part.
        const Where here(Place::Kind::StylePart, index++);
        const auto fill = [&](IHmiStylePart2* created) {
            return UntilFailure(CRdfTarv20StyleItemPart::PropertyEnumerator(*part),
                                [&](const auto& inner) { return AddPropertyToStyleItemPart(*inner, created); });
        };
        return CreateAndFill<&IHmiStyleProperty2::CreatePart>(ptrProperty, fill, part->Type);
    };
    return Trace::Report(THIS_OPERATION,
                         UntilFailure(CRdfTarv20ComplexStyleProperty::StyleItemPartEnumerator(property), addPart));
}

CfResult CRdfStyleToHmi::GetHmiStyleItem(const CRdfTarv20StyleItem& item, IHmiStyleItem2* ptrStyleItem)
{
    REQUIRE(nullptr != ptrStyleItem, CF_R_INVALID_POINTER);
    const auto addProperty = [&](const auto& property) { return AddPropertyToStyleItem(*property, *ptrStyleItem); };

    // The template goes first, and an item that cannot take it gets no properties.
    CfResult result = SetRenderingTemplate(item.RenderingTemplate, *ptrStyleItem);
    if (Succeeded(result))
        result = UntilFailure(CRdfTarv20StyleItem::PropertyEnumerator(item), addProperty);
    // Only a true flag is passed on; otherwise the item keeps what the host gave it. Being last,
    // the flag reaches only items whose properties all succeeded.
    if (Succeeded(result) && item.Flag)
        Hmi::Call<&IHmiStyleItem2::SetFlag>(ptrStyleItem, true);
    return Trace::Report(THIS_OPERATION, result);
}

CfResult CRdfStyleToHmi::GetHmiCommonPart(const CRdfTarv20StyleCommonPart& part, IHmiStylePart2* ptrHmiCommonPart)
{
    REQUIRE(nullptr != ptrHmiCommonPart, CF_R_INVALID_POINTER);
    // `AddPropertyToStyleItem` accepts a part as well, as its owner is deduced. The pointer may be
    // dereferenced because it was tested above, once for all properties.
    const auto addProperty = [&](const auto& property) { return AddPropertyToStyleItem(*property, *ptrHmiCommonPart); };
    return Trace::Report(THIS_OPERATION,
                         UntilFailure(CRdfTarv20StyleCommonPart::PropertyEnumerator(part), addProperty));
}

CfResult CRdfStyleToHmi::GetHmiStyle(const CRdfTarv20Style& style, IHmiStyle2& hmiStyle)
{
    std::uint32_t itemIndex = 0;
    const auto addItem = [&](const CRdfTarv20StyleItem& item) {
        // Unnamed items are counted too, so the number remains the position in the style: of three
        // items where only the middle one has no name, that one is entered as 1.
        Where here(Place::Kind::StyleItem, itemIndex++);
        if (!item.Name.IsEmpty())
            here.Rename(item.Name.View());
        const auto fill = [&](IHmiStyleItem2* created) { return GetHmiStyleItem(item, created); };
        // The converted name is a temporary that lasts to the end of this statement, and so
        // through both creating and filling the item.
        return CreateAndFill<&IHmiStyle2::CreateStyleItem>(&hmiStyle, fill, item.Type, ToCf(item.Name).GetString());
    };
    std::uint32_t partIndex = 0;
    const auto addCommonPart = [&](const CRdfTarv20StyleCommonPart& part) {
        const Where here(Place::Kind::CommonPart, partIndex++);
        const auto fill = [&](IHmiStylePart2* created) { return GetHmiCommonPart(part, created); };
        return CreateAndFill<&IHmiStyle2::CreateCommonPart>(&hmiStyle, fill, part.Type);
    };

    SetIdAndRenderingTemplates(style, hmiStyle);
    CfResult result = UntilFailure(CRdfTarv20Style::StyleItemEnumerator(style), addItem);
    // Common parts are reached only when every item succeeded. They have a counter of their own
    // and start again at 0.
    if (Succeeded(result))
        result = UntilFailure(CRdfTarv20Style::CommonPartEnumerator(style), addCommonPart);
    return Trace::Report(THIS_OPERATION, result);
}
