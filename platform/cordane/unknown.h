#pragma once

#include "cordane/result.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

/// The identifier of a class or an interface.
struct CfUUID {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;

    friend constexpr bool operator==(const CfUUID&, const CfUUID&) noexcept = default;
    friend constexpr auto operator<=>(const CfUUID&, const CfUUID&) noexcept = default;
};

/// Reads "{1CF8F279-A5F0-4567-A142-8A4359C32FB6}". A text of another shape does not compile.
consteval CfUUID CfUUIDFromString(const char (&text)[39])
{
    const auto number = [&text](std::size_t first, std::size_t digits) {
        std::uint32_t value = 0;
        for (std::size_t i = first; i < first + digits; ++i) {
            const char digit = text[i];
            if ((digit < '0' || digit > '9') && (digit < 'A' || digit > 'F'))
                throw "not an upper-case hexadecimal digit";
            value = value * 16 + static_cast<std::uint32_t>(digit <= '9' ? digit - '0' : digit - 'A' + 10);
        }
        return value;
    };
    CfUUID id{number(1, 8), static_cast<std::uint16_t>(number(10, 4)), static_cast<std::uint16_t>(number(15, 4)), {}};
    for (std::size_t i = 0; i < id.data4.size(); ++i)
        id.data4[i] = static_cast<std::uint8_t>(number((i < 2 ? 20 : 21) + 2 * i, 2));
    return id;
}

/// The root of every interface.
///
/// Interfaces are pure and have no virtual destructor, so that `AddRef` is slot 0. An interface
/// pointer handed out through an out pointer carries one reference, which the receiver releases.
struct ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{1CF8F279-A5F0-4567-A142-8A4359C32FB6}");

    /// Both answer the new count, and any thread may call them. At 0 the object is gone.
    virtual std::uint32_t AddRef() noexcept = 0;
    virtual std::uint32_t Release() noexcept = 0;
    /// Stores null and answers `CF_R_NO_INTERFACE` for an interface that the object lacks.
    virtual CfResult QueryInterface(const CfUUID* pInterfaceId, void** ppInterface) noexcept = 0;

protected:
    ~ICfUnknown() = default;
};
