#pragma once

#include "gfxvelisto/object.h"
#include "support/cursor.h"

#include <algorithm>
#include <ranges>
#include <vector>

/// The children of an interface object in the order of their arrival, with the cursor of their
/// enumeration, which all callers share.
template <class Object>
class ObjectList {
public:
    using Pointer = Hmi::CSimpleHmiPtr<Object>;

    explicit ObjectList(Cursor cursor = {}) noexcept : m_cursor(cursor) {}

    auto begin() const noexcept { return m_objects.begin(); }
    auto end() const noexcept { return m_objects.end(); }
    std::size_t size() const noexcept { return m_objects.size(); }
    bool empty() const noexcept { return m_objects.empty(); }

    void Add(Pointer object) { m_objects.push_back(std::move(object)); }
    /// Drops each child at `position` or after it for which `drops` is true of its entity.
    void DropSince(std::size_t position, auto&& drops)
    {
        const auto since = m_objects.begin() + static_cast<std::ptrdiff_t>(std::min(position, size()));
        m_objects.erase(std::remove_if(since, m_objects.end(),
                                       [&drops](const Pointer& object) { return drops(object->GetEntity()); }),
                        m_objects.end());
    }

    /// Adds a child for each of the `entities`, made from a copy of it and the `arguments`.
    void AddCopiesOf(const auto& entities, const auto&... arguments)
    {
        m_objects.reserve(size() + entities.size());
        for (const auto& entity : entities)
            Add(Hmi::Make<Object>(entity, arguments...));
    }

    // Null past the end.
    Pointer At(std::size_t index) const noexcept { return index < size() ? m_objects[index] : nullptr; }
    Pointer First() noexcept { return At(m_cursor.First()); }
    Pointer Next() noexcept { return At(m_cursor.Next()); }

    // For writing, from the children's `GetEntity`.

    auto Entities() const
    {
        return m_objects | std::views::transform([](const Pointer& object) { return &object->GetEntity(); });
    }

    template <class Entity>
    void CopyEntitiesTo(std::vector<Entity>& entities) const
    {
        entities.clear();
        for (const Pointer& object : m_objects)
            entities.push_back(object->GetEntity());
    }

private:
    std::vector<Pointer> m_objects;
    Cursor m_cursor;
};

/// What a map of pointers holds under `key`; null when it holds nothing.
template <class Map>
typename Map::mapped_type FindIn(const Map& map, const typename Map::key_type& key) noexcept
{
    const auto found = map.find(key);
    return found != map.end() ? found->second : nullptr;
}

/// Hands `object` out; when there is none, returns `otherwise` and leaves `*ppObject` as it is.
template <class Object, class Interface>
CfResult HandOutOr(CfResult otherwise, Hmi::CSimpleHmiPtr<Object> object, Interface** ppObject) noexcept
{
    return object ? Hmi::HandOut(std::move(object), ppObject) : otherwise;
}

/// The same, but stores null when there is none.
template <class Object, class Interface>
CfResult HandOutOrNull(CfResult otherwise, Hmi::CSimpleHmiPtr<Object> object, Interface** ppObject) noexcept
{
    *ppObject = nullptr;
    return HandOutOr(otherwise, std::move(object), ppObject);
}

/// Adds a child through an in/out pointer, which has been checked.
///
/// When the pointer holds null, the child is `create()`, and is handed out once `file(child)` has
/// taken it. Otherwise the child is what the pointer holds, which must be an `Object`.
template <class Object, class Interface, class Create, class File>
CfResult AddChild(Interface** ppChild, Create create, File file)
{
    const bool isNew = *ppChild == nullptr;
    Hmi::CSimpleHmiPtr<Object> child = isNew ? create() : Hmi::CSimpleHmiPtr<Object>(dynamic_cast<Object*>(*ppChild));
    if (child == nullptr)
        return CF_R_FAILED;
    file(child);
    return isNew ? Hmi::HandOut(std::move(child), ppChild) : CF_SUCCESS;
}

template <class Object, class Interface, class Create>
CfResult AddChild(Interface** ppChild, Create create, ObjectList<Object>& list)
{
    return AddChild<Object>(ppChild, create, [&list](const auto& child) { list.Add(child); });
}
