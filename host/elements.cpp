/*
 * Finds an element's properties by key and makes them on first access. At and PropertyOf insert a
 * missing property, while ValueOf only reads.
 */
#include "host/elements.h"

namespace host {

Element::Element(Ptr<TypeRepository> repository, Key elementType, std::uint32_t id, std::uint32_t depth) noexcept
    : EventSource(std::move(repository)), type(std::move(elementType)), elementId(id), m_depth(depth)
{
}

Property& Element::At(const Key& property)
{
    if (Property* found = PropertyOf(property))
        return *found;
    throw std::invalid_argument("a property needs an id or a name");
}

CCfVariant Element::ValueOf(const Key& property) const
{
    const Property* found = properties.Find(property);
    return found != nullptr ? found->value : CCfVariant();
}

Property* Element::PropertyOf(const Key& property)
{
    if (property.IsEmpty())
        return nullptr;
    Property* found = properties.Find(property);
    // A miss grows the list: the new property takes over this element's repository, type and
    // depth.
    return found != nullptr ? found : &properties.Insert(Hmi::Make<Property>(m_repository, type, property, m_depth));
}

} // namespace host
