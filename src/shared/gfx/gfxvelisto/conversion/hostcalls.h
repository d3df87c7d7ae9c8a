#pragma once

// How the conversions call the host. Whatever it hands out arrives in a holder, and `CF_R_NO_MEMORY`
// throws std::bad_alloc, so the results given here are never that one. `object` is a holder or a
// plain pointer. An operation without an out pointer at its end is called directly, inside `Ignore`.

#include "gfxvelisto/holders.h"
#include "gfxvelisto/object.h"
#include "hmi/hmi.h"

#include <tuple>

namespace Hmi {

namespace detail {

template <class Out>
struct Holder : std::type_identity<Out> {
};
template <class Interface>
struct Holder<Interface*> : std::type_identity<CSimpleHmiPtr<Interface>> {
};
template <>
struct Holder<CFSTR> : std::type_identity<CCfString> {
};
template <>
struct Holder<tagCFREF*> : std::type_identity<CCfREF> {
};
template <>
struct Holder<tagCFSREF*> : std::type_identity<CCfSREF> {
};
template <>
struct Holder<tagCFVARIANT> : std::type_identity<CCfVariant> {
};

template <class Getter>
struct Out;
template <class Interface, class... Parameters>
struct Out<CfResult (Interface::*)(Parameters...) noexcept>
    : Holder<std::remove_pointer_t<std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>>> {
};

/// The holder for what the last parameter of `Getter` points to.
template <class Getter>
using OutOf = typename Out<Getter>::type;

template <class Value, class Getter>
CfResult Fill(Value& value, const auto& object, Getter getter, auto... arguments)
{
    CfResult result = CF_SUCCESS;
    if constexpr (requires { value.Put(); })
        result = ((*object).*getter)(arguments..., value.Put());
    else
        result = ((*object).*getter)(arguments..., &value);
    Ignore(result);
    return result;
}

} // namespace detail

template <class Value>
struct Answer {
    CfResult result = CF_SUCCESS;
    Value value{};
};

/// Calls an operation whose last parameter is an out pointer, with `arguments` before that:
///
///     const auto [result, events] = Hmi::Ask(item, &IHmiScreenItem::GetEvents);
///
/// A value that the host leaves untouched is 0, false or empty. `object` must not be null.
template <class Getter>
Answer<detail::OutOf<Getter>> Ask(const auto& object, Getter getter, auto... arguments)
{
    Answer<detail::OutOf<Getter>> answer;
    answer.result = detail::Fill(answer.value, object, getter, arguments...);
    return answer;
}

/// The same where only the value counts.
template <class Getter>
detail::OutOf<Getter> Get(const auto& object, Getter getter, auto... arguments)
{
    return Ask(object, getter, arguments...).value;
}

/// The same for a number or a boolean that is `preset` unless the host says otherwise.
template <class Getter>
detail::OutOf<Getter> GetOr(detail::OutOf<Getter> preset, const auto& object, Getter getter)
{
    detail::Fill(preset, object, getter);
    return preset;
}

/// A host collection for a range-for:
///
///     for (const auto& [index, result, item] : Hmi::Items(collection))
///
/// The count is asked once, on construction, and each item when the walk gets to it. `result` is
/// that of `GetItem`, and `item` may be empty. A missing collection has no items, nor has one that
/// does not give its count.
template <class Pointer, class ItemGetter>
class Items {
public:
    struct Element {
        std::uint32_t index;
        CfResult result;
        detail::OutOf<ItemGetter> item;
    };

    struct Iterator {
        Element operator*() const
        {
            auto [result, item] = Ask(items->m_collection, items->m_getItem, index);
            return {index, result, std::move(item)};
        }
        void operator++() noexcept { ++index; }
        bool operator==(const Iterator&) const noexcept = default;

        const Items* items;
        std::uint32_t index;
    };

    /// For an object whose two operations are not called `GetCount` and `GetItem`.
    Items(Pointer collection, auto getCount, ItemGetter getItem)
        : m_collection(std::move(collection)), m_getItem(getItem)
    {
        if (m_collection)
            m_count = Ask(m_collection, getCount);
    }

    explicit Items(Pointer collection)
        : Items(std::move(collection), &Pointer::element_type::GetCount, &Pointer::element_type::GetItem)
    {
    }

    CfResult GetCountResult() const noexcept { return m_count.result; }
    bool IsEmpty() const noexcept { return m_count.value == 0; }

    Iterator begin() const noexcept { return {this, 0}; }
    Iterator end() const noexcept { return {this, m_count.value}; }

private:
    Pointer m_collection;
    ItemGetter m_getItem;
    Answer<std::uint32_t> m_count;
};

template <class Collection>
Items(CSimpleHmiPtr<Collection>) -> Items<CSimpleHmiPtr<Collection>, decltype(&Collection::GetItem)>;

} // namespace Hmi
