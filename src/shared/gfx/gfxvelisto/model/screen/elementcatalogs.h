#pragma once

#include "model/screen/screenitempart.h"
#include "support/objectlist.h"

#include <map>

namespace HmiGfx {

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
        // Ids mostly ascend. An empty place counts as none, should the list not take the object.
        Pointer& indexed = m_objectsById.try_emplace(m_objectsById.end(), object->ElementId())->second;
        if (indexed != nullptr)
            return CF_R_ALREADY_EXISTING;
        m_objects.Add(object);
        indexed = object;
        m_cachedId = object->ElementId();
        m_cached = std::move(object);
        return CF_SUCCESS;
    }

    /// Null when there is none.
    const Entity* FindEntity(std::uint32_t elementId) const noexcept
    {
        const Pointer object = FindIn(m_objectsById, elementId);
        return object ? &object->GetEntity() : nullptr;
    }

    // These give null when there is none, and remember what they find for the next `Find`.

    Pointer Find(std::uint32_t elementId) noexcept
    {
        return m_cached && m_cachedId == elementId ? m_cached : Cache(elementId, FindIn(m_objectsById, elementId));
    }

    Pointer First() noexcept { return m_objects.empty() ? nullptr : MoveTo(0); }
    /// Before any `First`, the cursor stands before the first object.
    Pointer Next() noexcept { return MoveTo(m_next); }

private:
    Pointer MoveTo(std::size_t index) noexcept
    {
        m_next = index + 1;
        const Pointer object = m_objects.At(index);
        return object ? Cache(object->ElementId(), object) : nullptr;
    }

    Pointer Cache(std::uint32_t elementId, Pointer object) noexcept
    {
        if (object) {
            m_cachedId = elementId;
            m_cached = object;
        }
        return object;
    }

    ObjectList<Object> m_objects;
    std::map<std::uint32_t, Pointer> m_objectsById;
    std::size_t m_next = 0;
    std::uint32_t m_cachedId = 0;
    Pointer m_cached;
};

using CScreenItemsCatalog = ElementCatalog<CRDFScreenItem, CRdfTarv20ScreenItem>;
using CScreenItemPartsCatalog = ElementCatalog<CRDFScreenItemPart, CRdfTarv20ScreenItemPart>;

} // namespace HmiGfx
