#pragma once

#include "gfxvelisto/screen.h"
#include "model/screen/screenitempart.h"
#include "support/cursor.h"
#include "support/idindex.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

namespace HmiGfx {

/// Entities that live side by side in blocks, so that many cost few allocations. An entity never moves, and
/// its block lives until no pointer to any entity in it is left.
template <class Entity>
class EntityBlocks {
public:
    std::shared_ptr<Entity> Add(Entity&& entity)
    {
        if (m_block == nullptr || m_block->size() == m_block->capacity()) {
            auto block = std::make_shared<std::vector<Entity>>();
            block->reserve(m_nextCapacity);
            m_block = std::move(block);
            m_nextCapacity = std::min(2 * m_nextCapacity, kLargestBlock);
        }
        return {m_block, &m_block->emplace_back(std::move(entity))};
    }

private:
    static constexpr std::size_t kLargestBlock = 64;

    std::shared_ptr<std::vector<Entity>> m_block;
    std::size_t m_nextCapacity = 1;
};

inline std::uint32_t ElementIdOf(const CRdfTarv20ScreenItem& item) noexcept
{
    return item.ElementId;
}

inline std::uint32_t ElementIdOf(const CRdfTarv20ScreenItemPart& part) noexcept
{
    return part.Description.ElementId;
}

inline const CRdfTarv20ScreenItem& DescriptionOf(const CRdfTarv20ScreenItem& item) noexcept
{
    return item;
}

inline const CRdfTarv20ScreenItem& DescriptionOf(const CRdfTarv20ScreenItemPart& part) noexcept
{
    return part.Description;
}

/// Items or parts, in the order of their arrival and by the element id that they had then.
///
/// Reading a screen files many entities, and a host asks for few of their objects: the object for an
/// entity is made when it is first asked for, and from then on the list and the index hold it.
template <class Object, class Entity>
class ElementCatalog {
    static constexpr bool kIsItem = std::is_same_v<Entity, CRdfTarv20ScreenItem>;

public:
    using Pointer = Hmi::CSimpleHmiPtr<Object>;

    /// The objects note what they change in `notes`, which must not be null.
    explicit ElementCatalog(Hmi::CSimpleHmiPtr<ElementNotes> notes) noexcept : m_notes(std::move(notes)) {}

    std::size_t size() const noexcept { return m_elements.size(); }
    bool empty() const noexcept { return m_elements.empty(); }
    /// How many items have the screen's type, which no item gains or loses once it is filed.
    std::size_t ScreenTypedCount() const noexcept requires kIsItem { return m_screenTyped; }

    /// For writing: the entities, in the order of their arrival.
    auto Entities() const
    {
        return m_elements |
               std::views::transform([](const Element& element) -> const Entity* { return element.entity.get(); });
    }

    /// `CF_R_ALREADY_EXISTING`, and `entity` left as it is, when this catalog has the entity's element id.
    /// The catalog forgets what it found last, as it would if the new entity's object had been found.
    CfResult Add(Entity&& entity)
    {
        const std::uint32_t elementId = ElementIdOf(entity);
        if (m_index.Find(elementId) != nullptr)
            return CF_R_ALREADY_EXISTING;
        const bool isScreenTyped = HasScreenType(entity);
        Element element{m_entities.Add(std::move(entity)), nullptr, elementId};
        Indexed& indexed = m_index.Place(elementId);
        m_elements.push_back(std::move(element));
        indexed.position = m_elements.size() - 1;
        m_screenTyped += isScreenTyped ? 1 : 0;
        m_cached = nullptr;
        return CF_SUCCESS;
    }

    /// Whether an entity is filed under the element id.
    bool Contains(std::uint32_t elementId) const noexcept { return m_index.Find(elementId) != nullptr; }
    /// Whether the entity filed under the element id carries it still, not having been renumbered away.
    bool Carries(std::uint32_t elementId) const noexcept
    {
        const Entity* entity = FindEntity(elementId);
        return entity != nullptr && ElementIdOf(*entity) == elementId;
    }

    /// Null when there is none.
    const Entity* FindEntity(std::uint32_t elementId) const noexcept
    {
        const Indexed* indexed = m_index.Find(elementId);
        return indexed != nullptr ? m_elements[indexed->position].entity.get() : nullptr;
    }

