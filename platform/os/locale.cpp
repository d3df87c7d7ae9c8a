#include "os/os.h"

#include <exception>

std::locale os::UserLocale() noexcept
try {
    return {std::locale::classic(), "", std::locale::ctype};
} catch (const std::exception&) {
    return std::locale::classic();
}
