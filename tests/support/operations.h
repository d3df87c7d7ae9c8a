#pragma once

// Operations that a host can call, each said in one line as one call with its arguments, and a walk
// that reaches every object that the interfaces of a root hand out.
//
//     CALL(Job, GetTriggerByID, 11)                 out values are made and released by the call
//     HANDING(Job, AddTrigger, NewTrigger, 2, 17)   the in/out child holds one made by NewTrigger
//     CURSOR(Job, GetFirstTrigger, GetNextTrigger)  each of the two from three cursor positions
//
// The arguments given are those of the in-parameters, in their order. An argument that is `Fresh`
// is made anew for each call, from the object called on when it takes one.

#include "gfxvelisto/dynamics.h"
#include "gfxvelisto/faceplatetype.h"
#include "gfxvelisto/jobs.h"
#include "gfxvelisto/object.h"
#include "gfxvelisto/screen.h"
#include "tests/support/library.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace test {

/// One call, prepared and to be watched. It holds its arguments and out values, and releases them
/// when it is destroyed.
using Call = std::function<CfResult()>;

struct Operation {
    std::string name;
    /// Whether the object answers the operation's interface.
    std::function<bool(const Ptr<ICfUnknown>&)> answers;
    /// Sets the object up, without being watched, and gives the call: it moves a cursor, makes what
    /// is handed in and copies the arguments.
    std::function<Call(const Ptr<ICfUnknown>&)> prepare;
    /// Whether a call that fails may leave a change behind, as its contract allows.
    bool keepsWhatFailed = false;
    /// How many of the operation's parameters are pointers, and the call prepared as `prepare` does, but
    /// with null for the pointer of that number, counted from 0. None for an operation written out by hand.
    std::size_t pointers = 0;
    std::function<Call(const Ptr<ICfUnknown>&, std::size_t)> prepareWithNull = {};
};

/// An object that a walk reached, and the way there.
struct Node {
    std::string path;
    /// Which of the objects that `Children` gives, at each step from the root.
    std::vector<std::size_t> steps;
    Ptr<ICfUnknown> object;
};

/// What `object` hands out, each with a label, in an order that is the same for objects that are
/// alike. Fonts and graphics are handed out only by the adders that make them: the walk of a root
/// adds one of each.
std::vector<std::pair<std::string, Ptr<ICfUnknown>>> Children(const Ptr<ICfUnknown>& object);

/// `root`, named `name`, and all that it reaches, each before what it reaches.
std::vector<Node> Walk(const Ptr<ICfUnknown>& root, const std::string& name);

/// The object at `steps` below `root`.
Ptr<ICfUnknown> Reach(const Ptr<ICfUnknown>& root, const std::vector<std::size_t>& steps);

namespace detail {

template <class Interface, class... Answered>
Ptr<Interface> FirstAnswered(const Ptr<ICfUnknown>& object)
{
    Ptr<Interface> answer;
    static_cast<void>(((answer = Hmi::Query<Answered>(object)) || ...));
    return answer;
}

} // namespace detail

