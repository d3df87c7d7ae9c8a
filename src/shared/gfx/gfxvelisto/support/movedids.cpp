/*
 * Keeps one read's map from old to new ids: Note files each move, Repoint later follows it for one
 * name, and RecordFreeId traces the change.
 */
#include "support/movedids.h"

namespace HmiGfx {

MovedIds::MovedIds(const std::array<std::size_t, kKinds>& held) noexcept : m_held(held) {}
MovedIds::~MovedIds() = default;

void MovedIds::Note(Kind kind, std::uint32_t from, std::uint32_t to)
{
    // An earlier entry stays as it is. A move of 7 to 7 is filed, so that IsFirst answers false
    // for a later 7, but it is no target and leaves IsEmpty and Moved unchanged.
    if (!m_moves.try_emplace({kind, from}, to).second || from == to)
        return;
    m_targets.insert({kind, to});
    ++m_counts[Index(kind)];
}

bool MovedIds::Repoint(Kind kind, std::uint32_t& id) const noexcept
{
    const auto move = m_moves.find({kind, id});
    if (move == m_moves.end() || move->second == id)
        return false;
    id = move->second;
    return true;
}

void RecordFreeId(const Trace::Operation& operation, MovedIds::Kind kind, std::uint32_t id, std::uint32_t taken)
{
    static constexpr const char* kNames[MovedIds::kKinds] = {"function list", "function call", "text list",
                                                             "graphic list"};
    Trace::Write(Trace::kFailure, "%1: A %2 read with the id %3, which another %2 has, takes the id %4", operation,
                 kNames[static_cast<std::size_t>(kind)], id, taken);
}

} // namespace HmiGfx
