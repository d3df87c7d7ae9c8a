#include "os/os.h"

#include <stdexcept>

std::locale os::UserLocale()
try {
    return {std::locale::classic(), "", std::locale::ctype};
} catch (const std::runtime_error&) {
    return std::locale::classic();
}
