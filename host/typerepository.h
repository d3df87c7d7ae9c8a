#pragma once

#include "host/object.h"

#include <optional>

namespace host {

/// What the host knows of a property without being told by a file.
struct PropertyType {
    bool HoldsParts() const noexcept { return typeSpecifier == HmiTypeSpecifier::ScreenModelPart; }

    std::uint32_t typeSpecifier = 0;
    bool multiple = false;
    /// The type of a single part.
    Key partType;
};

/// What a screen file leaves unsaid. Any property that is not declared here holds a plain value.
class TypeRepository final : public Object<IHmiTypeRepository> {
public:
    TypeRepository() noexcept : Object("TypeRepository") {}

    /// On objects of the type `owner`, the property holds one part of the type `partType`.
    void DeclarePart(const Key& owner, const Key& property, const Key& partType);
    /// The property holds any number of parts, of any types.
    void DeclareParts(const Key& owner, const Key& property);
    /// The property is of the type REF.
    void DeclareReference(const Key& owner, const Key& property);
    /// An event that goes by its name; its id is `HMI_FIRST_NAMED_EVENT_ID` or higher.
    void DeclareEvent(std::wstring_view name, std::uint32_t id);

    /// Lives as long as the repository.
    const PropertyType& TypeOf(const Key& owner, const Key& property) const noexcept;
    /// None for a name that was not declared.
    std::optional<std::uint32_t> EventId(const Key& event) const noexcept;

private:
    std::map<Key, std::map<Key, PropertyType>> m_properties;
    std::map<Key, std::uint32_t> m_eventIds;
    const PropertyType m_plainValue;
};

/// This host has no settings.
class ConfigReader final : public Object<IHmiConfigReader> {
public:
    ConfigReader() noexcept : Object("ConfigReader") {}
};

} // namespace host
