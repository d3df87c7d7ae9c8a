#include "tests/support/faceplatesamples.h"

#include "tests/support/description.h"

namespace test {

using namespace HmiGfx;

namespace {

using Type = IGfxRDFFacePlateType;
using Property = IGfxRDFFacePlateProperty;
using Simple = IGfxRDFFacePlateSimpleInterfaceProperty;

void AddItem(const Ptr<Type>& type, std::uint32_t typeId, std::uint32_t propertyId)
{
    const CCfVariant value(std::uint8_t{9});
    Require(type->SetScreenItemPropertyWithName(Get(type, &Type::AddScreenItem, typeId), propertyId, 0, &value,
                                                CCfString(L"Left").GetString(), 0));
}

Ptr<Property> AddProperty(const Ptr<Type>& type, std::uint32_t id, std::uint32_t parentId, std::wstring_view name)
{
    Ptr<Property> property;
    Get(type, &Type::AddFacePlateProperty, property.Put());
    Require(property->SetPropertyID(id));
    Require(property->SetParentInterfaceProperty(parentId));
    Require(property->SetInterfacePropertyName(CCfString(name).GetString()));
    return property;
}

std::string DescribeItem(const Ptr<IGfxRDFScreenItem>& item)
{
    using I = IGfxRDFScreenItem;
    std::string text = "item" + Fields(item, &I::GetType, &I::GetElementId);
    for (const auto& property : All(item, &I::GetFirstProperty, &I::GetNextProperty))
        text += Fields(property, &IGfxRDFProperty::GetPropertyID, &IGfxRDFProperty::GetValue);
    return text + '\n';
}

std::string DescribePart(const Ptr<Simple>& part)
{
    using Link = IGfxRDFFacePlateInterfacePropertyLink;
    std::string text =
        "  simple" +
        Fields(part, &Simple::GetDefaultValue, &Simple::GetDataType, &Simple::GetTagTypeElement, &Simple::GetGroupID) +
        '\n';
    for (const auto& link : All(part, &Simple::GetFirstInterfacePropertyLink, &Simple::GetNextInterfacePropertyLink))
        text += "    link" + Fields(link, &Link::GetLinkedObject, &Link::GetLinkedProperty) + '\n';
    return text;
}

} // namespace

Ptr<Type> SampleFacePlateType()
{
    const auto type = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance);
    AddItem(type, 30, 40);
    AddItem(type, 31, 41);

    const auto part = Get(AddProperty(type, 10000, 0xFFFFFFFF, L"Speed"), &Property::GetSimpleInterfaceProperty, 1);
    const CCfVariant value(std::int16_t{-2});
    Require(part->SetDefaultValue(&value));
    Require(part->SetTagTypeElement(CCfSREF::FromName(CCfString(L"Rpm").GetString()).Get()));
    Require(part->SetGroupID(5));
    Require(part->AddInterfacePropertyLink(2, 41));
    Require(type->AddInterfacePropertyLink(0, 1, 40));

    AddProperty(type, 10001, 10000, L"Motor");
    Require(type->SetComplexInterfaceProperty(1, CCfSREF(tagCFREF{0, 7, 0, 0, 0, 0}).Get()));
    return type;
}

std::string Describe(const Ptr<Property>& property)
{
    std::string text = "property" +
                       Fields(property, &Property::GetPropertyID, &Property::GetParentInterfaceProperty,
                              &Property::GetInterfacePropertyName) +
                       '\n';
    if (Ptr<Simple> part; Succeeded(property->GetSimpleInterfaceProperty(0, part.Put())))
        text += DescribePart(part);
    using Complex = IGfxRDFFacePlateComplexInterfaceProperty;
    if (Ptr<Complex> part; Succeeded(property->GetComplexInterfaceProperty(0, part.Put())))
        text += "  complex" + Fields(part, &Complex::GetTagTypeOrigin) + '\n';
    return text;
}

std::string DescribeFacePlateType(const Ptr<Type>& type)
{
    std::string text;
    for (const auto& item : All(type, &Type::GetFirstScreenItem, &Type::GetNextScreenItem))
        text += DescribeItem(item);
    for (const auto& property : All(type, &Type::GetFirstFacePlateProperty, &Type::GetNextFacePlateProperty))
        text += Describe(property);
    return text;
}

} // namespace test
