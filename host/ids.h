/*
 * Names the numeric ids by which types, properties and events are looked up, one namespace for
 * each group. The constants all share one integer type, so the compiler does not notice a property
 * id passed where a type id is expected.
 */
#pragma once

// Some of the numbers under which a host knows its types, properties and events.

#include <cstdint>

namespace host::types {
inline constexpr std::uint32_t Circle = 10001;
inline constexpr std::uint32_t Rectangle = 10011;
inline constexpr std::uint32_t Button = 10012;
inline constexpr std::uint32_t Gauge = 10021;
inline constexpr std::uint32_t Bar = 10023;
inline constexpr std::uint32_t Screen = 20001;
inline constexpr std::uint32_t LayerPart = 20002;
inline constexpr std::uint32_t FontPart = 20034;
inline constexpr std::uint32_t ThresholdPart = 40008;
inline constexpr std::uint32_t TextPart = 40009;
inline constexpr std::uint32_t CurvedScalePart = 93434;
// Both bounds belong to the range: 100000 and 100004 are inside, 93434 is not.
inline constexpr std::uint32_t FirstContainer = 100000;
inline constexpr std::uint32_t WidgetContainer = 100002;
inline constexpr std::uint32_t FaceplateContainer = 100004;
// Follows FaceplateContainer. A container with a higher number needs this line changed, or it
// falls outside the range.
inline constexpr std::uint32_t LastContainer = FaceplateContainer;
} // namespace host::types

namespace host::properties {
// The id 0 cannot be used for a property, because Element::PropertyOf takes it for an empty key.
inline constexpr std::uint32_t Name = 2;
inline constexpr std::uint32_t Width = 4;
inline constexpr std::uint32_t Height = 5;
inline constexpr std::uint32_t Visible = 6;
inline constexpr std::uint32_t Value = 51;
inline constexpr std::uint32_t BackColor = 101;
inline constexpr std::uint32_t Font = 154;
inline constexpr std::uint32_t Size = 158;
inline constexpr std::uint32_t ProcessValue = 199;
inline constexpr std::uint32_t Layers = 201;
inline constexpr std::uint32_t Text = 205;
inline constexpr std::uint32_t Graphic = 242;
inline constexpr std::uint32_t RenderingTemplate = 1006;
inline constexpr std::uint32_t Thresholds = 1036;
inline constexpr std::uint32_t Label = 1053;
inline constexpr std::uint32_t CurvedScale = 4372;
inline constexpr std::uint32_t ContainedType = 7049;
} // namespace host::properties

namespace host::events {
// These numbers lie among those of the properties: 1003 is an event and 1006 a property, so a
// number alone does not tell its group.
inline constexpr std::uint32_t Activated = 1000;
inline constexpr std::uint32_t Tapped = 1003;
inline constexpr std::uint32_t Loaded = 1018;
inline constexpr std::uint32_t StateChanged = 1025;
} // namespace host::events
