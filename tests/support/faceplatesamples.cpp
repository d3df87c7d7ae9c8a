/*
 * Builds a sample faceplate type through its interfaces and turns such types into text for
 * comparison. `SampleFacePlateType` adds two items and then the interface properties whose links
 * name them, while `AddSampleInterface` can fill a type on its own. The describing functions go
 * from type to property to part to link, each adding its lines behind those of its holder.
 */
#include "tests/support/faceplatesamples.h"

#include "tests/support/description.h"
#include "tests/support/screendescription.h"
#include "tests/support/screensamples.h"

namespace test {

using namespace HmiGfx;

namespace {

using Type = IGfxRDFFacePlateType;
using Property = IGfxRDFFacePlateProperty;
using Simple = IGfxRDFFacePlateSimpleInterfaceProperty;
using Link = IGfxRDFFacePlateInterfacePropertyLink;

void AddItem(const Ptr<Type>& type, std::uint32_t typeId, std::uint32_t propertyId)
{
    Require(SetProperty(type, Get(type, &Type::AddScreenItem, typeId), propertyId, CCfVariant(std::uint8_t{9}), 0,
                        L"Left"));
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

std::string DescribeLink(const Ptr<Link>& link)
{
    return "link" + Fields(link, &Link::GetLinkedObject, &Link::GetLinkedProperty) + '\n';
}

std::string DescribePart(const Ptr<Simple>& part)
{
    return "simple" +
           Fields(part, &Simple::GetDefaultValue, &Simple::GetDataType, &Simple::GetTagTypeElement,
                  &Simple::GetGroupID) +
           '\n' +
           Children(part, &Simple::GetFirstInterfacePropertyLink, &Simple::GetNextInterfacePropertyLink, DescribeLink);
}

} // namespace

Ptr<Type> SampleFacePlateType()
{
    const auto type = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance);
    // The order matters: these become items 1 and 2, and the links below name item 1 with property
    // 40 and item 2 with property 41.
    AddItem(type, 30, 40);
    AddItem(type, 31, 41);
    AddSampleInterface(type);
    return type;
}

void AddSampleInterface(const Ptr<Type>& type)
{
    // A part has to come back here for a property that was only just added. `Describe` passes 0
    // instead and takes a missing part as an ordinary answer.
    const auto part = Get(AddProperty(type, 10000, 0xFFFFFFFF, L"Speed"), &Property::GetSimpleInterfaceProperty, 1);
    const CCfVariant value(std::int16_t{-2});
    Require(part->SetDefaultValue(&value));
    Require(part->SetTagTypeElement(CCfSREF::FromName(CCfString(L"Rpm").GetString()).Get()));
    Require(part->SetGroupID(5));
    Require(part->AddInterfacePropertyLink(2, 41));
    Require(type->AddInterfacePropertyLink(0, 1, 40));

    // The parent is the id of the property above, so this one stands below "Speed", whose own
    // parent is 0xFFFFFFFF.
    AddProperty(type, 10001, 10000, L"Motor");
    Require(type->SetComplexInterfaceProperty(1, CCfSREF(tagCFREF{0, 7, 0, 0, 0, 0}).Get()));
}

std::string Describe(const Ptr<Property>& property)
{
    std::string text = "interface" +
                       Fields(property, &Property::GetPropertyID, &Property::GetParentInterfaceProperty,
                              &Property::GetInterfacePropertyName) +
                       '\n';
    // A part that the property lacks adds no line, so the text also shows which kind of property
    // it is.
    if (Ptr<Simple> part; Succeeded(property->GetSimpleInterfaceProperty(0, part.Put())))
        text += DescribePart(part);
    using Complex = IGfxRDFFacePlateComplexInterfaceProperty;
    if (Ptr<Complex> part; Succeeded(property->GetComplexInterfaceProperty(0, part.Put())))
        text += "complex" + Fields(part, &Complex::GetTagTypeOrigin) + '\n';
    return text;
}

std::string DescribeFacePlateType(const Ptr<Type>& type)
{
    // `Describe` has several overloads. `Children` takes its function type from the getters, and
    // this picks the one for properties.
    return DescribeItems(type) +
           Children(type, &Type::GetFirstFacePlateProperty, &Type::GetNextFacePlateProperty, Describe);
}

} // namespace test
