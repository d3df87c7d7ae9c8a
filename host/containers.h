#pragma once

// The containers in which an object keeps its children.

#include "host/values.h"

#include <algorithm>
#include <map>
#include <vector>

namespace host {

/// Objects in the order of their creation.
template <class T>
using Sequence = std::vector<Ptr<T>>;

/// Objects by their ids.
template <class T>
using Table = std::map<std::uint32_t, Ptr<T>>;

template <class T, class... Args>
T& Append(Sequence<T>& sequence, Args&&... args)
{
    return *sequence.emplace_back(Hmi::Make<T>(std::forward<Args>(args)...));
}

/// The object takes the place of one with the same id.
template <class T>
T& Insert(Table<T>& table, std::uint32_t id, Ptr<T> object)
{
    return *table.insert_or_assign(id, std::move(object)).first->second;
}

/// Null when the table has no such object.
template <class Objects>
auto* Find(const Objects& table, std::uint32_t id)
{
    const auto found = table.find(id);
    return found != table.end() ? found->second.Get() : nullptr;
}

/// Objects in the order of their `SortKey()`. Far smaller than a `Table`: for the short rows of which
/// a screen has some for every property. An object whose key sorts last is appended, as each is when a
/// row comes in its order, as it does from a blob that a host wrote. One that comes out of order moves
/// all that sort after it, so that a long row in another order costs the square of its length: a host
/// that takes such rows would keep them in a tree, at some bytes more for each object of every row.
template <class T>
class Sorted {
public:
    auto begin() const noexcept { return m_objects.begin(); }
    auto end() const noexcept { return m_objects.end(); }
    std::size_t size() const noexcept { return m_objects.size(); }
    bool empty() const noexcept { return m_objects.empty(); }
    const Ptr<T>& operator[](std::size_t index) const noexcept { return m_objects[index]; }

    /// Null when no object has the key.
    T* Find(const auto& key) const noexcept
    {
        if (empty() || m_objects.back()->SortKey() < key)
            return nullptr;
        const auto next = After(key);
        return next != begin() && next[-1]->SortKey() == key ? next[-1].Get() : nullptr;
    }

    /// The object goes behind those with the same key.
    T& Insert(Ptr<T> object)
    {
        const auto& key = object->SortKey();
        const auto next = empty() || !(key < m_objects.back()->SortKey()) ? end() : After(key);
        return **m_objects.insert(next, std::move(object));
    }

private:
    auto After(const auto& key) const noexcept
    {
        return std::partition_point(begin(), end(), [&](const Ptr<T>& object) { return object->SortKey() <= key; });
    }

    Sequence<T> m_objects;
};

} // namespace host