/// `object` as `Interface`; null when it does not answer it. A root answers only the identifier of its
/// own kind, a graphic list entry not that of the interface that it extends, and the setters of three
/// dynamics share one.
template <class Interface>
Ptr<Interface> As(const Ptr<ICfUnknown>& object)
{
    using namespace HmiGfx;
    using detail::FirstAnswered;
    if constexpr (std::is_same_v<Interface, IGfxRdfBase>)
        return FirstAnswered<Interface, IGfxRDFScreen, IGfxRDFFacePlateType, IGfxRdfScriptModuleFile,
                             IGfxRdfVantorJobsFile>(object);
    else if constexpr (std::is_same_v<Interface, IGfxRdfScriptModuleFile>)
        return FirstAnswered<Interface, IGfxRDFScreen, IGfxRDFFacePlateType, IGfxRdfScriptModuleFile>(object);
    else if constexpr (std::is_same_v<Interface, IGfxRDFScreenItemHoster>)
        return FirstAnswered<Interface, IGfxRDFScreen, IGfxRDFFacePlateType>(object);
    else if constexpr (std::is_same_v<Interface, IGfxRDFResourceListEntry>)
        return FirstAnswered<Interface, IGfxRDFResourceListEntry, IGfxRDFGraphicListEntry>(object);
    else if constexpr (std::is_same_v<Interface, IGfxRdfTarv20TagDynamic2>)
        return Hmi::Query<IGfxRdfTarv20TagDynamic>(object) ? Hmi::Query<Interface>(object) : nullptr;
    else if constexpr (std::is_same_v<Interface, IGfxRdfTarv20FlashingDynamic2>)
        return Hmi::Query<IGfxRdfTarv20FlashingDynamic>(object) ? Hmi::Query<Interface>(object) : nullptr;
    else if constexpr (std::is_same_v<Interface, IGfxRdfTarv20PropertyLinkDynamic2>)
        return Hmi::Query<IGfxRdfTarv20PropertyLinkDynamic>(object) ? Hmi::Query<Interface>(object) : nullptr;
    else
        return Hmi::Query<Interface>(object);
}

/// An operation on objects that answer `Interface`.
template <class Interface>
Operation OperationOn(std::string name, std::function<Call(const Ptr<Interface>&)> prepare)
{
    return {std::move(name), [](const Ptr<ICfUnknown>& object) { return As<Interface>(object) != nullptr; },
            [prepare](const Ptr<ICfUnknown>& object) { return prepare(As<Interface>(object)); }};
}

/// The same, with the calls that pass null for one of the `pointers`.
template <class Interface>
Operation OperationOn(std::string name, std::size_t pointers,
                      std::function<Call(const Ptr<Interface>&, std::size_t)> prepareWithNull)
{
    Operation operation = OperationOn<Interface>(
        std::move(name), [prepareWithNull](const Ptr<Interface>& target) { return prepareWithNull(target, -1); });
    operation.pointers = pointers;
    operation.prepareWithNull = [prepareWithNull](const Ptr<ICfUnknown>& object, std::size_t nullAt) {
        return prepareWithNull(As<Interface>(object), nullAt);
    };
    return operation;
}

/// Makes an object to hand in.
using MakeChild = std::function<Ptr<ICfUnknown>()>;

/// An argument made for each call by `make`, which may take the object called on.
template <class Make>
struct Fresh {
    Make make;
};
template <class Make>
Fresh(Make) -> Fresh<Make>;

namespace detail {

/// Whether a parameter is an out value, or an in/out child, rather than an in-value.
template <class Parameter>
constexpr bool IsOut()
{
    if constexpr (!std::is_pointer_v<Parameter>) {
        return false;
    } else {
        using Pointee = std::remove_pointer_t<Parameter>;
        return !std::is_const_v<Pointee> && !std::is_same_v<Pointee, wchar_t> &&
               (std::is_arithmetic_v<Pointee> || std::is_enum_v<Pointee> || std::is_pointer_v<Pointee> ||
                std::is_same_v<Pointee, tagCFVARIANT>);
    }
}

/// Where a call stores an out value of the kind `Value`: a number, a flag or a kind.
template <class Value>
struct Out {
    Value* Lend() noexcept { return &value; }
    bool Holds() const noexcept { return true; }

    Value value{};
};

template <class Holder>
struct HeldOut {
    auto Lend() noexcept { return value.Put(); }
    bool Holds() const noexcept { return static_cast<bool>(value); }

    Holder value;
};

template <>
struct Out<tagCFREF*> : HeldOut<CCfREF> {
};
template <>
struct Out<tagCFSREF*> : HeldOut<CCfSREF> {
};
template <>
struct Out<CfBlob> : HeldOut<CCfBlob> {
};

template <>
struct Out<tagCFVARIANT> {
    tagCFVARIANT* Lend() noexcept { return value.Put(); }
    bool Holds() const noexcept { return !value.IsEmpty(); }

