#pragma once

#include "zandelbasics/error.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

/// Nothing that a stream holds nests deeper than this, so that no recursion over it can run out of stack.
inline constexpr unsigned kRdfMaxNesting = 100;

/// A count is a claim until its elements have been read, so no more than this is reserved for it.
inline constexpr std::uint32_t kRdfMaxReserved = 256;

template <class T>
concept RdfFwNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

class CRdfFwTextArena;

/// The bytes under a stream, and a position in them.
///
/// Every field of every entity passes through here, so nothing is virtual: the kinds of persistence
/// differ only in how they are built. A call that fails leaves its argument as it was.
class RdfFwAbstractPersistence {
public:
    using Bytes = std::span<const std::uint8_t>;

    RdfFwAbstractPersistence(const RdfFwAbstractPersistence&) = delete;
    RdfFwAbstractPersistence& operator=(const RdfFwAbstractPersistence&) = delete;

    std::uint32_t GetPos() const noexcept { return static_cast<std::uint32_t>(m_position); }

    RdfFwError SetPos(std::uint32_t position) noexcept
    {
        if (position > m_readable.size() && position > m_writableSize)
            return RDF_CANNOT_SEEK;
        m_position = position;
        return RDF_OK;
    }

    /// Where the texts read from here go; null when each has an allocation of its own.
    CRdfFwTextArena* TextArena() const noexcept { return m_textArena; }

    /// The bytes that are yet to be read.
    Bytes Remaining() const noexcept
    {
        return m_position < m_readable.size() ? m_readable.subspan(m_position) : Bytes();
    }

    /// Lends the next `size` bytes.
    RdfFwError ReadData(std::size_t size, Bytes& data) noexcept
    {
        if (m_position + size > m_readable.size()) [[unlikely]]
            return RDF_END_OF_STREAM;
        data = m_readable.subspan(m_position, size);
        m_position += size;
        return RDF_OK;
    }

    template <RdfFwNumber Number>
    RdfFwError Read(Number& number) noexcept
    {
        Bytes data;
        RDF_RETURN_IF_ERROR(ReadData(sizeof number, data));
        std::memcpy(&number, data.data(), sizeof number);
        return RDF_OK;
    }

    RdfFwError ReadBoolean(bool& value) noexcept
    {
        std::uint8_t byte = 0;
        RDF_RETURN_IF_ERROR(Read(byte));
        value = byte != 0;
        return RDF_OK;
    }

    RdfFwError ReadDynLength(std::uint32_t& length) noexcept
    {
        std::uint64_t sum = 0;
        std::uint8_t group = kMore;
        for (unsigned shift = 0; group >= kMore && shift < 32; shift += 7) {
            RDF_RETURN_IF_ERROR(Read(group));
            sum |= static_cast<std::uint64_t>(group % kMore) << shift;
        }
        if (group >= kMore || sum > kMaxSize)
            return RDF_VALUE_NOT_ALLOWED;
        length = static_cast<std::uint32_t>(sum);
        return RDF_OK;
    }

    RdfFwError WriteData(const void* data, std::size_t size) noexcept
    {
        const std::size_t position = m_position;
        if (position + size > m_writableSize) [[unlikely]]
            return position + size > kMaxSize ? RDF_OUT_OF_RANGE : RDF_CANNOT_WRITE;
        m_position = position + size;
        if (m_writable != nullptr && size != 0)
            std::memcpy(m_writable + position, data, size);
        return RDF_OK;
    }

    template <RdfFwNumber Number>
    RdfFwError Write(Number number) noexcept
    {
        return WriteData(&number, sizeof number);
    }

    RdfFwError WriteBoolean(bool value) noexcept { return Write<std::uint8_t>(value ? 1 : 0); }

    RdfFwError WriteDynLength(std::size_t length) noexcept
    {
        if (length > kMaxSize)
            return RDF_OUT_OF_RANGE;
        for (; length >= kMore; length /= kMore)
            RDF_RETURN_IF_ERROR(Write(static_cast<std::uint8_t>(length | kMore)));
        return Write(static_cast<std::uint8_t>(length));
    }

    RdfFwError WriteText(std::string_view text) noexcept
    {
        RDF_RETURN_IF_ERROR(WriteDynLength(text.size()));
        return WriteData(text.data(), text.size());
    }

    /// Writes `number` over the placeholder at `position`, and comes back.
    RdfFwError Patch(std::uint32_t position, std::uint32_t number) noexcept
    {
        const std::uint32_t end = GetPos();
        RDF_RETURN_IF_ERROR(SetPos(position));
        RDF_RETURN_IF_ERROR(Write(number));
        return SetPos(end);
    }

protected:
    static constexpr std::size_t kMaxSize = std::numeric_limits<std::uint32_t>::max();

    /// Without `writable`, up to `writableSize` bytes are counted and not stored.
    RdfFwAbstractPersistence(Bytes readable, std::uint8_t* writable, std::size_t writableSize,
                             CRdfFwTextArena* textArena = nullptr) noexcept
        : m_readable(readable), m_writable(writable), m_writableSize(writableSize), m_textArena(textArena)
    {
    }
    ~RdfFwAbstractPersistence() = default;

private:
    static_assert(sizeof(std::size_t) > sizeof(std::uint32_t), "a position plus a size must not wrap");

    /// Set on every group of a dynamic length but the last.
    static constexpr std::uint8_t kMore = 0x80;

    Bytes m_readable;
    std::uint8_t* m_writable;
    std::size_t m_writableSize;
    CRdfFwTextArena* m_textArena;
    std::size_t m_position = 0;
};

/// Works in place on the caller's bytes, which must outlive it.
class CRdfFwMemory final : public RdfFwAbstractPersistence {
public:
    /// For reading only.
    explicit CRdfFwMemory(Bytes bytes, CRdfFwTextArena* textArena = nullptr) noexcept
        : RdfFwAbstractPersistence(bytes, nullptr, 0, textArena)
    {
    }
    CRdfFwMemory(std::uint8_t* buffer, std::uint32_t size) noexcept
        : RdfFwAbstractPersistence({buffer, size}, buffer, size)
    {
    }
};

/// Stores nothing: after a pass, `GetPos` is the number of bytes that it would have written.
class CRdfFwSizeCalculationPersistence final : public RdfFwAbstractPersistence {
public:
    CRdfFwSizeCalculationPersistence() noexcept : RdfFwAbstractPersistence({}, nullptr, kMaxSize) {}
};
