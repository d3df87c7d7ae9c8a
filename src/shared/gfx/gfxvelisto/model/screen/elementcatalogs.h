#pragma once

#include "model/screen/screenitempart.h"
#include "support/objectlist.h"

#include <algorithm>
#include <map>

namespace HmiGfx {

/// Pointers by id. Ids mostly arrive in ascending order, and those need no node of a tree each.
template <class Pointer>
class IdIndex {
public:
    /// Null when there is none.
    Pointer Find(std::uint32_t id) const noexcept
    {
        if (IsBeyondAll(id))
            return nullptr;
        const Entry& next = *std::ranges::lower_bound(m_ascending, id, {}, &Entry::first);
        return next.first == id && next.second ? next.second : FindIn(m_others, id);
    }

    /// A place for an id that has no pointer, good until the next call. While it is empty, the id still has none.
    Pointer& Place(std::uint32_t id)
    {
        return IsBeyondAll(id) ? m_ascending.emplace_back(id, nullptr).second : m_others[id];
    }

private:
    using Entry = std::pair<std::uint32_t, Pointer>;

    bool IsBeyondAll(std::uint32_t id) const noexcept { return m_ascending.empty() || id > m_ascending.back().first; }

    std::vector<Entry> m_ascending;
    std::map<std::uint32_t, Pointer> m_others;
};

/// Items or parts, in the order of their arrival and by the element id that they had then.
template <class Object, class Entity>
class ElementCatalog {
public:
    using Pointer = Hmi::CSimpleHmiPtr<Object>;

    const ObjectList<Object>& GetObjects() const noexcept { return m_objects; }

    /// `CF_R_ALREADY_EXISTING`, and nothing added, when this catalog has the entity's element id.
    CfResult Add(Entity entity)
    {
        Pointer object = Hmi::Make<Object>(std::make_shared<Entity>(std::move(entity)));
        if (m_objectsById.Find(object->ElementId()) != nullptr)
            return CF_R_ALREADY_EXISTING;
        Pointer& indexed = m_objectsById.Place(object->ElementId());
        m_objects.Add(object);
        indexed = object;
        m_cachedId = object->ElementId();
        m_cached = std::move(object);
        return CF_SUCCESS;
    }

    /// Null when there is none.
    const Entity* FindEntity(std::uint32_t elementId) const noexcept
    {
        const Pointer object = m_objectsById.Find(elementId);
        return object ? &object->GetEntity() : nullptr;
    }

    // These give null when there is none, and remember what they find for the next `Find`.

    Pointer Find(std::uint32_t elementId) noexcept
    {
        return m_cached && m_cachedId == elementId ? m_cached : Cache(elementId, m_objectsById.Find(elementId));
    }

    Pointer First() noexcept { return m_objects.empty() ? nullptr : Visit(m_objects.First()); }
    Pointer Next() noexcept { return Visit(m_objects.Next()); }

private:
    Pointer Visit(const Pointer& object) noexcept { return object ? Cache(object->ElementId(), object) : nullptr; }

    Pointer Cache(std::uint32_t elementId, Pointer object) noexcept
    {
        if (object) {
            m_cachedId = elementId;
            m_cached = object;
        }
        return object;
    }

    ObjectList<Object> m_objects{Cursor::BeforeFirst()};
    IdIndex<Pointer> m_objectsById;
    std::uint32_t m_cachedId = 0;
    Pointer m_cached;
};

using CScreenItemsCatalog = ElementCatalog<CRDFScreenItem, CRdfTarv20ScreenItem>;
using CScreenItemPartsCatalog = ElementCatalog<CRDFScreenItemPart, CRdfTarv20ScreenItemPart>;

} // namespace HmiGfx
