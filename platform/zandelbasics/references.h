#pragma once

#include "zandelbasics/text.h"

#include <array>

/// Names an object by up to six numbers. Its flags say which are set; only those are written.
class OS_API(Zandelbasics) CRdfFwVantorID {
public:
    /// Each field's value is its flag.
    enum Field : std::uint8_t {
        System = 0x01,
        Object = 0x02,
        Element = 0x04,
        SubElement = 0x08,
        Attribute = 0x10,
        Instance = 0x40,
    };

    static constexpr std::array kFields = {System, Object, Element, SubElement, Attribute, Instance};

    std::uint8_t GetFlags() const noexcept { return m_flags; }
    /// A field that loses its flag keeps its number.
    void SetFlags(std::uint8_t flags) noexcept { m_flags = flags; }
    bool Has(Field field) const noexcept { return (m_flags & field) != 0; }
    std::uint32_t Get(Field field) const noexcept { return m_numbers[IndexOf(field)]; }

    /// Also sets the field's flag.
    void Set(Field field, std::uint32_t number) noexcept
    {
        m_numbers[IndexOf(field)] = number;
        m_flags |= field;
    }

    RdfFwError Read(RdfFwAbstractPersistence& persistence) noexcept;
    RdfFwError Write(RdfFwAbstractPersistence& persistence) const noexcept;

    friend bool operator==(const CRdfFwVantorID&, const CRdfFwVantorID&) = default;

private:
    static constexpr std::uint8_t kKnownFlags = System | Object | Element | SubElement | Attribute | Instance;

    static constexpr std::size_t IndexOf(Field field) noexcept
    {
        return static_cast<std::size_t>(std::popcount(kKnownFlags & (field - 1U)));
    }

    std::array<std::uint32_t, kFields.size()> m_numbers{};
    std::uint8_t m_flags = 0;
};

/// Any other number is carried, and names nothing.
enum class CRdfFwSRefType : std::uint8_t { None = 0, Id = 1, Name = 2 };

/// Names an object by id or by name. Only the one that `Type` selects is written.
struct OS_API(Zandelbasics) CRdfFwSRef {
    CRdfFwSRefType Type = CRdfFwSRefType::None;
    CRdfFwVantorID Id{};
    CRdfFwString Name{};

    RdfFwError Read(RdfFwAbstractPersistence& persistence);
    RdfFwError Write(RdfFwAbstractPersistence& persistence) const noexcept;

    friend bool operator==(const CRdfFwSRef&, const CRdfFwSRef&) = default;
};

/// Names a data point's attribute.
struct CRdfFwDpIdentifier {
    std::uint32_t System = 0;
    std::uint32_t Dp = 0;
    std::uint32_t Element = 0;
    std::int32_t Detail = 0;
    std::uint32_t Attr = 0;
};