    CCfVariant value;
};

/// Not a `CCfString`, whose slot needs memory of its own.
template <>
struct Out<CFSTR> {
    Out() = default;
    Out(Out&& other) noexcept : value(std::exchange(other.value, nullptr)) {}
    Out& operator=(Out&&) = delete;
    ~Out() { CfDestroyString(value); }

    CFSTR* Lend() noexcept
    {
        CfDestroyString(std::exchange(value, nullptr));
        return &value;
    }
    bool Holds() const noexcept { return value != nullptr; }

    CFSTR value = nullptr;
};

/// An in/out child: null, for a new one, or the one handed in. What the call stores over the one
/// handed in is the caller's reference.
template <class Child>
requires std::is_base_of_v<ICfUnknown, Child>
struct Out<Child*> {
    Out() = default;
    Out(Out&& other) noexcept : handedIn(std::move(other.handedIn)), stored(std::exchange(other.stored, nullptr)) {}
    Out& operator=(Out&&) = delete;
    ~Out() { Drop(); }

    Child** Lend() noexcept
    {
        Drop();
        stored = handedIn.Get();
        return &stored;
    }
    bool Holds() const noexcept { return stored != nullptr; }

    void Drop() noexcept
    {
        if (Child* other = std::exchange(stored, nullptr); other != nullptr && other != handedIn.Get())
            other->Release();
    }

    Ptr<Child> handedIn;
    Child* stored = nullptr;
};

/// Of the parameter at `position`, among the in-parameters.
template <class... Parameters>
constexpr std::size_t InIndex(std::size_t position)
{
    const std::array<bool, sizeof...(Parameters)> outs{IsOut<Parameters>()...};
    std::size_t index = 0;
    for (std::size_t i = 0; i < position; ++i)
        index += outs[i] ? 0 : 1;
    return index;
}

auto Resolve(const auto& argument, const auto& target)
{
    if constexpr (!requires { argument.make; })
        return argument;
    else if constexpr (std::is_invocable_v<decltype(argument.make), decltype(target)>)
        return argument.make(target);
    else
        return argument.make();
}

/// Among the parameters that are pointers, the number of the one at `position`.
template <class... Parameters>
constexpr std::size_t PointerIndex(std::size_t position)
{
    const std::array<bool, sizeof...(Parameters)> pointers{std::is_pointer_v<Parameters>...};
    std::size_t index = 0;
    for (std::size_t i = 0; i < position; ++i)
        index += pointers[i] ? 1 : 0;
    return index;
}

/// The slot of the parameter at `Position`: an out value, or the argument that it takes.
template <std::size_t Position, class... Parameters>
auto MakeSlot(const auto& target, const auto& arguments, const MakeChild& handIn)
{
    using Parameter = std::tuple_element_t<Position, std::tuple<Parameters...>>;
    if constexpr (IsOut<Parameter>()) {
        Out<std::remove_pointer_t<Parameter>> out;
        if constexpr (requires { out.handedIn; }) {
            if (handIn)
                out.handedIn = As<typename decltype(out.handedIn)::element_type>(handIn());
        }
        return out;
    } else {
        return Resolve(std::get<InIndex<Parameters...>(Position)>(arguments), target);
    }
}

/// What the slot gives as the `Parameter`.
template <class Parameter>
decltype(auto) Lend(auto& slot)
{
    if constexpr (IsOut<Parameter>())
        return slot.Lend();
    else if constexpr (std::is_convertible_v<decltype(slot), Parameter>)
        return slot;
    else if constexpr (requires { slot.GetString(); })
        return slot.GetString();
    else if constexpr (requires { slot.Get(); })
        return slot.Get();
    else
        return &slot;
}

/// What the slot gives as the `Parameter`, or null when that is the pointer numbered `nullAt`.
template <class Parameter, std::size_t pointer>
Parameter Pass(auto& slot, std::size_t nullAt)
{
    if constexpr (std::is_pointer_v<Parameter>) {
        if (pointer == nullAt)
            return nullptr;
    }
    return Lend<Parameter>(slot);
}

template <class Interface, class... Parameters, std::size_t... Positions>
Call Prepare(const Ptr<Interface>& target, CfResult (Interface::*operation)(Parameters...) noexcept,
             const MakeChild& handIn, const auto& arguments, std::size_t nullAt, std::index_sequence<Positions...>)
{
    auto slots =
        std::make_shared<decltype(std::tuple(MakeSlot<Positions, Parameters...>(target, arguments, handIn)...))>(
            MakeSlot<Positions, Parameters...>(target, arguments, handIn)...);
    return [target, operation, slots, nullAt] {
        static_cast<void>(nullAt); // an operation without parameters has no use for it
        return std::invoke(
            operation, *target,
            Pass<Parameters, PointerIndex<Parameters...>(Positions)>(std::get<Positions>(*slots), nullAt)...);
    };
}

} // namespace detail

