#pragma once

#include "rdf/entity/dcsfaceplates.h"
#include "rdf/entity/scripts.h"
#include "support/movedids.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace HmiGfx {

/// All that one read into a root tracks from its start to its end: where it began in each list of the root, so that
/// what it brought follows; the ids that it gave what the blob brought under taken ones; the elements of the blob
/// that it dropped; and what it holds back until its end. A root makes one when a read begins and ends it at the
/// end of that read (`CScreenCatalog::EndRead`), so that nothing of one read reaches the next; one that a read left
/// when it ran out of memory before its end goes when the next read begins.
struct ReadSession {
    /// How many of each the root held when the read began.
    struct Start {
        std::size_t items = 0;
        std::size_t parts = 0;
        std::size_t events = 0;
        std::size_t dynamics = 0;
        std::size_t localTags = 0;
        std::size_t valueConverters = 0;
    };

    /// `moving` counts what the root held of the kinds that a read moves, which `moved` keeps.
    ReadSession(const Start& start, const std::array<std::size_t, MovedIds::kKinds>& moving) noexcept
        : began(start), moved(moving)
    {
    }
    ReadSession(const ReadSession&) = delete;
    ReadSession& operator=(const ReadSession&) = delete;

    Start began;
    /// Which also knows where the read began among the kinds that it moves (`MovedIds::HeldBefore`).
    MovedIds moved;
    /// The element ids of the elements of the blob that the read dropped, sorted once the read has ended.
    std::vector<std::uint32_t> dropped;
    /// The function lists that repeat an id under which the blob brought one before, dropped at the end.
    std::vector<CRdfVantorFunctionList> repeatedLists;
    /// A faceplate type's properties, which it files at the end, once it knows which of their links to drop.
    std::vector<CRdfTarv20DcsFaceplateProperty> properties;
};

} // namespace HmiGfx
