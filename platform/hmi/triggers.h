#pragma once

#include "cordane/cordane.h"

namespace HmiGfx {

namespace HmiTriggerType {
inline constexpr std::uint8_t Acyclic = 1;
inline constexpr std::uint8_t Cyclic = 2;
inline constexpr std::uint8_t SystemEvent = 3;
inline constexpr std::uint8_t Tag = 4;
inline constexpr std::uint8_t Alarm = 5;
inline constexpr std::uint8_t Recurring = 6;
} // namespace HmiTriggerType

/// The object also answers the interfaces of its type.
struct IHmiTrigger : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{7585C6D8-3025-41C5-986D-EBF5B5D67E23}");

    virtual CfResult GetTriggerType(std::uint32_t* pTriggerType) noexcept = 0;
    virtual CfResult GetTriggerId(std::uint32_t* pTriggerId) noexcept = 0;

protected:
    ~IHmiTrigger() = default;
};

struct IHmiAcyclicTrigger : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{E579A0E4-C243-476F-A53B-D0A5D8A9CBD5}");

    virtual CfResult GetTimeStamp(std::uint64_t* pTimeStamp) noexcept = 0;

protected:
    ~IHmiAcyclicTrigger() = default;
};

struct IHmiAcyclicTrigger2 : IHmiAcyclicTrigger {
    static constexpr CfUUID IID = CfUUIDFromString("{00AF78F3-F158-47CC-9C91-E44FE6616CF2}");

    virtual CfResult SetTimeStamp(std::uint64_t timeStamp) noexcept = 0;

protected:
    ~IHmiAcyclicTrigger2() = default;
};

struct IHmiCyclicTrigger : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{B55C8E0D-790B-4A10-B750-28118566359A}");

    virtual CfResult GetCycleId(tagCFREF** ppCycleId) noexcept = 0;

protected:
    ~IHmiCyclicTrigger() = default;
};

struct IHmiCyclicTrigger2 : IHmiCyclicTrigger {
    static constexpr CfUUID IID = CfUUIDFromString("{DF022CF6-524F-491B-9A91-B7A53C8975E4}");

    virtual CfResult SetCycleId(const tagCFREF* pCycleId) noexcept = 0;

protected:
    ~IHmiCyclicTrigger2() = default;
};

struct IHmiSystemEventTrigger : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{7C6AC8B3-A630-4D19-B3D5-D972EFE0285B}");

    virtual CfResult GetEventSource(tagCFREF** ppEventSource) noexcept = 0;
    virtual CfResult GetEventId(std::uint32_t* pEventId) noexcept = 0;

protected:
    ~IHmiSystemEventTrigger() = default;
};

struct IHmiSystemEventTrigger2 : IHmiSystemEventTrigger {
    static constexpr CfUUID IID = CfUUIDFromString("{0F78856D-06D6-4593-BDB7-6FBA7DED7F42}");

    virtual CfResult SetEventSource(const tagCFREF* pEventSource) noexcept = 0;
    virtual CfResult SetEventId(std::uint32_t eventId) noexcept = 0;

protected:
    ~IHmiSystemEventTrigger2() = default;
};

struct IHmiTagTrigger : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{70E8D286-AA0B-4AC3-9703-945E00E56DCC}");

    virtual CfResult GetCycleId(tagCFREF** ppCycleId) noexcept = 0;
    virtual CfResult GetTag(tagCFSREF** ppTag) noexcept = 0;

protected:
    ~IHmiTagTrigger() = default;
};

struct IHmiTagTrigger2 : IHmiTagTrigger {
    static constexpr CfUUID IID = CfUUIDFromString("{934E475A-C96F-4228-AB83-D285C039079A}");

    virtual CfResult SetCycleId(const tagCFREF* pCycleId) noexcept = 0;
    virtual CfResult SetTag(const tagCFSREF* pTag) noexcept = 0;

protected:
    ~IHmiTagTrigger2() = default;
};

} // namespace HmiGfx
