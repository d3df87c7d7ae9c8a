#include "conversion/tohmi/rdfscreentohmi.h"
#include "support/values.h"

using namespace HmiGfx;

CfResult CRdfScreenToHmi::ProcessProperties(const CRdfTarv20ScreenItem& item, IHmiScreenObject* pScreenObjectBase2)
{
    CALLCHECK_REQUIRE(pScreenObjectBase2 != nullptr, CF_R_INVALID_POINTER);
    for (const CRdfTarv20Property& property : CRdfTarv20ScreenItem::PropertyEnumerator(item)) {
        const CCfVariant value = ToCf(property.Value);
        if (value.IsEmpty())
            continue;
        if (const CCfString name = ToCf(property.Name.Text); name.IsEmpty()) {
            Ignore(pScreenObjectBase2->SetPropertyValue(property.PropertyId, &value, 0));
        } else {
            StoreNamedProperty(item.ElementId, property.PropertyId, name);
            Ignore(pScreenObjectBase2->SetPropertyValueByName(name.GetString(), &value, 0));
        }
    }
    return CF_SUCCESS;
}

void CRdfScreenToHmi::StoreNamedProperty(std::uint32_t uiElementId, std::uint32_t uiPropertyId,
                                         const CCfString& strPropertyName)
{
    CALLCHECK_REQUIRE((0 != uiElementId) && (0 != uiPropertyId) && !strPropertyName.IsEmpty());
    m_mapNamedProperties[{uiElementId, uiPropertyId}] = strPropertyName;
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
