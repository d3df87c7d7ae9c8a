#pragma once

// One list of fields serves reading and writing:
//
//     static void Fields(auto& io, auto& job)
//     {
//         io(job.ObjectID, job.Triggers);
//         io.Since(5, job.SchedulerID);
//     }
//
// A field is a number, a boolean, a value that reads and writes itself, something with `Fields` of
// its own, a member of a family, a pointer to a counted entity, or a vector of any of these. `io`
// keeps the first error and skips all that follows it.

#include "zandelbasics/refcounted.h"
#include "zandelbasics/serializable.h"

#include <algorithm>
#include <concepts>
#include <vector>

namespace rdf {

class FieldReader;
class FieldWriter;

/// An entity that is held by pointer. Writing a null in its place gives `Missing`.
template <RdfFwError Missing>
struct Counted : CRdfFwRefCounted {
    static constexpr RdfFwError kMissingError = Missing;
};

/// The base of a family, whose members are of the kind that their first field, a type byte, names.
///
/// The family has the `Fields` that all kinds share and a `Create(type)`. In the stream these
/// fields stand behind their length, and those of the kind follow them.
template <RdfFwError Missing>
struct Family : Counted<Missing> {
    virtual void ReadData(FieldReader& /*io*/) {}
    virtual void WriteData(FieldWriter& /*io*/) const {}
};

template <class T>
concept FamilyMember = requires(T& member, FieldReader& io)
{
    member.ReadData(io);
};

/// The base of the kind `Derived`, which has the type byte `Type` and lists its `OwnFields`.
template <class Derived, class Base, std::uint8_t Type>
struct Kind : Base {
    static constexpr std::uint8_t kType = Type;

    explicit Kind(std::uint8_t type = Type) : Base(type) {}

    void ReadData(FieldReader& io) override { Derived::OwnFields(io, static_cast<Derived&>(*this)); }
    void WriteData(FieldWriter& io) const override { Derived::OwnFields(io, static_cast<const Derived&>(*this)); }
};

/// A new member of the kind that has the type byte `type`; a bare `Base` when none has.
template <class Base, class... Kinds>
Hmi::CSimpleHmiPtr<Base> CreateKind(std::uint8_t type)
{
    Hmi::CSimpleHmiPtr<Base> member;
    const bool known = ((type == Kinds::kType && (member = Hmi::Make<Kinds>())) || ...);
    return known ? member : Hmi::Make<Base>(type);
}

/// What a field list may say, in either direction.
template <class Direction>
class FieldIo {
public:
    RdfFwError Error() const noexcept { return m_error; }
    std::uint8_t Version() const noexcept { return m_version; }

    void operator()(auto&... fields) { ((m_error == RDF_OK ? Self().Transfer(fields) : void()), ...); }

    /// Fields that catalogs have from `version` on. Reading an older one leaves them as they are.
    void Since(std::uint8_t version, auto&... fields)
    {
        if (m_version >= version)
            (*this)(fields...);
    }

    /// A field that is there only when `present`. Reading resets it when it is not.
    template <class Field>
    void If(bool present, Field& field)
    {
        if (present)
            (*this)(field);
        else if constexpr (!std::is_const_v<Field>)
            field = Field();
    }

    /// A list whose elements may hold lists like it.
    void Nested(auto& list)
    {
        if (m_depth == kRdfMaxNesting) {
            // Only an empty list fits here.
            auto count = static_cast<std::uint32_t>(Direction::kReads ? 0 : list.size());
            (*this)(count);
            Keep(count == 0 ? RDF_OK : RDF_VALUE_NOT_ALLOWED);
            return;
        }
        ++m_depth;
        (*this)(list);
        --m_depth;
    }

protected:
    FieldIo(RdfFwAbstractPersistence& persistence, std::uint8_t version) noexcept
        : m_persistence(persistence), m_version(version)
    {
    }

    void Keep(RdfFwError error) noexcept
    {
        if (m_error == RDF_OK)
            m_error = error;
    }

    RdfFwAbstractPersistence& m_persistence;
    RdfFwError m_error = RDF_OK;

private:
    Direction& Self() noexcept { return static_cast<Direction&>(*this); }

    std::uint8_t m_version;
    unsigned m_depth = 0;
};

class FieldReader : public FieldIo<FieldReader> {
public:
    FieldReader(RdfFwAbstractPersistence& persistence, std::uint8_t version) noexcept : FieldIo(persistence, version) {}

private:
    friend FieldIo;

    static constexpr bool kReads = true;

