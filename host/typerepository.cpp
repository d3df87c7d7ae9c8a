#include "host/typerepository.h"

namespace host {

void TypeRepository::DeclarePart(const Key& owner, const Key& property, const Key& partType)
{
    m_properties[owner][property] = {HmiTypeSpecifier::ScreenModelPart, false, partType};
}

void TypeRepository::DeclareParts(const Key& owner, const Key& property)
{
    m_properties[owner][property] = {HmiTypeSpecifier::ScreenModelPart, true, {}};
}

void TypeRepository::DeclareReference(const Key& owner, const Key& property)
{
    m_properties[owner][property] = {HmiTypeSpecifier::Ref, false, {}};
}

void TypeRepository::DeclareEvent(std::wstring_view name, std::uint32_t id)
{
    m_eventIds[Key(name)] = id;
}

const PropertyType& TypeRepository::TypeOf(const Key& owner, const Key& property) const noexcept
{
    const auto declared = m_properties.find(owner);
    if (declared == m_properties.end())
        return m_plainValue;
    const auto type = declared->second.find(property);
    return type != declared->second.end() ? type->second : m_plainValue;
}

std::optional<std::uint32_t> TypeRepository::EventId(const Key& event) const noexcept
{
    if (event.name.IsEmpty())
        return event.id;
    const auto declared = m_eventIds.find(event);
    return declared != m_eventIds.end() ? std::optional(declared->second) : std::nullopt;
}

} // namespace host
