#pragma once

// The rule that a blob which a root reads without a failure record is written back as it came, entity for
// entity, apart from what the list in ascame.cpp allows a write to change. Nothing on that list loses content.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>

namespace fuzz {

/// What the trace records since the last `TakeSaid` said.
struct Said {
    bool failed = false;                   ///< a record of a failure was written
    bool refusedARepeat = false;           ///< a write refused two objects of one kind with one id
    std::set<std::uint32_t> notedCatalogs; ///< catalogs whose entities a read noted as none of its own
};

/// Takes every record, of every level, from now on; each record is formatted. Once is enough.
void Listen() noexcept;
Said TakeSaid();

/// The catalogs that a faceplate type root writes: its items and its properties. It leaves out, by design, the rest of
/// what it holds, such as parts, events, dynamics and resources, and its write names those kinds in a record of level
/// 2.
inline const std::set<std::uint32_t> kWrittenByAFaceplateType{0x111, 0x112, 0x121, 0x122, 0x123};

/// How `written` differs from `read` beyond what the list allows; nothing when it does not. The entities of
/// `notedCatalogs` are not compared, nor any outside `written` catalogs when a root writes only those.
std::optional<std::string> Difference(std::span<const std::uint8_t> read, std::span<const std::uint8_t> written,
                                      const std::set<std::uint32_t>& notedCatalogs,
                                      const std::set<std::uint32_t>* writtenCatalogs = nullptr);

} // namespace fuzz
