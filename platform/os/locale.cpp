/*
 * Only the ctype facets follow the user, so number formatting stays classic.
 */
#include "os/os.h"

std::locale os::UserLocale() noexcept
try {
    return {std::locale::classic(), "", std::locale::ctype};
} catch (...) {
    return std::locale::classic();
}
