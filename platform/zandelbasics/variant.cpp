/*
 * Turns variants into streams and back, and builds and unpacks their shared content. `ReadVariant`
 * and `WriteVariant` handle the type byte, then `ReadValue` and `WriteValue` handle the content
 * that this type calls for; arrays lead back into these functions with a depth that grows by one.
 * Elements of a typed array have no type byte, while those of a mixed one each bring their own.
 * Reading builds the new content apart and assigns it last, so an error leaves the target variant
 * as it was.
 */
#include "zandelbasics/variant.h"

#include <algorithm>

namespace {

using Persistence = RdfFwAbstractPersistence;

// Adds a reference count to content that has none, so that copies of a variant can share it. The
// value is const because a change would show in each of those copies.
template <class T>
struct Boxed final : CRdfFwRefCounted {
    explicit Boxed(T content) noexcept : value(std::move(content)) {}

    const T value;
};

// The cast is unchecked: the caller must have compared the variant's type tag first, as that alone
// tells what `shared` points to.
template <class T>
const T& Unbox(const CRdfFwRefCounted* shared) noexcept
{
    return static_cast<const Boxed<T>*>(shared)->value;
}

/// Calls `visit`, which must not throw, with a zero of the unsigned type that is as wide as the numbers of `type`.
template <class Visit>
auto WithWidthOf(RdfFwDataType type, Visit visit) noexcept
{
    using enum RdfFwDataType;
    switch (type) {
    case Bool:
    case I8:
    case U8:
        return visit(std::uint8_t{});
    case I16:
    case U16:
        return visit(std::uint16_t{});
    case I32:
    case U32:
    case F32:
        return visit(std::uint32_t{});
    // The 64-bit integers, `F64` and both time types. `Empty` would land here too, so callers deal
    // with it beforehand.
    default:
        return visit(std::uint64_t{});
    }
}

// `Empty` passes as the mark of a mixed array, but array types do not. An array of arrays must be
// a mixed one: type 46 is an array of strings (32 + 14), whereas 64 would have element type 32 and
// is refused.
bool IsElementType(RdfFwDataType type) noexcept
{
    using enum RdfFwDataType;
    return type <= String || type == Bytes || type == VantorID || type == SRef;
}

// `depth` is the number of arrays around a value.

RdfFwError ReadVariant(Persistence& persistence, CRdfFwVariant& value, unsigned depth);
RdfFwError ReadValue(Persistence& persistence, RdfFwDataType type, CRdfFwVariant& value, unsigned depth);

RdfFwError ReadArray(Persistence& persistence, RdfFwDataType elementType, CRdfFwVariant& value, unsigned depth)
{
    // The depth limit bounds the recursion, which the stream's content would otherwise control.
    if (!IsElementType(elementType) || depth == kRdfMaxNesting)
        return RDF_VALUE_NOT_ALLOWED;
    std::uint32_t count = 0;
    RDF_RETURN_IF_ERROR(persistence.ReadDynLength(count));
    // Even the smallest element takes a byte, be it a type, a flag set, a length or a `Bool`. A
    // count above the bytes that remain can't be met, so it fails before anything is allocated.
    if (count > persistence.Remaining().size())
        return RDF_END_OF_STREAM;

    std::vector<CRdfFwVariant> elements;
    // The count is still only a claim, and a variant takes more memory than the one byte that may
    // stand for it. Beyond this cap the vector grows only as elements are actually read.
    elements.reserve(std::min(count, kRdfMaxReserved));
    while (elements.size() < count) {
        CRdfFwVariant& element = elements.emplace_back();
        RDF_RETURN_IF_ERROR(elementType == RdfFwDataType::Empty
                                ? ReadVariant(persistence, element, depth + 1)
                                : ReadValue(persistence, elementType, element, depth + 1));
    }
    value = CRdfFwVariant::FromArray(elementType, std::move(elements));
    return RDF_OK;
}

// Reads into a local object and hands it to `make` only on success, so `value` never gets
// half-read content.
template <class Content, class Make>
RdfFwError ReadShared(Persistence& persistence, CRdfFwVariant& value, Make make)
{
    Content content;
    RDF_RETURN_IF_ERROR(content.Read(persistence));
    value = make(std::move(content));
    return RDF_OK;
}

RdfFwError ReadValue(Persistence& persistence, RdfFwDataType type, CRdfFwVariant& value, unsigned depth)
{
    const auto construct = [](auto content) { return CRdfFwVariant(std::move(content)); };
    switch (type) {
    case RdfFwDataType::Empty:
        value = {};
        return RDF_OK;
    case RdfFwDataType::String:
        return ReadShared<CRdfFwString>(persistence, value, construct);
    case RdfFwDataType::Bytes:
        return ReadShared<CRdfFwBlob>(persistence, value, CRdfFwVariant::FromBytes);
    case RdfFwDataType::VantorID:
        return ReadShared<CRdfFwVantorID>(persistence, value, construct);
    case RdfFwDataType::SRef:
        return ReadShared<CRdfFwSRef>(persistence, value, construct);
    default:
        break;
    }
    // A number that is neither a known type nor an array, such as 15, is refused because the
    // length of its content is unknown.
    if (!IsNumber(type))
        return IsArray(type) ? ReadArray(persistence, ElementOf(type), value, depth) : RDF_VALUE_NOT_ALLOWED;
    return WithWidthOf(type, [&](auto bits) noexcept {
        RDF_RETURN_IF_ERROR(persistence.Read(bits));
        value = CRdfFwVariant::FromBits(type, bits);
        return RDF_OK;
    });
}

RdfFwError ReadVariant(Persistence& persistence, CRdfFwVariant& value, unsigned depth)
{
    std::uint8_t type = 0;
    RDF_RETURN_IF_ERROR(persistence.Read(type));
    return ReadValue(persistence, static_cast<RdfFwDataType>(type), value, depth);
}

RdfFwError WriteVariant(Persistence& persistence, const CRdfFwVariant& value, unsigned depth) noexcept;
RdfFwError WriteValue(Persistence& persistence, const CRdfFwVariant& value, unsigned depth) noexcept;

RdfFwError WriteArray(Persistence& persistence, const CRdfFwVariant& array, unsigned depth) noexcept
{
    const RdfFwDataType elementType = ElementOf(array.GetType());
    // The same limits as in `ReadArray`, so that no array is written which the reader would refuse
    // for its element type or depth.
    if (!IsElementType(elementType) || depth == kRdfMaxNesting)
        return RDF_VALUE_NOT_ALLOWED;
    RDF_RETURN_IF_ERROR(persistence.WriteDynLength(array.Elements().size()));
    for (const CRdfFwVariant& element : array.Elements()) {
        // Elements are checked as they are reached. On a mismatch the length and the earlier
        // elements have already been written.
        if (elementType == RdfFwDataType::Empty)
            RDF_RETURN_IF_ERROR(WriteVariant(persistence, element, depth + 1));
        else if (element.GetType() == elementType)
            RDF_RETURN_IF_ERROR(WriteValue(persistence, element, depth + 1));
        else
            return RDF_VALUE_NOT_ALLOWED;
    }
    return RDF_OK;
}

RdfFwError WriteValue(Persistence& persistence, const CRdfFwVariant& value, unsigned depth) noexcept
{
    switch (value.GetType()) {
    case RdfFwDataType::Empty:
        return RDF_OK;
    case RdfFwDataType::String:
    case RdfFwDataType::Bytes:
        return persistence.WriteText(value.View());
    case RdfFwDataType::VantorID:
        return value.Id().Write(persistence);
    case RdfFwDataType::SRef:
        return value.SRef().Write(persistence);
    default:
        break;
    }
    if (IsArray(value.GetType()))
        return WriteArray(persistence, value, depth);
    return WithWidthOf(value.GetType(), [&](auto width) noexcept {
        // Narrows the 64-bit store to the type's own width: an `I16` of -2 is held as 0xFFFE and
        // goes out as two bytes.
        return persistence.Write(static_cast<decltype(width)>(value.Bits()));
    });
}

RdfFwError WriteVariant(Persistence& persistence, const CRdfFwVariant& value, unsigned depth) noexcept
{
    RDF_RETURN_IF_ERROR(persistence.Write(static_cast<std::uint8_t>(value.GetType())));
    return WriteValue(persistence, value, depth);
}

} // namespace

