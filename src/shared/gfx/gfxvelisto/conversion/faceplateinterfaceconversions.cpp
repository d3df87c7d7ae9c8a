/*
 * Converts a property of a faceplate type between the host's IHmiPropertyInfo and the RDF
 * entities, in both directions. From the host, an object that answers IHmiTagPropertyInfo becomes
 * a tag entity and one that does not an item entity, with the values taken through getters that
 * preset what fails. To the host, PropertyType picks the reader, which adds a property to the
 * host's type and then fills it. uiPropertyId is the caller's counter, which a reader advances as
 * it adds.
 */
#include "gfxvelisto/faceplateconversions.h"

#include "conversion/hostcalls.h"
#include "rdf/entity/faceplateproperties.h"
#include "support/trace.h"
#include "support/values.h"

using namespace HmiGfx;

namespace conversions::faceplateProperty {
namespace {

using FaceplateProperty = Hmi::CSimpleHmiPtr<CRdfTarv20FaceplatePropertyBase>;
using TagPropertyType = CRdfTarv20FaceplateTagPropertyType;

// From the host

FaceplateProperty CreateItemProperty(const Hmi::CSimpleHmiPtr<IHmiPropertyInfo>& info)
{
    auto property = Hmi::Make<CRdfTarv20FaceplateProperty>();
    property->TypeSpecifier = Hmi::Get<&IHmiPropertyInfo::GetTypeSpecifier>(info);
    property->InfoText = ToRdf(Hmi::Get<&IHmiPropertyInfo::GetTypeName>(info));
    property->TypeDescriptorId = Hmi::Get<&IHmiPropertyInfo::GetTypeDescriptorId>(info);
    property->DefaultValue = ToRdf(Hmi::Get<&IHmiPropertyInfo::GetDefaultValue>(info));
    Narrow(property->PartMultiplicityFlag, Hmi::Get<&IHmiPropertyInfo::HasMultipleParts>(info), "multiple-parts flag");
    // The name is the one getter here that is asked as Required, so its failure fails the write;
    // the others leave 0, false or empty with a note.
    property->Name = ToRdf(Hmi::Get<&IHmiPropertyInfo::GetName, Hmi::Required>(info));
    return property;
}

FaceplateProperty CreateTagProperty(const Hmi::CSimpleHmiPtr<IHmiTagPropertyInfo>& tagInfo)
{
    auto property = Hmi::Make<CRdfTarv20FaceplateTagProperty>();
    property->TagNumber = Hmi::Get<&IHmiTagPropertyInfo::GetTagNumber>(tagInfo);
    property->TagReference = ToRdf(Hmi::Get<&IHmiTagPropertyInfo::GetTagRef>(tagInfo));
    // Any kind other than Complex is stored as SIMPLE_TAG, so a tag of kind Unknown goes back to
    // the host as Simple.
    const bool isComplex =
        Hmi::Get<&IHmiTagPropertyInfo::GetTagKind, Hmi::Required>(tagInfo) == HmiTagPropertyKind::Complex;
    property->TagPropertyType = isComplex ? TagPropertyType::COMPLEX_TAG : TagPropertyType::SIMPLE_TAG;
    property->DataType = Hmi::Get<&IHmiTagPropertyInfo::GetTagDataType>(tagInfo);
    // The name is read through the general interface, which a tag object has to answer too. Demand
    // fails the write when it does not, and the test keeps Get away from a null holder.
    if (const auto info = Hmi::Demand<IHmiPropertyInfo>(tagInfo))
        property->Name = ToRdf(Hmi::Get<&IHmiPropertyInfo::GetName, Hmi::Required>(info));
    return property;
}

// To the host

bool HoldsParts(const CRdfTarv20FaceplateProperty& property) noexcept
{
    return property.TypeSpecifier == CRdfTypeSpecifier::HMI_SCREEN_MODEL_PART;
}

std::uint32_t GetHmiPartMultiplicity(const CRdfTarv20FaceplateProperty& property) noexcept
{
    // The flag wins over the type: with it, even a property that holds no parts is Multiple.
    if (property.PartMultiplicityFlag)
        return HmiMultiplicity::Multiple;
    return HoldsParts(property) ? HmiMultiplicity::Single : HmiMultiplicity::None;
}

/// The order of the tests decides: "1,2,3" is an interval.
std::uint32_t GetHmiRangeType(std::wstring_view range) noexcept
{
    // Comparing with 0 asks whether the first character is a digit, whereas a dot or an asterisk
    // counts at any place. So "a.b,c" is an interval because of its dot, "red,green" is a list,
    // and "red" or an empty text gives None.
    if (range.find_first_of(L"0123456789") == 0 || range.find_first_of(L".*") != std::wstring_view::npos)
        return HmiRangeType::Interval;
    return range.find(L',') != std::wstring_view::npos ? HmiRangeType::List : HmiRangeType::None;
}

std::uint32_t GetHmiTagKind(TagPropertyType type) noexcept
{
    if (type == TagPropertyType::SIMPLE_TAG)
        return HmiTagPropertyKind::Simple;
    return type == TagPropertyType::COMPLEX_TAG ? HmiTagPropertyKind::Complex : HmiTagPropertyKind::Unknown;
}

CfResult FillPropertyInfo(const CRdfTarv20FaceplateProperty& property, IHmiPropertyInfo& info)
{
    RETURN_IF_FAILED(Hmi::Call<&IHmiPropertyInfo::Initialize>(&info, property.TypeSpecifier, property.TypeDescriptorId,
                                                              GetHmiPartMultiplicity(property), false));
    // A type name that the host refuses costs just a record, while a failing name, default value
    // or range ends the fill with the host's result. The temporary string lives until the call
    // returns.
    Hmi::Call<&IHmiPropertyInfo::SetTypeName>(&info, ToCf(property.InfoText).GetString());
    RETURN_IF_FAILED(Hmi::Call<&IHmiPropertyInfo::SetName>(&info, ToCf(property.Name).GetString()));
    if (!HoldsParts(property)) {
        const CCfVariant value = ToCf(property.DefaultValue);
        RETURN_IF_FAILED(Hmi::Call<&IHmiPropertyInfo::SetDefaultValue>(&info, &value));
    }
    // Kept in a variable because both the view that is classified and the pointer given to
    // SetRange refer to its text.
    const CCfString range = ToCf(property.PropertyRange);
    if (const std::uint32_t rangeType = GetHmiRangeType(range.View()); rangeType != HmiRangeType::None)
        RETURN_IF_FAILED(Hmi::Call<&IHmiPropertyInfo::SetRange>(&info, rangeType, range.GetString()));
    return CF_SUCCESS;
}

CfResult ReadItemProperty(const CRdfTarv20FaceplateProperty& property, IHmiType& hmiType, std::uint32_t& uiPropertyId,
                          IHmiPropertyInfo*& hmiPropertyInfo)
{
    // The id is used up even when the host's call fails. If the fill fails afterwards,
    // hmiPropertyInfo still points to the object that was added.
    RETURN_IF_FAILED(Hmi::Call<&IHmiType::AddPropertyInfo>(&hmiType, uiPropertyId++, &hmiPropertyInfo));
    return hmiPropertyInfo != nullptr ? FillPropertyInfo(property, *hmiPropertyInfo) : CF_R_FAILED;
}

CfResult ReadTagProperty(const CRdfTarv20FaceplateTagProperty& property, IHmiType& hmiType, std::uint32_t& uiPropertyId,
                         IHmiPropertyInfo*& hmiPropertyInfo)
{
    // A type that does not answer IHmiType2 fails here, before an id is used up.
    const auto hmiType2 = Hmi::Expect<IHmiType2>(&hmiType);
    if (!hmiType2)
        return CF_R_FAILED;
    const CCfString name = ToCf(property.Name);
    const auto tagInfo = Hmi::Create<&IHmiType2::AddTagPropertyInfo>(hmiType2, uiPropertyId++, name.GetString());
    if (!tagInfo)
        return CF_R_FAILED;

    // The results of these four setters are dropped: a failure is recorded by Call, and the
    // property stays in the type without that value.
    Hmi::Call<&IHmiTagPropertyInfo::SetTagKind>(tagInfo, GetHmiTagKind(property.TagPropertyType));
    Hmi::Call<&IHmiTagPropertyInfo::SetTagNumber>(tagInfo, property.TagNumber);
    Hmi::Call<&IHmiTagPropertyInfo::SetTagRef>(tagInfo, ToCf(property.TagReference).Get());
    Hmi::Call<&IHmiTagPropertyInfo::SetTagDataType>(tagInfo, property.DataType);

    auto info = Hmi::Expect<IHmiPropertyInfo>(tagInfo);
    // Detach hands the reference over to the caller's raw pointer; the holder would otherwise
    // release it at the end of the scope.
    hmiPropertyInfo = info.Detach();
    return hmiPropertyInfo != nullptr ? CF_SUCCESS : CF_R_NO_INTERFACE;
}

} // namespace

FaceplateProperty GetTarv20FaceplatePropertyFromHmiPropertyInfo(IHmiPropertyInfo& hmiPropertyInfo) noexcept
try {
    const Hmi::CSimpleHmiPtr<IHmiPropertyInfo> info(&hmiPropertyInfo);
    // Query and not Demand, since lacking the tag interface is no failure here.
    const auto tagInfo = Hmi::Query<IHmiTagPropertyInfo>(info);
    return tagInfo ? CreateTagProperty(tagInfo) : CreateItemProperty(info);
}
CATCH_RETURN_EMPTY

CfResult GetHmiPropertyFromTarv20FaceplateProperty(FaceplateProperty& property, IHmiType& hmiType,
                                                   std::uint32_t& uiPropertyId,
                                                   IHmiPropertyInfo*& hmiPropertyInfo) noexcept
try {
    if (!property)
        return CF_R_INVALID_POINTER;
    // Whatever is not ITEM_PROPERTY is read as a tag. The casts check that the object has the
    // class that its PropertyType claims, so a mismatch gives CF_R_FAILED.
    if (property->PropertyType == CRdfTarv20FaceplatePropertyType::ITEM_PROPERTY) {
        const auto* item = dynamic_cast<const CRdfTarv20FaceplateProperty*>(property.Get());
        return item != nullptr ? ReadItemProperty(*item, hmiType, uiPropertyId, hmiPropertyInfo) : CF_R_FAILED;
    }
    const auto* tag = dynamic_cast<const CRdfTarv20FaceplateTagProperty*>(property.Get());
    return tag != nullptr ? ReadTagProperty(*tag, hmiType, uiPropertyId, hmiPropertyInfo) : CF_R_FAILED;
}
// Host calls throw std::bad_alloc for CF_R_NO_MEMORY, which would terminate the program if it left
// this noexcept function.
CATCH_RETURN

} // namespace conversions::faceplateProperty
