#include "host/object.h"

#include <atomic>

namespace host {
namespace {

std::atomic<std::size_t> g_liveObjects{0};

} // namespace

std::size_t LiveObjects() noexcept
{
    return g_liveObjects.load(std::memory_order_relaxed);
}

Operations::Operations(const char* className) noexcept : m_className(className)
{
    g_liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Operations::~Operations()
{
    g_liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

} // namespace host
