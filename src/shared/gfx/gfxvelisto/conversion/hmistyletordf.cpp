/*
 * Walks a host style from the top down and fills the entity on the way: items and common parts,
 * their properties, and the parts of complex properties, which hold properties again. ForEach
 * drives most levels and hands each result to Keep, so the converters return just their own
 * failures. Getters that fail without a result of their own are caught by the ValueCheck that
 * GetRdfStyle opens around the walk. m_depth and m_tooDeep bound the recursion. Nothing resets
 * m_result or m_tooDeep, so each style needs a fresh converter.
 */
#include "conversion/hmistyletordf.h"

#include "conversion/hostcalls.h"
#include "support/trace.h"
#include "support/values.h"
#include "support/where.h"

using namespace HmiGfx;

namespace {

/// What a getter hands out; 0, false or empty when it fails, whatever it stored.
template <auto Getter, Hmi::Need need = Hmi::Optional>
auto GetOrDefault(const auto& object, auto... arguments)
{
    auto answer = Hmi::Ask<Getter, need>(object, arguments...);
    if (Failed(answer.result))
        answer.value = {};
    // A member of a local variable is not moved implicitly on return, so without std::move a
    // holder would be copied.
    return std::move(answer.value);
}

void AddRenderingTemplates(const Hmi::CSimpleHmiPtr<IHmiStyle>& hmiStyle, CRdfTarv20Style& style)
{
    const auto hmiStyle2 = Hmi::Offered<IHmiStyle2>(hmiStyle);
    if (!hmiStyle2)
        return;
    const auto templates = Hmi::Items<&ICfArrayVariant::GetCount, &ICfArrayVariant::GetAt>(
        GetOrDefault<&IHmiStyle2::GetRenderingTemplates>(hmiStyle2));
    for (const auto& [index, result, value] : templates) {
        // The walk asks for each element as Required and has refused a failing one already, so the
        // branch below adds a record just for a success of the wrong kind.
        if (value.vt == CF_VT_REF)
            style.RenderingTemplates.push_back(ToRdf(value.ref));
        else if (Succeeded(result))
            ValueCheck::Refuse("%1: Rendering template %2 is a value of kind 0x%3:X, not a REF", index,
                               std::uint32_t{value.vt});
    }
}

} // namespace

void CHmiStyleToRdf::Keep(CfResult result)
{
    if (Failed(result) && Succeeded(m_result))
        m_result = result;
}

template <class Interface, auto Getter>
void CHmiStyleToRdf::ForEach(const auto& owner, auto convert)
{
    const auto collection = Hmi::Ask<Getter, Hmi::Required>(owner);
    if (Failed(collection.result))
        return Keep(collection.result);
    // Items asks for the count as Optional here: a collection that fails to give it is noted and
    // walked as an empty one.
    for (const auto& [index, result, object] : Hmi::Items(collection.value)) {
        Keep(Failed(result) ? result : convert(Hmi::Demand<Interface>(object), index));
        // Tested after each element, so that every enclosing ForEach stops too once a part below
        // was too deep.
        if (m_tooDeep)
            return;
    }
}

CfResult CHmiStyleToRdf::GetRdfStyle(const Hmi::CSimpleHmiPtr<IHmiStyle>& ptrStyle, CRdfTarv20Style& style)
{
    REQUIRE(nullptr != ptrStyle, CF_R_INVALID_POINTER);
    // Has to exist before the first getter is called, because a refusal goes to the innermost
    // check.
    const ValueCheck values(THIS_OPERATION);
    style.StyleId = Hmi::Get<&IHmiStyle::GetId, Hmi::Required>(ptrStyle);
    AddRenderingTemplates(ptrStyle, style);
    ForEach<IHmiStyleItem, &IHmiStyle::GetStyleItems>(ptrStyle, [&](const HmiItem& item, std::uint32_t index) {
        return GetRdfStyleItem(item, index, style.StyleItems.emplace_back());
    });
    AddCommonParts(ptrStyle, style);
    // A refused getter leaves a default behind and the walk goes on, so this is where it turns
    // into a result. A failure kept earlier, such as that of a collection, stays in front of
    // CF_R_FAILED.
    Keep(values.HasFailed() ? CF_R_FAILED : CF_SUCCESS);
    return m_result;
}

CfResult CHmiStyleToRdf::GetRdfStyleItem(const HmiItem& ptrStyleItem, std::uint32_t index, CRdfTarv20StyleItem& item)
{
    REQUIRE(nullptr != ptrStyleItem, CF_R_INVALID_POINTER);
    // Entered by index first, so that a record about the name itself can already tell which item
    // it is.
    Where here(Place::Kind::StyleItem, index);
    // A malformed name is written as the empty one, which would not tell the items apart.
    item.Name = ToRdf(GetOrDefault<&IHmiStyleItem::GetName>(ptrStyleItem));
    if (!item.Name.IsEmpty())
        here.Rename(item.Name.View());
    item.Type = GetOrDefault<&IHmiStyleItem::GetTypeId, Hmi::Required>(ptrStyleItem);
    item.RenderingTemplate = ToRdf(CCfREF::RefFromVariant(GetOrDefault<&IHmiStyleItem::GetPropertyValue>(
        ptrStyleItem, CRdfTarv20ScreenItemPropertyID::RENDERING_TEMPLATE)));
    item.Flag = GetOrDefault<&IHmiStyleItem::GetFlag>(ptrStyleItem);
    ForEach<IHmiStyleProperty, &IHmiStyleItem::GetProperties>(
        ptrStyleItem,
        [&](const HmiProperty& property, std::uint32_t) { return AddPropertyToStyleItem(property, item.Properties); });
    // Failures of the properties are already kept by ForEach; returning them again is not needed.
    return CF_SUCCESS;
}