    /// Drops each part that arrived at `position` or after it, and that has no object yet, for which `drops` is
    /// true; its element id then has none. No item is dropped, so that their count of the screen's type holds.
    void DropSince(std::size_t position, auto&& drops) requires(!kIsItem)
    {
        auto kept = m_elements.begin() + static_cast<std::ptrdiff_t>(position);
        for (auto element = kept; element != m_elements.end(); ++element) {
            Indexed& indexed = *m_index.Find(element->filedId);
            if (element->object == nullptr && drops(std::as_const(*element->entity))) {
                indexed = Indexed();
                continue;
            }
            indexed.position = static_cast<std::size_t>(kept - m_elements.begin());
            if (kept != element)
                *kept = std::move(*element);
            ++kept;
        }
        m_elements.erase(kept, m_elements.end());
        m_cached = nullptr;
    }

    /// For the read that brought them: calls `edit` with each entity that arrived at `position` or after it,
    /// and that has no object yet, which it may change but for its element id.
    void EditSince(std::size_t position, auto&& edit)
    {
        for (Element& element : m_elements | std::views::drop(position))
            if (element.object == nullptr)
                edit(*element.entity);
    }

    /// Calls `visit` with each entity that carries another element id than the one that it was filed under,
    /// and that id.
    void ForEachRenumbered(auto&& visit) const
    {
        for (const Element& element : m_elements)
            if (ElementIdOf(*element.entity) != element.filedId)
                visit(*element.entity, element.filedId);
    }

    // These give null when there is none, and remember what they find for the next `Find`: a walk
    // remembers an object under the element id that it has now.

    Pointer Find(std::uint32_t elementId)
    {
        if (m_cached && m_cachedId == elementId)
            return m_cached;
        const Indexed* indexed = m_index.Find(elementId);
        return indexed != nullptr ? Cache(elementId, ObjectAt(indexed->position)) : nullptr;
    }

    /// Leaves the walk where it stands when there is nothing.
    Pointer First() { return empty() ? nullptr : Visit(m_cursor.First()); }
    Pointer Next() { return Visit(m_cursor.Next()); }

private:
    struct Element {
        std::shared_ptr<Entity> entity;
        Pointer object; ///< null until it is asked for
        std::uint32_t filedId;
    };

    struct Indexed {
        static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

        explicit operator bool() const noexcept { return position != kNone; }

        std::size_t position = kNone;
        Pointer object; ///< the index's own reference, once the object is made
    };

    /// Parts are not counted.
    static bool HasScreenType(const Entity& entity) noexcept
    {
        if constexpr (kIsItem)
            return entity.Type == kScreenTypeId;
        else
            return false;
    }

    /// Makes the object when it is first asked for.
    const Pointer& ObjectAt(std::size_t position)
    {
        Element& element = m_elements[position];
        if (element.object == nullptr) {
            Pointer object = Hmi::Make<Object>(element.entity, m_notes);
            m_index.Find(element.filedId)->object = object;
            element.object = std::move(object);
        }
        return element.object;
    }

    /// Null past the end.
    Pointer Visit(std::size_t position)
    {
        if (position >= m_elements.size())
            return nullptr;
        const Pointer& object = ObjectAt(position);
        return Cache(object->ElementId(), object);
    }

    Pointer Cache(std::uint32_t elementId, const Pointer& object) noexcept
    {
        m_cachedId = elementId;
        m_cached = object;
        return object;
    }

    Hmi::CSimpleHmiPtr<ElementNotes> m_notes;
    EntityBlocks<Entity> m_entities;
    std::vector<Element> m_elements;
    IdIndex<Indexed> m_index;
    Cursor m_cursor = Cursor::BeforeFirst();
    std::size_t m_screenTyped = 0;
    std::uint32_t m_cachedId = 0;
    Pointer m_cached;
};

using CScreenItemsCatalog = ElementCatalog<CRDFScreenItem, CRdfTarv20ScreenItem>;
using CScreenItemPartsCatalog = ElementCatalog<CRDFScreenItemPart, CRdfTarv20ScreenItemPart>;

} // namespace HmiGfx
