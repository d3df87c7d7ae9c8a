#pragma once

#include <cstdint>

/// The answer of every operation. A value with the top bit set is a failure, any other a success.
using CfResult = std::uint32_t;

inline constexpr CfResult CF_SUCCESS = 0x00000000;
inline constexpr CfResult CF_R_FAILED = 0x80000000;
inline constexpr CfResult CF_R_NOT_IMPLEMENTED = 0x80000001;
inline constexpr CfResult CF_R_INVALID_ARGUMENTS = 0x80000004;
inline constexpr CfResult CF_R_INVALID_POINTER = 0x80000006;
inline constexpr CfResult CF_R_NO_INTERFACE = 0x80000009;
inline constexpr CfResult CF_R_INVALID_OBJECT_STATE = 0x8000000A;
inline constexpr CfResult CF_R_INVALID_TYPE = 0x8000000F;
inline constexpr CfResult CF_R_NOT_SUPPORTED = 0x80000013;
inline constexpr CfResult CF_R_NULL_ELEMENT = 0x80000014;
inline constexpr CfResult CF_R_NOT_EXISTING = 0x8000001C;
inline constexpr CfResult CF_R_NO_MEMORY = 0x8000001D;
inline constexpr CfResult CF_R_ALREADY_EXISTING = 0x80000020;
inline constexpr CfResult CF_R_CLASS_NOT_AVAILABLE = 0x80000021;

constexpr bool CfFailed(CfResult result) noexcept
{
    return result >= CF_R_FAILED;
}
