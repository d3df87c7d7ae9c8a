#pragma once

#include "zandelbasics/references.h"

#include <utility>
#include <vector>

/// The data type of a value, as it stands in a stream. An array's is `Array` plus that of its
/// elements; `Array` alone has elements of any types.
enum class RdfFwDataType : std::uint8_t {
    Empty = 0,
    Bool = 1,
    I8 = 2,
    I16 = 3,
    I32 = 4,
    I64 = 5,
    U8 = 6,
    U16 = 7,
    U32 = 8,
    U64 = 9,
    F32 = 10,
    F64 = 11,
    TimeSpan = 12,
    TimePoint = 13,
    String = 14,
    Bytes = 21,
    VantorID = 26,
    SRef = 27,
    Array = 32,
};

/// True also for `Empty`, which is a number of no bytes.
constexpr bool IsNumber(RdfFwDataType type) noexcept
{
    return type <= RdfFwDataType::TimePoint;
}

constexpr bool IsArray(RdfFwDataType type) noexcept
{
    return type >= RdfFwDataType::Array;
}

/// `Empty` stands for elements of any types, in both.
constexpr RdfFwDataType ArrayOf(RdfFwDataType elementType) noexcept
{
    return static_cast<RdfFwDataType>(static_cast<int>(RdfFwDataType::Array) + static_cast<int>(elementType));
}

constexpr RdfFwDataType ElementOf(RdfFwDataType arrayType) noexcept
{
    return static_cast<RdfFwDataType>(static_cast<int>(arrayType) - static_cast<int>(RdfFwDataType::Array));
}

/// A value of any data type, in two words. A number lives inside; anything else never changes and
/// is shared between copies.
class OS_API(Zandelbasics) CRdfFwVariant {
public:
    CRdfFwVariant() noexcept = default;
    explicit CRdfFwVariant(CRdfFwString text) noexcept : CRdfFwVariant(RdfFwDataType::String, std::move(text.m_data)) {}
    explicit CRdfFwVariant(const CRdfFwVantorID& id);
    explicit CRdfFwVariant(CRdfFwSRef reference);

    /// `bits` holds the number's bytes from its low end; what the type has no room for is dropped.
    static CRdfFwVariant FromBits(RdfFwDataType numberType, std::uint64_t bits) noexcept;
    static CRdfFwVariant FromBytes(CRdfFwBlob bytes) noexcept
    {
        return {RdfFwDataType::Bytes, std::move(bytes.m_data)};
    }
    /// An element that is not of `elementType` fails the write.
    static CRdfFwVariant FromArray(RdfFwDataType elementType, std::vector<CRdfFwVariant> elements);

    CRdfFwVariant(const CRdfFwVariant& other) noexcept : m_type(other.m_type), m_value(other.m_value)
    {
        if (const CRdfFwRefCounted* shared = Shared())
            shared->AddRef();
    }

    CRdfFwVariant(CRdfFwVariant&& other) noexcept
        : m_type(std::exchange(other.m_type, {})), m_value(std::exchange(other.m_value, {}))
    {
    }

    CRdfFwVariant& operator=(CRdfFwVariant other) noexcept
    {
        std::swap(m_type, other.m_type);
        std::swap(m_value, other.m_value);
        return *this;
    }

    ~CRdfFwVariant()
    {
        if (const CRdfFwRefCounted* shared = Shared())
            shared->Release();
    }

    RdfFwDataType GetType() const noexcept { return m_type; }
    bool IsEmpty() const noexcept { return m_type == RdfFwDataType::Empty; }

    // Each of these gives an empty answer for a value of another type.

    std::uint64_t Bits() const noexcept { return IsNumber(m_type) ? m_value.bits : 0; }
    /// Of a string, or of bytes.
    std::string_view View() const noexcept;
    CRdfFwVantorID Id() const noexcept;
    CRdfFwSRef SRef() const noexcept;
    std::span<const CRdfFwVariant> Elements() const noexcept;

    RdfFwError Read(RdfFwAbstractPersistence& persistence);
    RdfFwError Write(RdfFwAbstractPersistence& persistence) const noexcept;

private:
    union Value {
        std::uint64_t bits;
        const CRdfFwRefCounted* shared;
    };

    CRdfFwVariant(RdfFwDataType type, Hmi::CSimpleHmiPtr<const CRdfFwRefCounted> shared) noexcept
        : m_type(type), m_value{.shared = shared.Detach()}
    {
    }

    const CRdfFwRefCounted* Shared() const noexcept { return IsNumber(m_type) ? nullptr : m_value.shared; }

    RdfFwDataType m_type = RdfFwDataType::Empty;
    Value m_value{};
};
