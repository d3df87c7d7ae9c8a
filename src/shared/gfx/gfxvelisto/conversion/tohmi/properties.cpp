#include "conversion/tohmi/rdfscreentohmi.h"
#include "support/values.h"

#include <algorithm>
#include <span>

using namespace HmiGfx;

namespace {

/// The host sets a property by its name when it has one, else by its id. Of the properties that it would set
/// more than once, the object model's look-up finds the first, and so a host read takes that one alone: whether
/// `property` has the name or the id of one of the `earlier` properties.
[[gnu::noinline]] bool RepeatsAnEarlier(std::span<const CRdfTarv20Property> earlier,
                                        const CRdfTarv20Property& property) noexcept
{
    const bool named = !property.Name.Text.IsEmpty();
    return std::ranges::any_of(earlier, [&](const CRdfTarv20Property& other) {
        return named ? other.Name.Text == property.Name.Text
                     : other.Name.Text.IsEmpty() && other.PropertyId == property.PropertyId;
    });
}

} // namespace

CfResult CRdfScreenToHmi::ProcessProperties(const CRdfTarv20ScreenItem& item, IHmiScreenObject* pScreenObjectBase2)
{
    CALLCHECK_REQUIRE(pScreenObjectBase2 != nullptr, CF_R_INVALID_POINTER);
    const CRdfTarv20ScreenItem::PropertyEnumerator properties(item);
    std::uint32_t highestId = 0;
    for (const CRdfTarv20Property& property : properties) {
        const bool unnamed = property.Name.Text.IsEmpty();
        // A host gives its properties in ascending order of their ids, so that each costs a test.
        if (unnamed && property.PropertyId > highestId)
            highestId = property.PropertyId;
        else if (RepeatsAnEarlier(properties.first(static_cast<std::size_t>(&property - properties.data())), property))
            continue;
        const CCfVariant value = ToCf(property.Value);
        if (value.IsEmpty())
            continue;
        // Most properties have no name, which needs no conversion.
        if (const CCfString name = unnamed ? CCfString() : ToCf(property.Name.Text); unnamed || name.IsEmpty()) {
            const auto place = [&] { return Place{.kind = Place::Kind::Property, .number = property.PropertyId}; };
            Hmi::CallIn<&IHmiScreenObject::SetPropertyValue>(place, pScreenObjectBase2, property.PropertyId, &value,
                                                             0U);
        } else {
            StoreNamedProperty(item.ElementId, property.PropertyId, name);
            const auto place = [&] {
                return Place{.kind = Place::Kind::Property, .isNamed = true, .name = property.Name.Text.View()};
            };
            Hmi::CallIn<&IHmiScreenObject::SetPropertyValueByName>(place, pScreenObjectBase2, name.GetString(), &value,
                                                                   0U);
        }
    }
    return CF_SUCCESS;
}

void CRdfScreenToHmi::StoreNamedProperty(std::uint32_t uiElementId, std::uint32_t uiPropertyId,
                                         const CCfString& strPropertyName)
{
    CALLCHECK_REQUIRE((0 != uiElementId) && (0 != uiPropertyId) && !strPropertyName.IsEmpty());
    // The object model's look-up by id finds the first property of the id, so its name stands for the id.
    m_mapNamedProperties.try_emplace({uiElementId, uiPropertyId}, strPropertyName);
}

CRdfScreenToHmi::PropertyKey CRdfScreenToHmi::KeyOf(std::uint32_t elementId, std::uint32_t propertyId,
                                                    const CCfString& name) const
{
    if (!name.IsEmpty())
        return {elementId, 0, name};
    if (propertyId >= CRdfTarv20DcsFaceplatePropertyID::DCS_FACEPLATE_PROPERTY_ID_MIN) {
        if (const auto stored = m_mapNamedProperties.find({elementId, propertyId});
            stored != m_mapNamedProperties.end())
            return {elementId, 0, stored->second};
    }
    return {elementId, propertyId, {}};
}

Hmi::CSimpleHmiPtr<IHmiProperty> CRdfScreenToHmi::GetPropertyInstance(const ScreenObject& object,
                                                                      std::uint32_t elementId, std::uint32_t propertyId,
                                                                      const CCfString& name) const
{
    if (!name.IsEmpty())
        return Hmi::Get(object, &IHmiScreenObject::GetPropertyByName, name.GetString());
    if (propertyId >= CRdfTarv20DcsFaceplatePropertyID::DCS_FACEPLATE_PROPERTY_ID_MIN) {
        if (const auto stored = m_mapNamedProperties.find({elementId, propertyId});
            stored != m_mapNamedProperties.end())
            return Hmi::Get(object, &IHmiScreenObject::GetPropertyByName, stored->second.GetString());
    }
    return Hmi::Get(object, &IHmiScreenObject::GetProperty, propertyId);
}
