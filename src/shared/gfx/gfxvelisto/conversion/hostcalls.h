#pragma once

// How the conversions call the host. Whatever it hands out arrives in a holder, and `CF_R_NO_MEMORY`
// throws std::bad_alloc, so the results given here are never that one. `object` is a holder or a
// plain pointer.
//
// A conversion names the getter that it calls, `Hmi::Get<&IHmiScript::GetCode>(script)`, and a write says what it
// needs of it; so does it of an interface that it asks for. That is the one place where a failing host is told
// apart from one that has nothing to give: the records of both are written here, and the innermost
// `ValueCheck` fails for what the write cannot do without. A read calls each getter through `Find` instead, which
// names the getter and what the read leaves out without it, and says what the host's answer "none" costs. A write
// calls an operation without an out pointer at its end directly, inside `Ignore`; a read calls every operation that
// gives the host content through `Call`, which names it in a record when it fails, and asks with `Expect` for each
// interface that it gives content through, which names that when the object does not answer it.

#include "gfxvelisto/holders.h"
#include "gfxvelisto/object.h"
#include "hmi/hmi.h"
#include "support/trace.h"
#include "support/values.h"
#include "support/where.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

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

namespace detail {

/// Calls `getter`, whose last parameter is an out pointer, with `arguments` before that. A value that the host
/// leaves untouched is 0, false or empty.
template <class Getter>
[[gnu::always_inline]] inline Answer<OutOf<Getter>> Ask(const auto& object, Getter getter, auto... arguments)
{
    Answer<OutOf<Getter>> answer;
    answer.result = Fill(answer.value, object, getter, arguments...);
    return answer;
}

} // namespace detail

// The door of a write. Each call below names what it calls, and its record names that in turn.

/// What a write needs of a getter, or of an interface.
enum class Need : std::uint8_t {
    /// A failure leaves out what it would give: the value that the host left, preset to 0, false or empty, is
    /// written, and a record of level 3 says so. So may a host answer "none".
    Optional,
    /// A failure fails the write, with a record of level 2: for what identifies an element or a property, its
    /// type or its kind, and what the write cannot go on without.
    Required,
    /// The same, but `CF_R_NOT_EXISTING` is the host's answer that it has none.
    RequiredUnlessNone,
};
inline constexpr Need Optional = Need::Optional;
inline constexpr Need Required = Need::Required;
inline constexpr Need RequiredUnlessNone = Need::RequiredUnlessNone;

