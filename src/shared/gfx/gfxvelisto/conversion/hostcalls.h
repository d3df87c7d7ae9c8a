#pragma once

// How the conversions call the host. Whatever it hands out arrives in a holder, and `CF_R_NO_MEMORY`
// throws std::bad_alloc, so the results given here are never that one. `object` is a holder or a
// plain pointer. A write calls an operation without an out pointer at its end directly, inside
// `Ignore`; a read calls every operation that gives the host content through `Call`.

#include "gfxvelisto/holders.h"
#include "gfxvelisto/object.h"
#include "hmi/hmi.h"
#include "support/trace.h"
#include "support/where.h"

#include <array>
#include <optional>
#include <string_view>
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

/// The compiler's name for a function with these template arguments.
template <class Interface, auto operation>
constexpr std::string_view SignatureNaming() noexcept
{
    return __PRETTY_FUNCTION__;
}

/// What follows `label` in `signature`, up to the end of its template argument, without its namespaces and classes.
constexpr std::string_view LastNameAfter(std::string_view signature, std::string_view label) noexcept
{
    signature.remove_prefix(signature.find(label) + label.size());
    signature = signature.substr(0, signature.find_first_of(",;]"));
    return signature.substr(signature.rfind("::") + 2);
}

/// "IHmiScreen2::SetScriptModules", with a nul at the end: the interface that a read calls through, which may have
/// the operation from a base, and the operation.
template <class Interface, auto operation>
inline constexpr auto kOperationName = [] {
    constexpr std::string_view signature = SignatureNaming<Interface, operation>();
    constexpr std::string_view interface = LastNameAfter(signature, "Interface = ");
    constexpr std::string_view name = LastNameAfter(signature, "= &");
    std::array<char, interface.size() + 2 + name.size() + 1> text{};
    interface.copy(text.data(), interface.size());
    text[interface.size()] = text[interface.size() + 1] = ':';
    name.copy(text.data() + interface.size() + 2, name.size());
    return text;
}();

/// Inside `place`, when there is one.
[[gnu::cold]] inline void ReportFailedCall(const char* operation, CfResult result,
                                           const std::optional<Place>& place) noexcept
{
    std::optional<Where> here;
    if (place)
        here.emplace(*place);
    Trace::Write(Trace::kFailure, "The host's %1 failed: 0x%2:X (%3)", operation, result, CfErrorInfoGetText(result));
}

/// `place()` gives the holder that the record names, or none; it is called only to write the record.
template <auto operation, class... Arguments>
CfResult Call(const auto& place, const auto& object, Arguments&&... arguments)
{
    const CfResult result = ((*object).*operation)(std::forward<Arguments>(arguments)...);
    if (Failed(result)) [[unlikely]]
        ReportFailedCall(kOperationName<std::remove_cvref_t<decltype(*object)>, operation>.data(), result, place());
    return result;
}

} // namespace detail

/// Calls an operation of the host for a read, whose caller decides what a failure costs:
///
///     Hmi::Call<&IHmiLocalTagStorage::AddLocalTag>(storage, source.LocalTagId, tag.Get());
///
/// A failure writes a level-2 record that names the operation, as "The host's IHmiLocalTagStorage::AddLocalTag
/// failed: 0x80000000 (CF_R_FAILED)", and ends with where the read stands. The result is the host's. `object`
/// must not be null.
template <auto operation, class... Arguments>
CfResult Call(const auto& object, Arguments&&... arguments)
{
    return detail::Call<operation>([] { return std::optional<Place>(); }, object,
                                   std::forward<Arguments>(arguments)...);
}

/// The same for a call made for each of many holders, such as the properties of an item, where entering the holder
/// would cost more than the call: the record ends with the `Place` that `place()` gives, if any, which is called
/// only to write it.
template <auto operation, class... Arguments>
CfResult CallIn(const auto& place, const auto& object, Arguments&&... arguments)
{
    return detail::Call<operation>([&] { return std::optional<Place>(place()); }, object,
                                   std::forward<Arguments>(arguments)...);
}

/// The same for an operation that hands out what it creates through an out pointer at its end, with `arguments`
/// before that. Gives what the host handed out, which is empty when it handed out nothing.
template <auto operation>
detail::OutOf<decltype(operation)> Create(const auto& object, auto... arguments)
{
    detail::OutOf<decltype(operation)> created;
    Call<operation>(object, arguments..., created.Put());
    return created;
}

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
