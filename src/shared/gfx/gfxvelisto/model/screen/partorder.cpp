#include "model/screen/partorder.h"

#include "zandelbasics/persistence.h"

#include <algorithm>
#include <utility>

namespace HmiGfx {

void PartOrder::Arrange(const std::vector<Link>& links)
{
    const std::size_t count = links.size();

    // Of two parts that carry one id, which a write refuses, the first is the parent.
    std::vector<std::pair<std::uint32_t, std::size_t>> byId(count);
    for (std::size_t part = 0; part < count; ++part)
        byId[part] = {links[part].elementId, part};
    std::ranges::sort(byId);
    std::vector<std::size_t>& parent = m_parent;
    parent.assign(count, kNone);
    for (std::size_t part = 0; part < count; ++part) {
        const std::uint32_t parentItem = links[part].parentItem;
        const auto found =
            std::ranges::lower_bound(byId, parentItem, {}, &std::pair<std::uint32_t, std::size_t>::first);
        if (found != byId.end() && found->first == parentItem)
            parent[part] = found->second;
    }

    // Each walk climbs from a part until the chain starts, or reaches a part that an earlier walk passed, or one
    // that this walk passed: then what lies between is a loop. So no part is climbed from twice.
    enum : std::uint8_t { kUnwalked, kWalking, kWalked };
    std::vector<std::uint8_t> state(count, kUnwalked);
    std::vector<bool> inLoop(count);
    for (std::size_t start = 0; start < count; ++start) {
        std::size_t part = start;
        while (part != kNone && state[part] == kUnwalked) {
            state[part] = kWalking;
            part = parent[part];
        }
        if (part != kNone && state[part] == kWalking)
            for (std::size_t member = part; !inLoop[member]; member = parent[member])
                inLoop[member] = true;
        for (part = start; part != kNone && state[part] == kWalking; part = parent[part])
            state[part] = kWalked;
    }
    for (std::size_t part = 0; part < count; ++part)
        if (inLoop[part])
            m_loops.push_back(part);

    // A part that comes before its parent waits for it; the parts that wait for one parent keep their order. A
    // part is placed after its parent, whose depth is known by then.
    std::vector<std::uint32_t> depth(count);
    std::vector<std::size_t> firstWaiting(count, kNone);
    std::vector<std::size_t> lastWaiting(count, kNone);
    std::vector<std::size_t> nextWaiting(count, kNone);
    std::vector<bool> isPlaced(count);
    std::vector<std::size_t> pending;
    m_order.reserve(count - m_loops.size());
    for (std::size_t part = 0; part < count; ++part) {
        if (inLoop[part])
            continue;
        if (const std::size_t on = parent[part]; on != kNone && !inLoop[on] && !isPlaced[on]) {
            (firstWaiting[on] == kNone ? firstWaiting[on] : nextWaiting[lastWaiting[on]]) = part;
            lastWaiting[on] = part;
            continue;
        }
        // The part, then depth first what waits for it.
        pending.push_back(part);
        while (!pending.empty()) {
            const std::size_t placed = pending.back();
            pending.pop_back();
            isPlaced[placed] = true;
            m_order.push_back(placed);
            const std::size_t on = parent[placed];
            depth[placed] = on != kNone && !inLoop[on] ? depth[on] + 1 : 1;
            if (depth[placed] == kRdfMaxNesting + 1)
                m_tooDeep.push_back(placed);
            const auto waiting = static_cast<std::ptrdiff_t>(pending.size());
            for (std::size_t next = firstWaiting[placed]; next != kNone; next = nextWaiting[next])
                pending.push_back(next);
            std::reverse(pending.begin() + waiting, pending.end());
        }
    }
    std::ranges::sort(m_tooDeep);
}

} // namespace HmiGfx