namespace detail {

/// The last name in the argument of the function template whose signature `signature` is: "GetCode" of
/// "... [with auto Getter = &HmiGfx::IHmiScript::GetCode; ...]", "IHmiScreen2" of "[Interface = HmiGfx::IHmiScreen2]".
constexpr std::string_view LastName(std::string_view signature) noexcept
{
    const std::size_t end = signature.find_first_of(";]", signature.find(" = "));
    const std::size_t separator = signature.rfind("::", end);
    const std::size_t begin = separator == std::string_view::npos ? signature.find(" = ") + 3 : separator + 2;
    return signature.substr(begin, end - begin);
}

template <auto Getter>
constexpr std::string_view SignatureOf() noexcept
{
    return __PRETTY_FUNCTION__;
}

template <class Interface>
constexpr std::string_view SignatureOf() noexcept
{
    return __PRETTY_FUNCTION__;
}

/// `name` with a nul behind it, for a record.
template <std::size_t Size>
constexpr std::array<char, Size + 1> Terminated(std::string_view name) noexcept
{
    std::array<char, Size + 1> text{};
    name.copy(text.data(), Size);
    return text;
}

template <auto Getter>
inline constexpr auto kGetterName = Terminated<LastName(SignatureOf<Getter>()).size()>(LastName(SignatureOf<Getter>()));

template <class Interface>
inline constexpr auto
    kInterfaceName = Terminated<LastName(SignatureOf<Interface>()).size()>(LastName(SignatureOf<Interface>()));

/// "IHmiScreen2::SetScriptModules": the interface that a read calls through, which may have the operation from a
/// base, and the operation.
template <class Interface, auto operation>
inline constexpr auto kOperationName = [] {
    constexpr std::string_view interface = LastName(SignatureOf<Interface>());
    constexpr std::string_view name = LastName(SignatureOf<operation>());
    std::array<char, interface.size() + 2 + name.size() + 1> text{};
    interface.copy(text.data(), interface.size());
    text[interface.size()] = text[interface.size() + 1] = ':';
    name.copy(text.data() + interface.size() + 2, name.size());
    return text;
}();

/// The records of a failing getter, and of an object that does not answer an interface.
[[gnu::cold]] inline void Tell(Need need, const char* getter, CfResult result) noexcept
{
    if (need == RequiredUnlessNone && result == CF_R_NOT_EXISTING)
        return;
    if (need != Optional)
        ValueCheck::Refuse("%1: %2 failed with 0x%3:X", getter, result);
    else
        ValueCheck::Note("%1: %2 failed with 0x%3:X, and the write leaves out what it gives", getter, result);
}

[[gnu::cold]] inline void TellLacking(Need need, const char* interface) noexcept
{
    if (need == Required)
        ValueCheck::Refuse("%1: An object that has to answer %2 does not", interface);
    else
        ValueCheck::Note("%1: An object does not answer %2, and the write leaves out what it gives", interface);
}

/// Inside `place`, when there is one.
[[gnu::cold]] inline void ReportFailedCall(const char* operation, CfResult result,
                                           const std::optional<Place>& place) noexcept
{
    std::optional<Where> here;
    if (place)
        here.emplace(*place);
    Trace::Write(Trace::kFailure, "The host's %1 failed: 0x%2:X (%3)", operation, result, CfErrorInfoGetText(result));
}

/// Inside `place`, when there is one.
[[gnu::cold]] inline void ReportNothingCreated(const char* operation, const std::optional<Place>& place = {}) noexcept
{
    std::optional<Where> here;
    if (place)
        here.emplace(*place);
    Trace::Write(Trace::kFailure, "The host's %1 succeeded but handed out nothing", operation);
}

[[gnu::cold]] inline void ReportLacking(const char* interface) noexcept
{
    Trace::Write(Trace::kFailure, "The host's object does not answer %1", interface);
}

/// The record of a read's getter that gave `result`, and nothing when that is a success; `leftOut` is what the read
/// leaves out for it, the innermost holder first.
[[gnu::cold]] void ReportNotFound(const char* getter, CfResult result, std::span<const Place> leftOut) noexcept;

/// The same for one that gave `value`, which the read cannot use.
[[gnu::cold]] void ReportUnfit(const char* getter, std::uint32_t value, std::span<const Place> leftOut) noexcept;

template <class Value>
inline constexpr bool kIsObject = false;
template <class Interface>
inline constexpr bool kIsObject<CSimpleHmiPtr<Interface>> = true;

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

/// Calls `Getter`, an operation whose last parameter is an out pointer, with `arguments` before that, and says
/// what its failure does:
///
///     const auto [result, events] = Hmi::Ask<&IHmiScreenItem::GetEvents, Hmi::Required>(item);
///
/// A value that the host leaves untouched is 0, false or empty. `object` must not be null.
template <auto Getter, Need need = Optional>
[[gnu::always_inline]] inline Answer<detail::OutOf<decltype(Getter)>> Ask(const auto& object, auto... arguments)
{
    auto answer = detail::Ask(object, Getter, arguments...);
    if (Failed(answer.result)) [[unlikely]]
        detail::Tell(need, detail::kGetterName<Getter>.data(), answer.result);
    return answer;
}

/// For a getter of several out values, which the caller calls itself: writes the records that `Ask` does, and
/// gives `result`.
template <auto Getter, Need need = Optional>
CfResult Check(CfResult result)
{
    if (Failed(result)) [[unlikely]]
        detail::Tell(need, detail::kGetterName<Getter>.data(), result);
    return result;
}

/// The same where only the value counts.
template <auto Getter, Need need = Optional>
[[gnu::always_inline]] inline detail::OutOf<decltype(Getter)> Get(const auto& object, auto... arguments)
{
    return Ask<Getter, need>(object, arguments...).value;
}

/// The same for a number or a boolean that is `preset` unless the host says otherwise.
template <auto Getter, Need need = Optional>
[[gnu::always_inline]] inline detail::OutOf<decltype(Getter)> GetOr(detail::OutOf<decltype(Getter)> preset,
                                                                    const auto& object)
{
    if (const CfResult result = detail::Fill(preset, object, Getter); Failed(result)) [[unlikely]]
        detail::Tell(need, detail::kGetterName<Getter>.data(), result);
    return preset;
}

/// The object's `Interface`, which it has to answer as what it is; null, and the write failed with a record,
/// when it does not, or when there is no object.
template <class Interface>
[[gnu::always_inline]] inline CSimpleHmiPtr<Interface> Demand(const auto& object)
{
    auto answer = Query<Interface>(object);
    if (!answer) [[unlikely]]
        detail::TellLacking(Required, detail::kInterfaceName<Interface>.data());
    return answer;
}

/// The same with a record of its own, in `format`, whose first parameter is the check's operation.
template <class Interface>
CSimpleHmiPtr<Interface> Demand(const auto& object, const char* format, const auto&... parameters)
{
    auto answer = Query<Interface>(object);
    if (!answer) [[unlikely]]
        ValueCheck::Refuse(format, parameters...);
    return answer;
}

/// The same for one that it may lack, such as an extension of the screen: its lack is noted.
template <class Interface>
CSimpleHmiPtr<Interface> Offered(const auto& object)
{
    auto answer = Query<Interface>(object);
    if (!answer) [[unlikely]]
        detail::TellLacking(Optional, detail::kInterfaceName<Interface>.data());
    return answer;
}

// The calls of a read, which give the host content.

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
/// before that. Gives what the host handed out, which is empty when it handed out nothing; when it succeeded all
/// the same, a level-2 record says so, as "The host's IHmiProperty2::CreateDynamic succeeded but handed out
/// nothing".
template <auto operation>
detail::OutOf<decltype(operation)> Create(const auto& object, auto... arguments);

/// The same with the host's result, for a read that ends with it: a success all the same when it handed out nothing.
template <auto operation>
Answer<detail::OutOf<decltype(operation)>> CreateWithResult(const auto& object, auto... arguments)
{
    Answer<detail::OutOf<decltype(operation)>> answer;
    answer.result = Call<operation>(object, arguments..., answer.value.Put());
    if (Succeeded(answer.result) && !answer.value) [[unlikely]]
        detail::ReportNothingCreated(detail::kOperationName<std::remove_cvref_t<decltype(*object)>, operation>.data());
    return answer;
}

template <auto operation>
detail::OutOf<decltype(operation)> Create(const auto& object, auto... arguments)
{
    return CreateWithResult<operation>(object, arguments...).value;
}

/// For an operation that hands out what it creates through an out pointer before its last parameter, which the
/// caller calls through `CallIn`: the record that `Create` writes when the host gave `result`, a success, and
/// `created` is empty. `place()` is as for `CallIn`.
template <auto operation>
void CheckCreated(const auto& place, const auto& object, CfResult result, const auto& created)
{
    if (Succeeded(result) && !created) [[unlikely]]
        detail::ReportNothingCreated(detail::kOperationName<std::remove_cvref_t<decltype(*object)>, operation>.data(),
                                     place());
}

/// The object's `Interface`, which a read has to give content through: null, with a level-2 record that names
/// the interface, as "The host's object does not answer IHmiScreenObject", and ends with where the read stands,
/// when the object does not answer it. No object writes no record, since what handed out none has written its
/// own.
template <class Interface>
[[gnu::always_inline]] inline CSimpleHmiPtr<Interface> Expect(const auto& object)
{
    auto answer = Query<Interface>(object);
    if (!answer && object != nullptr) [[unlikely]]
        detail::ReportLacking(detail::kInterfaceName<Interface>.data());
    return answer;
}

// The getters of a read, through which it finds what it fills, binds or takes a value of.

/// What the host's answer that it has none, `CF_R_NOT_EXISTING` or a success that hands out no object, costs a read.
enum class None : std::uint8_t {
    /// What the read was to find: a record says that it leaves that out.
    Loses,
    /// Nothing, when it is `CF_R_NOT_EXISTING`, which the caller takes as it has to; a success that hands out no object
    /// costs what `Loses` does.
    IsNotExisting,
    /// Nothing: either is the host's plain answer, such as for a type that has no processor.
    IsPlain,
};
inline constexpr None Loses = None::Loses;
inline constexpr None IsNotExisting = None::IsNotExisting;
inline constexpr None IsPlain = None::IsPlain;

namespace detail {

template <class Places>
std::span<const Place> SpanOf(const Places& places) noexcept
{
    if constexpr (std::is_same_v<Places, Place>)
        return {&places, 1};
    else
        return {places.data(), places.size()};
}

/// The record of `ReportNotFound`, with what `leftOut()` gives, which is called only for it.
template <class Interface, auto Getter>
[[gnu::cold, gnu::noinline]] void TellNotFound(CfResult result, const auto& leftOut)
{
    const auto places = leftOut();
    ReportNotFound(kOperationName<Interface, Getter>.data(), result, SpanOf(places));
}

} // namespace detail

/// For a getter of a read that the caller calls itself, such as one of several out values: the record that `Fetch`
/// writes when the host gave `result` and `found`.
template <auto Getter, None none = Loses>
[[gnu::always_inline]] inline void CheckFound(const auto& leftOut, const auto& object, CfResult result,
                                              const auto& found)
{
    Ignore(result);
    bool missing = Failed(result) && (none == Loses || result != CF_R_NOT_EXISTING);
    if constexpr (none != IsPlain && detail::kIsObject<std::remove_cvref_t<decltype(found)>>)
        missing = missing || (Succeeded(result) && !found);
    if (missing) [[unlikely]]
        detail::TellNotFound<std::remove_cvref_t<decltype(*object)>, Getter>(result, leftOut);
}

/// Calls `Getter`, an operation whose last parameter is an out pointer, with `arguments` before that, for a read that
/// leaves out what `leftOut()` gives without it: a `Place`, or an array of them, the innermost first, which it asks
/// for only to write a record.
///
///     const auto table = Hmi::Find<&IHmiValueConverter::GetMappingTable>(
///         [] { return Place{.kind = Place::Kind::MappingTable}; }, converter);
///
/// A failure writes a level-2 record that names the getter and that, as "The host's IHmiScreenObject::GetEvent
/// failed: 0x80000000 (CF_R_FAILED), and the read leaves out event 1018 (in screen item 1)"; so does the host's
/// answer that it has none, as `none` says, with "found none" or "succeeded but handed out nothing". A value that the
/// host leaves untouched is 0, false or empty. `object` must not be null.
template <auto Getter, None none = Loses>
[[gnu::always_inline]] inline Answer<detail::OutOf<decltype(Getter)>> Fetch(const auto& leftOut, const auto& object,
                                                                            auto... arguments)
{
    auto answer = detail::Ask(object, Getter, arguments...);
    CheckFound<Getter, none>(leftOut, object, answer.result, answer.value);
    return answer;
}

/// The same where only the value counts.
template <auto Getter, None none = Loses>
[[gnu::always_inline]] inline detail::OutOf<decltype(Getter)> Find(const auto& leftOut, const auto& object,
                                                                   auto... arguments)
{
    return Fetch<Getter, none>(leftOut, object, arguments...).value;
}

/// For a value of `Getter` that the read cannot use, which leaves out what `leftOut()` gives: a level-2 record, as
/// "The host's IHmiProperty::GetTypeSpecifier gave 0, and the read leaves out part 107".
template <auto Getter>
[[gnu::cold]] void TellUnfit(const auto& leftOut, const auto& object, std::uint32_t value)
{
    const auto places = leftOut();
    detail::ReportUnfit(detail::kOperationName<std::remove_cvref_t<decltype(*object)>, Getter>.data(), value,
                        detail::SpanOf(places));
}

/// A host collection for a range-for:
///
///     for (const auto& [index, result, item] : Hmi::Items(collection))
///
/// The count is asked once, on construction, through `GetCount`, which `need` says the write needs as much as
/// the collection; and each item when the walk gets to it, through `GetItem`, which it always needs, since the
/// host has counted it. `result` is that of `GetItem`, and `item` may be empty. A missing collection has no
/// items, nor has one that does not give its count.
template <class Pointer, auto GetCount, auto GetItem, Need need>
class Walk {
public:
    struct Element {
        std::uint32_t index;
        CfResult result;
        detail::OutOf<decltype(GetItem)> item;
    };

