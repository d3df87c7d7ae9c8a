#include "host/values.h"

namespace host {

std::vector<CCfVariant> Own(ICfArrayVariant* pValues)
{
    std::uint32_t count = 0;
    if (pValues != nullptr)
        Ignore(pValues->GetCount(&count));
    std::vector<CCfVariant> values(count);
    for (std::uint32_t index = 0; index < count; ++index)
        Ignore(pValues->GetAt(index, &values[index]));
    return values;
}

} // namespace host
