/*
 * Gives screens, items and parts one shared way to reach their properties and events. Element
 * holds the plain data, ElementObject maps the interface operations onto it inside Run, and Item
 * and Part add their own identity. Both sides work on the same lists, so a value set through one
 * is read through the other.
 */
#pragma once

#include "host/properties.h"

namespace host {

/// The plain side of a screen, an item or a part. A property comes to be when it is first asked for.
class Element : public EventSource {
public:
    /// Throws for the id 0 and for the empty name.
    Property& At(const Key& property);

    // Goes through At, so it creates a missing property and throws for an empty key. Returning the
    // element allows chains: Set(4, 120).Set(5, 80) leaves the values 120 and 80 under the ids 4
    // and 5.
    Element& Set(const Key& property, auto value)
    {
        At(property).value = CCfVariant(std::move(value));
        return *this;
    }

    /// Empty when the property has none.
    CCfVariant ValueOf(const Key& property) const;

    // Fixed for life, because properties that are created later are still built from it.
    const Key type;
    const std::uint32_t elementId;
    Sorted<Property> properties;

protected:
    Element(Ptr<TypeRepository> repository, Key elementType, std::uint32_t id, std::uint32_t depth) noexcept;

    /// Null for the id 0 and for the empty name.
    Property* PropertyOf(const Key& property);

private:
    // Passed on to the properties that PropertyOf creates.
    const std::uint32_t m_depth;
};

/// The operations that screens, items and parts have in common.
template <class... Interfaces>
class ElementObject : public Object<Interfaces..., IHmiScreenObject>, public Element {
    using Base = Object<Interfaces..., IHmiScreenObject>;

public:
    CfResult GetTypeId(std::uint32_t* pId) noexcept override { return Get(type.id, pId); }
    CfResult GetProperties(IHmiCollection** ppProperties) noexcept override { return GetAll(properties, ppProperties); }
    CfResult GetEvents(IHmiCollection** ppEvents) noexcept override { return GetAll(events, ppEvents); }

    CfResult GetPropertyByName(CFSTR name, IHmiProperty** ppProperty) noexcept override
    {
        // A name not used before yields a new property here, since PropertyOf gives null only for
        // an empty key.
        return Run([&] { return GiveFound(PropertyOf(Key(CfStringView(name))), ppProperty); });
    }

    CfResult GetProperty(std::uint32_t id, IHmiProperty** ppProperty) noexcept override
    {
        return Run([&] { return GiveFound(PropertyOf(id), ppProperty); });
    }

    CfResult GetPropertyValue(std::uint32_t id, tagCFVARIANT* pValue) noexcept override
    {
        // Reads without creating: an id with no property gives an empty variant and leaves the
        // list as it was.
        return Run([&] { Give(ValueOf(id), pValue); });
    }

    CfResult GetEventByName(CFSTR name, IHmiEvent** ppEvent) noexcept override
    {
        return Run([&] { return GiveFound(EventOf(Key(CfStringView(name))), ppEvent); });
    }

    CfResult GetEvent(std::uint32_t id, IHmiEvent** ppEvent) noexcept override
    {
        // Unlike a property, an event must be known to the type repository, which EventOf asks
        // first.
        return Run([&] { return GiveFound(EventOf(id), ppEvent); });
    }

    CfResult SetPropertyValue(std::uint32_t id, const tagCFVARIANT* pValue,
                              std::uint32_t /*reserved*/) noexcept override
    {
        // Own(pValue) is evaluated before Set runs, so if it throws, no property has been created.
        // Set itself throws for the id 0, which must not leave this noexcept method.
        return Run([&] { Set(id, Own(pValue)); });
    }

    CfResult SetPropertyValueByName(CFSTR name, const tagCFVARIANT* pValue,
                                    std::uint32_t /*reserved*/) noexcept override
    {
        return Run([&] { Set(Key(CfStringView(name)), Own(pValue)); });
    }

protected:
    using Base::Get;
    using Base::GetAll;
    using Base::Run;

    ElementObject(const char* className, Ptr<TypeRepository> repository, Key elementType, std::uint32_t id,
                  std::uint32_t depth) noexcept
        : Base(className), Element(std::move(repository), std::move(elementType), id, depth)
    {
    }
};

class Item final : public ElementObject<IHmiScreenItem> {
public:
    // An item starts at depth 0, whereas a part is told its depth by its creator.
    Item(Ptr<TypeRepository> repository, std::uint32_t typeId, std::uint32_t id) noexcept
        : ElementObject("Item", std::move(repository), typeId, id, 0)
    {
    }

    /// What a container shows, once its type processor has finished it.
    CCfSREF containedType;

    CfResult GetElementId(std::uint32_t* pId) noexcept override { return Get(elementId, pId); }
};

class Part final : public ElementObject<IHmiScreenItemPart> {
public:
    Part(Ptr<TypeRepository> repository, Key partType, std::uint32_t id, std::uint32_t depth) noexcept
        : ElementObject("Part", std::move(repository), std::move(partType), id, depth)
    {
    }

    std::uint32_t SortKey() const noexcept { return elementId; }

    CfResult GetElementId(std::uint32_t* pId) noexcept override { return Get(elementId, pId); }
    CfResult GetTypeName(CFSTR* pName) noexcept override { return Get(type.name.View(), pName); }
};

} // namespace host