    template <class Field>
    void Transfer(Field& field)
    {
        if constexpr (std::same_as<Field, bool>) {
            m_error = m_persistence.ReadBoolean(field);
        } else if constexpr (RdfFwNumber<Field>) {
            m_error = m_persistence.Read(field);
        } else if constexpr (requires { field.Read(m_persistence); }) {
            m_error = field.Read(m_persistence);
        } else if constexpr (FamilyMember<Field>) {
            // The length covers the shared fields alone, which must use it up exactly. The kind's fields have
            // no length, so no member can be skipped, but one whose shared fields misfit is damage: read on, it
            // would frame every member after it anew.
            const std::uint32_t start = m_persistence.GetPos();
            std::uint32_t baseLength = 0;
            (*this)(baseLength);
            Field::Fields(*this, field);
            if (m_error == RDF_OK && m_persistence.GetPos() - start != baseLength) [[unlikely]]
                m_error = RDF_MALFORMED;
            field.ReadData(*this);
        } else {
            Field::Fields(*this, field);
        }
    }

    template <class Entity>
    void Transfer(Hmi::CSimpleHmiPtr<Entity>& pointer)
    {
        if constexpr (FamilyMember<Entity>)
            pointer = Entity::Create(PeekType());
        else
            pointer = Hmi::Make<Entity>();
        (*this)(*pointer);
        if constexpr (requires { Entity::kUnreadableError; })
            m_error = m_error == RDF_OK ? RDF_OK : Entity::kUnreadableError;
    }

    /// The list keeps the elements that were read whole.
    template <class Element>
    void Transfer(std::vector<Element>& list)
    {
        list.clear();
        std::uint32_t count = 0;
        (*this)(count);
        if (count > m_persistence.Remaining().size())
            return Keep(RDF_END_OF_STREAM);
        list.reserve(std::min(count, kRdfMaxReserved));
        for (; count != 0; --count) {
            Transfer(list.emplace_back());
            if (m_error != RDF_OK) [[unlikely]]
                return list.pop_back();
        }
    }

    /// The byte after the length of a family member; when it is missing, reading the member fails.
    std::uint8_t PeekType() const noexcept
    {
        const RdfFwAbstractPersistence::Bytes bytes = m_persistence.Remaining();
        return bytes.size() > sizeof(std::uint32_t) ? bytes[sizeof(std::uint32_t)] : 0;
    }
};

class FieldWriter : public FieldIo<FieldWriter> {
public:
    FieldWriter(RdfFwAbstractPersistence& persistence, std::uint8_t version) noexcept : FieldIo(persistence, version) {}

private:
    friend FieldIo;

    static constexpr bool kReads = false;

    template <class Field>
    void Transfer(const Field& field)
    {
        if constexpr (std::same_as<Field, bool>) {
            m_error = m_persistence.WriteBoolean(field);
        } else if constexpr (RdfFwNumber<Field>) {
            m_error = m_persistence.Write(field);
        } else if constexpr (requires { field.Write(m_persistence); }) {
            m_error = field.Write(m_persistence);
        } else if constexpr (FamilyMember<Field>) {
            const std::uint32_t start = m_persistence.GetPos();
            const std::uint32_t placeholder = 0;
            (*this)(placeholder);
            Field::Fields(*this, field);
            Keep(m_persistence.Patch(start, m_persistence.GetPos() - start));
            field.WriteData(*this);
        } else {
            Field::Fields(*this, field);
        }
    }

    template <class Entity>
    void Transfer(const Hmi::CSimpleHmiPtr<Entity>& pointer)
    {
        if (pointer == nullptr)
            m_error = Entity::kMissingError;
        else
            Transfer(std::as_const(*pointer));
    }

    template <class Element>
    void Transfer(const std::vector<Element>& list)
    {
        // A count that does not fit is never reached: its elements pass the end of any stream first.
        Transfer(static_cast<std::uint32_t>(list.size()));
        for (auto element = list.begin(); element != list.end() && m_error == RDF_OK; ++element)
            Transfer(*element);
    }
};

/// The version under which every gated field is there.
inline constexpr std::uint8_t kNewestVersion = 0xFF;

template <class Entity>
RdfFwError ReadFields(RdfFwAbstractPersistence& persistence, std::uint8_t version, Entity& entity)
{
    FieldReader io(persistence, version);
    Entity::Fields(io, entity);
    return io.Error();
}

template <class Entity>
RdfFwError WriteFields(RdfFwAbstractPersistence& persistence, std::uint8_t version, const Entity& entity)
{
    FieldWriter io(persistence, version);
    Entity::Fields(io, entity);
    return io.Error();
}

/// Gives `Derived` the `Read` and `Write` of its `Fields`.
template <class Derived, class Base = CRdfFwSerializableBase>
struct Serializable : Base {
    RdfFwError Read(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog& catalog) override
    {
        return ReadFields(persistence, catalog.GetVersion(), static_cast<Derived&>(*this));
    }

    RdfFwError Write(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog* catalog) const override
    {
        return WriteFields(persistence, catalog != nullptr ? catalog->GetVersion() : kNewestVersion,
                           static_cast<const Derived&>(*this));
    }
};

} // namespace rdf