    struct Iterator {
        Element operator*() const
        {
            auto [result, item] = Ask<GetItem, Required>(walk->m_collection, index);
            return {index, result, std::move(item)};
        }
        void operator++() noexcept { ++index; }
        bool operator==(const Iterator&) const noexcept = default;

        const Walk* walk;
        std::uint32_t index;
    };

    explicit Walk(Pointer collection) : m_collection(std::move(collection))
    {
        if (m_collection)
            m_count = Ask<GetCount, need>(m_collection);
        // Whatever the host wrote before it failed.
        if (Failed(m_count.result))
            m_count.value = 0;
    }

    CfResult GetCountResult() const noexcept { return m_count.result; }
    bool IsEmpty() const noexcept { return m_count.value == 0; }

    Iterator begin() const noexcept { return {this, 0}; }
    Iterator end() const noexcept { return {this, m_count.value}; }

private:
    Pointer m_collection;
    Answer<std::uint32_t> m_count;
};

/// The walk of a collection whose two operations are `GetCount` and `GetItem`.
template <Need need = Optional, class Collection>
auto Items(const CSimpleHmiPtr<Collection>& collection)
{
    return Walk<CSimpleHmiPtr<Collection>, &Collection::GetCount, &Collection::GetItem, need>(collection);
}

/// The same for an object whose two operations go by other names.
template <auto GetCount, auto GetItem, Need need = Optional, class Pointer>
auto Items(const Pointer& owner)
{
    return Walk<Pointer, GetCount, GetItem, need>(owner);
}

} // namespace Hmi
