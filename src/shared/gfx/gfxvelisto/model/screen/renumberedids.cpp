/*
 * Looks an id up among those that renumbered elements carry or left.
 */
#include "model/screen/renumberedids.h"

namespace HmiGfx {

bool RenumberedIds::HoldsAfterAll(std::uint32_t elementId) const noexcept
{
    return m_carriers.contains(elementId) || m_left.contains(elementId);
}

} // namespace HmiGfx
