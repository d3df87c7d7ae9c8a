#pragma once

#include "host/dynamics.h"
#include "host/events.h"

namespace host {

class Part;

/// The interfaces refuse a part nested deeper, so that no file can make destruction overflow the stack.
inline constexpr std::uint32_t MAX_PART_DEPTH = 256;

/// Holds a value or, where the type repository says so, parts.
class Property final : public Object<IHmiProperty2, IHmiProperty>, public EventSource {
public:
    /// `depth` counts the parts on the way from an item or from the screen to this property.
    Property(Ptr<TypeRepository> repository, const Key& ownerType, Key propertyKey, std::uint32_t depth) noexcept;
    ~Property() override;

    /// Makes the part of a property that holds a single one, in place of the one it has.
    Part& SetPart(std::uint32_t elementId);
    /// Adds a part to a property that holds several.
    Part& AddPart(const Key& partType, std::uint32_t elementId);

    Dynamic& AddDynamic(std::uint32_t dynamicType) { return Append(dynamics, dynamicType); }
    /// Adds a tag dynamic.
    Dynamic& BindTo(std::wstring_view tagName);

    const Key& SortKey() const noexcept { return key; }

    const Key key;
    const PropertyType& type;
    CCfVariant value;
    Sorted<Part> parts;
    Sequence<Dynamic> dynamics;

    CfResult GetPropertyId(std::uint32_t* pId) noexcept override { return Get(key.id, pId); }
    CfResult GetEventByName(CFSTR name, IHmiEvent** ppEvent) noexcept override;
    CfResult GetEvent(std::uint32_t id, IHmiEvent** ppEvent) noexcept override;
    CfResult GetEvents(IHmiCollection** ppEvents) noexcept override { return GetAll(events, ppEvents); }
    CfResult GetPropertyDynamics(IHmiCollection** ppDynamics) noexcept override { return GetAll(dynamics, ppDynamics); }
    CfResult GetPart(ICfUnknown** ppPart) noexcept override;
    CfResult GetTypeSpecifier(std::uint32_t* pSpecifier) noexcept override
    {
        return Get(type.typeSpecifier, pSpecifier);
    }
    CfResult GetMultiplicity(bool* pMultiple) noexcept override { return Get(type.multiple, pMultiple); }
    CfResult GetPropertyInfo(IHmiPropertyInfo** ppInfo) noexcept override;
    CfResult SetValue(const tagCFVARIANT* pValue) noexcept override { return Put(value, pValue); }
    CfResult GetValue(tagCFVARIANT* pValue) noexcept override { return Get(value, pValue); }
    CfResult IsValueOmitted(bool* pOmitted) noexcept override { return Get(value.IsEmpty(), pOmitted); }
    CfResult CreateDynamic(std::uint32_t dynamicType, IHmiDynamic** ppDynamic) noexcept override;
    CfResult CreatePart(std::uint32_t elementId, ICfUnknown** ppPart) noexcept override;

private:
    class PartCollection;

    const std::uint32_t m_depth;
};

} // namespace host
