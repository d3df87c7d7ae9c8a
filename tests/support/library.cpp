/*
 * Creates the accessor and turns failed results into exceptions, those of the creation included.
 */
#include "tests/support/library.h"

#include <sstream>
#include <stdexcept>

namespace test {

Ptr<HmiGfx::IGfxVelisto> Accessor()
{
    void* created = nullptr;
    Require(CfCreateInstanceModule(&HmiGfx::CLSID_GfxVelisto, nullptr, &HmiGfx::IGfxVelisto::IID, nullptr, &created));
    // The slot takes over the created reference as it is, without a further AddRef.
    Ptr<HmiGfx::IGfxVelisto> accessor;
    *accessor.Put() = static_cast<HmiGfx::IGfxVelisto*>(created);
    return accessor;
}

void Require(CfResult result, std::source_location where)
{
    // Only CF_SUCCESS itself passes; another success code throws as well.
    if (result == CF_SUCCESS)
        return;
    std::ostringstream message;
    message << "result 0x" << std::hex << result << " in " << where.function_name();
    throw std::runtime_error(message.str());
}

} // namespace test