void CHmiStyleToRdf::AddCommonParts(const Hmi::CSimpleHmiPtr<IHmiStyle>& hmiStyle, CRdfTarv20Style& style)
{
    const auto parts = Hmi::Ask<&IHmiStyle::GetCommonParts, Hmi::Required>(hmiStyle);
    if (Failed(parts.result))
        return Keep(parts.result);
    // There is no test of m_tooDeep here, but once it is set, each further part converts one
    // property at most, since ForEach leaves after its first element.
    for (const auto& [index, result, object] : Hmi::Items(parts.value)) {
        const Where here(Place::Kind::CommonPart, index);
        Keep(result);
        // The entry is added only for an object that answers the interface, and Demand fails the
        // write for one that does not.
        if (const HmiPart part = Hmi::Demand<IHmiStylePart>(object))
            GetRdfCommonPart(part, style.CommonParts.emplace_back());
    }
}

// Works at m_depth 0, as for a style item: only parts inside complex properties count as nesting.
void CHmiStyleToRdf::GetRdfCommonPart(const HmiPart& hmiPart, CRdfTarv20StyleCommonPart& part)
{
    part.Type = GetOrDefault<&IHmiStylePart::GetTypeId, Hmi::Required>(hmiPart);
    ForEach<IHmiStyleProperty, &IHmiStylePart::GetProperties>(hmiPart, [&](const HmiProperty& property, std::uint32_t) {
        return AddPropertyToStyleItem(property, part.Properties);
    });
}

CfResult CHmiStyleToRdf::AddPropertyToStyleItem(const HmiProperty& ptrStyleProperty, Properties& properties)
{
    REQUIRE(nullptr != ptrStyleProperty, CF_R_INVALID_POINTER);
    return AddProperty(ptrStyleProperty, properties);
}

CfResult CHmiStyleToRdf::AddPropertyToStyleItemPart(const HmiProperty& ptrStyleProperty, Properties& properties)
{
    REQUIRE(nullptr != ptrStyleProperty, CF_R_INVALID_POINTER);
    return AddProperty(ptrStyleProperty, properties);
}

CfResult CHmiStyleToRdf::AddProperty(const HmiProperty& hmiProperty, Properties& properties)
{
    // A failing getter gives false and so leads to the simple branch, but the write has failed by
    // then.
    const bool isComplex = GetOrDefault<&IHmiStyleProperty::IsComplex, Hmi::Required>(hmiProperty);
    const std::uint32_t id = GetOrDefault<&IHmiStyleProperty::GetPropertyId, Hmi::Required>(hmiProperty);
    const Where here(Place::Kind::Property, id);
    if (isComplex) {
        const auto complex = Hmi::Make<CRdfTarv20ComplexStyleProperty>();
        ForEach<IHmiStylePart, &IHmiStyleProperty::GetParts>(
            hmiProperty,
            [&](const HmiPart& part, std::uint32_t index) { return AddItemPartToProperty(part, index, *complex); });
        properties.emplace_back(complex);
    } else {
        const auto [result, value] = Hmi::Ask<&IHmiStyleProperty::GetValue, Hmi::Required>(hmiProperty);
        // Leaves before anything is appended, so a value that fails adds no property.
        RETURN_IF_FAILED(result);
        const auto simple = Hmi::Make<CRdfTarv20SimpleStyleProperty>();
        simple->Value = ToRdf(value);
        properties.emplace_back(simple);
    }
    // The recursion above appends to the lists of inner parts and not to this one, so the last
    // element is the property just added, in both branches.
    properties.back()->PropertyId = id;
    return CF_SUCCESS;
}

CfResult CHmiStyleToRdf::AddItemPartToProperty(const HmiPart& ptrItemPart, std::uint32_t index,
                                               CRdfTarv20ComplexStyleProperty& property)
{
    REQUIRE(nullptr != ptrItemPart, CF_R_INVALID_POINTER);
    // Equality is enough because m_depth rises by one at a time. If the limit were 3, nested parts
    // would enter with 0, 1 and 2, and the fourth would meet 3 and be refused before it is added.
    if (m_depth == kRdfMaxNesting) {
        Trace::Write(Trace::kFailure, "%1: Parts are nested deeper than %2", THIS_OPERATION, kRdfMaxNesting);
        m_tooDeep = true;
        return CF_R_FAILED;
    }
    const Where here(Place::Kind::StylePart, index);
    CRdfTarv20StyleItemPart& part = *property.ItemParts.emplace_back(Hmi::Make<CRdfTarv20StyleItemPart>());
    part.Type = GetOrDefault<&IHmiStylePart::GetTypeId, Hmi::Required>(ptrItemPart);
    ++m_depth;
    ForEach<IHmiStyleProperty, &IHmiStylePart::GetProperties>(
        ptrItemPart,
        [&](const HmiProperty& inner, std::uint32_t) { return AddPropertyToStyleItemPart(inner, part.Properties); });
    // ForEach returns normally even when it stops early, so the depth is restored and sibling
    // parts start from the same value.
    --m_depth;
    return CF_SUCCESS;
}