CRdfFwVariant::CRdfFwVariant(const CRdfFwVantorID& id)
    : CRdfFwVariant(RdfFwDataType::VantorID, Hmi::Make<Boxed<CRdfFwVantorID>>(id))
{
}

CRdfFwVariant::CRdfFwVariant(CRdfFwSRef reference)
    : CRdfFwVariant(RdfFwDataType::SRef, Hmi::Make<Boxed<CRdfFwSRef>>(std::move(reference)))
{
}

CRdfFwVariant CRdfFwVariant::FromBits(RdfFwDataType numberType, std::uint64_t bits) noexcept
{
    CRdfFwVariant number;
    // `Empty` counts as a number but has no bytes, and the width lookup would treat it as 64 bits
    // wide.
    if (numberType == RdfFwDataType::Empty || !IsNumber(numberType))
        return number;
    // Cuts off the upper bits without extending the sign, so equal numbers of a type have equal
    // bits: an `I8` given as 0xFFFFFFFFFFFFFFFE is kept as 0xFE.
    bits = WithWidthOf(numberType,
                       [bits](auto width) noexcept -> std::uint64_t { return static_cast<decltype(width)>(bits); });
    number.m_type = numberType;
    // Tested after the cut, so a `Bool` given 0x100 is false while 5 becomes 1.
    number.m_value.bits = numberType == RdfFwDataType::Bool && bits != 0 ? 1 : bits;
    return number;
}

CRdfFwVariant CRdfFwVariant::FromArray(RdfFwDataType elementType, std::vector<CRdfFwVariant> elements)
{
    return {ArrayOf(elementType), Hmi::Make<Boxed<std::vector<CRdfFwVariant>>>(std::move(elements))};
}

std::string_view CRdfFwVariant::View() const noexcept
{
    // An empty string keeps its type but has a null pointer, which must not be followed.
    const bool hasText = (m_type == RdfFwDataType::String || m_type == RdfFwDataType::Bytes) && Shared() != nullptr;
    return hasText ? static_cast<const CRdfFwString::Data*>(Shared())->View() : std::string_view();
}

CRdfFwVantorID CRdfFwVariant::Id() const noexcept
{
    return m_type == RdfFwDataType::VantorID ? Unbox<CRdfFwVantorID>(Shared()) : CRdfFwVantorID();
}

CRdfFwSRef CRdfFwVariant::SRef() const noexcept
{
    return m_type == RdfFwDataType::SRef ? Unbox<CRdfFwSRef>(Shared()) : CRdfFwSRef();
}

// The span points into the shared vector, so it is valid only while some variant still holds that
// array.
std::span<const CRdfFwVariant> CRdfFwVariant::Elements() const noexcept
{
    if (!IsArray(m_type))
        return {};
    return Unbox<std::vector<CRdfFwVariant>>(Shared());
}

RdfFwError CRdfFwVariant::Read(RdfFwAbstractPersistence& persistence)
{
    return ReadVariant(persistence, *this, 0);
}

RdfFwError CRdfFwVariant::Write(RdfFwAbstractPersistence& persistence) const noexcept
{
    return WriteVariant(persistence, *this, 0);
}