/// `operation` with `arguments` for its in-parameters, and with `handIn`'s object, if given, in its in/out child.
template <class Interface, class... Parameters, class... Arguments>
Operation CallOf(std::string name, CfResult (Interface::*operation)(Parameters...) noexcept, MakeChild handIn,
                 Arguments... arguments)
{
    static_assert(sizeof...(Arguments) == (std::size_t{!detail::IsOut<Parameters>()} + ... + 0),
                  "one argument for each in-parameter");
    constexpr std::size_t pointers = (std::size_t{std::is_pointer_v<Parameters>} + ... + 0);
    return OperationOn<Interface>(std::move(name), pointers, [=](const Ptr<Interface>& target, std::size_t nullAt) {
        return detail::Prepare(target, operation, handIn, std::tuple(arguments...), nullAt,
                               std::index_sequence_for<Parameters...>());
    });
}

/// The two operations of an enumeration, each from before the first, from the middle and from past the end.
template <class Interface, class Value>
std::vector<Operation> Cursor(const std::string& prefix, const std::string& firstName, const std::string& nextName,
                              CfResult (Interface::*first)(Value*) noexcept,
                              CfResult (Interface::*next)(Value*) noexcept)
{
    const auto step = [](const Ptr<Interface>& target, auto operation) {
        detail::Out<Value> out;
        return Succeeded(std::invoke(operation, *target, out.Lend())) && out.Holds();
    };
    const auto position = [=](const Ptr<Interface>& target, int where) {
        if (where == 0 || !step(target, first) || where == 1)
            return;
        for (int count = 0; count < 1000; ++count)
            if (!step(target, next))
                return;
    };
    const std::pair<std::string, decltype(first)> operations[] = {{firstName, first}, {nextName, next}};
    const std::pair<const char*, int> positions[] = {
        {"before the first", 0}, {"in the middle", 1}, {"past the end", 2}};
    std::vector<Operation> result;
    for (const auto& [name, operation] : operations) {
        for (const auto& [where, steps] : positions) {
            const Operation call = CallOf(prefix + name + " " + where, operation, {});
            result.push_back(
                OperationOn<Interface>(call.name, call.pointers, [=](const Ptr<Interface>& target, std::size_t nullAt) {
                    position(target, steps);
                    return call.prepareWithNull(target, nullAt);
                }));
        }
    }
    return result;
}

// `I` names the interface, for the operation's name as well; the arguments become part of the name.
#define CALL(I, operation, ...)                                                                               \
    std::vector                                                                                               \
    {                                                                                                         \
        ::test::CallOf(#I "::" #operation "(" #__VA_ARGS__ ")", &I::operation, {} __VA_OPT__(, ) __VA_ARGS__) \
    }
#define HANDING(I, operation, child, ...)                                                         \
    std::vector                                                                                   \
    {                                                                                             \
        ::test::CallOf(#I "::" #operation "(" #__VA_ARGS__ ") handing in " #child, &I::operation, \
                       child __VA_OPT__(, ) __VA_ARGS__)                                          \
    }
#define CURSOR(I, first, next) ::test::Cursor(#I "::", #first, #next, &I::first, &I::next)

} // namespace test
