#pragma once

#include "cordane/unknown.h"
#include "host/calllog.h"

#include <optional>
#include <string>
#include <string_view>

namespace host {

/// While it lives, makes host objects misbehave towards the thread that made it.
///
///     Fault fault("GetEvents");                              // fails on every object
///     Fault fault("Item::GetEvents", CF_R_NOT_EXISTING, 2);  // only the second such call on an item
///     Fault fault("ScreenItems::GetItem", CF_SUCCESS);       // succeeds, but hands out nothing
///     Fault fault(HmiGfx::IHmiScreen2::IID);                 // no object answers the interface
///
/// An object goes by the name of its class, a collection by that of its getter without the "Get",
/// and the parts of a property by "Parts". To keep a class from being created, hide its interface.
class Fault {
public:
    /// In place of `nth`, which counts from 1.
    static constexpr unsigned EVERY = 0;

    /// When a fault strikes a call that it matches.
    enum class Timing : std::uint8_t {
        Instead, ///< the call does nothing
        After,   ///< the call does its work first, as a host may before it fails
    };

    /// The call returns `result`.
    explicit Fault(std::string_view call, CfResult result = CF_R_FAILED, unsigned nth = EVERY,
                   Timing timing = Timing::Instead);
    /// Hides an interface that an object has, on objects of one class or of all.
    explicit Fault(const CfUUID& interfaceId, unsigned nth = EVERY, std::string_view className = {});
    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;
    ~Fault();

    /// How many calls have matched, whether it struck them or not.
    unsigned Matches() const noexcept { return m_matches; }

    /// What a call has to return instead of doing its work, if a fault strikes it.
    /// What it has to return once it has done its work goes to `pAfter`, which stays as it is when no fault strikes
    /// it then; without `pAfter` no such fault strikes.
    static std::optional<CfResult> Strike(const char* className, const char* operation, const CfUUID& interfaceId = {},
                                          CfResult* pAfter = nullptr) noexcept
    {
        if (detail::t_watching == 0) [[likely]]
            return std::nullopt;
        return StrikeWatched(className, operation, interfaceId, pAfter);
    }

private:
    static std::optional<CfResult> StrikeWatched(const char* className, const char* operation,
                                                 const CfUUID& interfaceId, CfResult* pAfter) noexcept;

    std::string m_className;
    std::string m_operation;
    CfUUID m_interfaceId{};
    CfResult m_result;
    unsigned m_nth;
    Timing m_timing = Timing::Instead;
    unsigned m_matches = 0;
    Fault* m_next;
};

} // namespace host
