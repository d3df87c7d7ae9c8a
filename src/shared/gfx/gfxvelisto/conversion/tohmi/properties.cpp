#include "conversion/tohmi/rdfscreentohmi.h"
#include "support/values.h"

#include <set>
#include <span>
#include <string_view>

using namespace HmiGfx;

namespace {

/// The names and ids of the properties of one item, up to one of them. The host sets a property by its name when it
/// has one, else by its id; of the properties that it would set more than once, the object model's look-up finds
/// the first, and so a host read takes that one alone. They are filed only when first asked for, since a host gives
/// its properties in ascending order of their ids, and those need no look-up.
class EarlierProperties {
public:
    explicit EarlierProperties(std::span<const CRdfTarv20Property> properties) noexcept : m_properties(properties) {}

    /// Whether the property at `index` has the name, or has no name and the id, of one before it. Asked in
    /// ascending order of `index`; out of line, so that the loop that asks stays small.
    [[gnu::noinline]] bool Repeats(std::size_t index)
    {
        for (; m_filed < index; ++m_filed)
            File(m_properties[m_filed]);
        ++m_filed;
        return !File(m_properties[index]);
    }

private:
    /// Whether none before it had its name, or its id without a name.
    bool File(const CRdfTarv20Property& property)
    {
        if (property.Name.Text.IsEmpty())
            return m_ids.insert(property.PropertyId).second;
        return m_names.insert(property.Name.Text.View()).second;
    }

    std::span<const CRdfTarv20Property> m_properties;
    /// The properties before this one are filed.
    std::size_t m_filed = 0;
    std::set<std::uint32_t> m_ids;
    std::set<std::string_view> m_names;
};

} // namespace

CfResult CRdfScreenToHmi::ProcessProperties(const CRdfTarv20ScreenItem& item, IHmiScreenObject* pScreenObjectBase2)
{
    CALLCHECK_REQUIRE(pScreenObjectBase2 != nullptr, CF_R_INVALID_POINTER);
    const CRdfTarv20ScreenItem::PropertyEnumerator properties(item);
    EarlierProperties earlier(properties);
    std::uint32_t highestId = 0;
    for (const CRdfTarv20Property& property : properties) {
        const bool unnamed = property.Name.Text.IsEmpty();
        // A host gives its properties in ascending order of their ids, so that each costs a test.
        if (unnamed && property.PropertyId > highestId)
            highestId = property.PropertyId;
        else if (earlier.Repeats(static_cast<std::size_t>(&property - properties.data())))
            continue;
        // What does not convert is recorded by the property's id, which every property has.
        const auto inProperty = [&] { return Place{.kind = Place::Kind::Property, .number = property.PropertyId}; };
        const CCfVariant value = ToCfIn(inProperty, property.Value);
        if (value.IsEmpty())
            continue;
        // Most properties have no name, which needs no conversion.
        const CCfString name = unnamed ? CCfString() : ToCfIn(inProperty, property.Name.Text);
        if (unnamed || name.IsEmpty()) {
            Hmi::CallIn<&IHmiScreenObject::SetPropertyValue>(inProperty, pScreenObjectBase2, property.PropertyId,
                                                             &value, 0U);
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

template <Hmi::None none>
Hmi::Answer<Hmi::CSimpleHmiPtr<IHmiProperty>>
CRdfScreenToHmi::GetPropertyInstance(const ScreenObject& object, std::uint32_t elementId, std::uint32_t propertyId,
                                     const CCfString& name, LeftOut leftOut) const
{
    const auto place = [leftOut] { return Place{.kind = leftOut.kind, .number = leftOut.number}; };
    if (!name.IsEmpty())
        return Hmi::Fetch<&IHmiScreenObject::GetPropertyByName, none>(place, object, name.GetString());
    if (propertyId >= CRdfTarv20DcsFaceplatePropertyID::DCS_FACEPLATE_PROPERTY_ID_MIN) {
        if (const auto stored = m_mapNamedProperties.find({elementId, propertyId});
            stored != m_mapNamedProperties.end())
            return Hmi::Fetch<&IHmiScreenObject::GetPropertyByName, none>(place, object, stored->second.GetString());
    }
    return Hmi::Fetch<&IHmiScreenObject::GetProperty, none>(place, object, propertyId);
}

template Hmi::Answer<Hmi::CSimpleHmiPtr<IHmiProperty>>
CRdfScreenToHmi::GetPropertyInstance<Hmi::Loses>(const ScreenObject&, std::uint32_t, std::uint32_t, const CCfString&,
                                                 LeftOut) const;
template Hmi::Answer<Hmi::CSimpleHmiPtr<IHmiProperty>>
CRdfScreenToHmi::GetPropertyInstance<Hmi::IsNotExisting>(const ScreenObject&, std::uint32_t, std::uint32_t,
                                                         const CCfString&, LeftOut) const;
