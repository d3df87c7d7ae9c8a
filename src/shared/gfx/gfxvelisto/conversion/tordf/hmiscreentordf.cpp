#include "conversion/tordf/hmiscreentordf.h"

#include "support/values.h"

#include <algorithm>
#include <array>

using namespace HmiGfx;

CfResult CHmiScreenToRdf::GetRdfScreen(const Ptr<IHmiScreen>& screen)
{
    const ValueCheck values(THIS_OPERATION);
    Essential(GetScreenItemForScreen(screen));

    if (const auto [result, items] = Hmi::Ask<&IHmiScreen::GetScreenItems, Hmi::Required>(screen);
        Succeeded(Essential(result))) {
        if (Failed(EssentialItems(items).GetCountResult()))
            Trace::Write(Trace::kHandled, "%1: Could not read number of screen items", THIS_OPERATION);
        Essential(ProcessScreenItems(items));
    }
    CheckElementIds();

    if (const auto screen2 = Hmi::Offered<IHmiScreen2>(screen))
        ProcessScreenExtensions(screen2);
    ProcessScriptModules(screen);
    return m_hasFailed || values.HasFailed() ? CF_R_FAILED : CF_SUCCESS;
}

void CHmiScreenToRdf::ProcessScreenExtensions(const Ptr<IHmiScreen2>& screen)
{
    Ptr<IHmiResourceLibrary> library;
    // The boolean that it gives is of no use.
    if (Succeeded(Essential(Hmi::Ask<&IHmiScreen2::GetResourceLibrary, Hmi::Required>(screen, library.Put()).result)))
        Essential(ProcessResources(library));

    if (const auto container = Hmi::Offered<IHmiLocalTagContainer>(screen)) {
        if (const auto [result, tags] = Hmi::Ask<&IHmiLocalTagContainer::GetLocalTags>(container, 0U);
            Succeeded(result))
            Ignore(ProcessLocalTags(tags));
    }

    if (const auto container = Hmi::Offered<IHmiValueConverterContainer>(screen)) {
        if (const auto [result, converters] = Hmi::Ask<&IHmiValueConverterContainer::GetValueConverters>(container);
            Succeeded(result))
            Ignore(ProcessValueConverters(converters));
    }
}

CfResult CHmiScreenToRdf::Essential(CfResult result)
{
    if (Failed(result))
        m_hasFailed = true;
    return result;
}

bool CHmiScreenToRdf::MayNest(unsigned depth)
{
    if (depth > kRdfMaxNesting && !m_isTooDeep) {
        Trace::Write(Trace::kFailure, "%1: Parts, function calls or tag members are nested deeper than %2",
                     THIS_OPERATION, kRdfMaxNesting);
        m_isTooDeep = m_hasFailed = true;
    }
    // From then on nothing nests: an object that holds itself twice would have the walk reach the limit 2^100 times.
    return !m_isTooDeep || depth == 1;
}

void CHmiScreenToRdf::Note(std::uint32_t elementId, bool isPart)
{
    // The walk is always inside the item or the screen.
    const Place& holder = *Where::Outermost();
    m_elementIds.push_back(std::uint64_t{elementId} << 32U | m_elements.size());
    m_elements.push_back({holder.number, holder.kind, isPart});
}

void CHmiScreenToRdf::CheckElementIds()
{
    const auto idOf = [](std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32U); };
    std::ranges::sort(m_elementIds);
    const auto twice = std::ranges::adjacent_find(m_elementIds, {}, idOf);
    if (twice == m_elementIds.end())
        return;
    std::array<std::array<char, 256>, 2> texts{};
    const auto describe = [&](std::uint64_t key, std::span<char> text) {
        const Element& element = m_elements[static_cast<std::uint32_t>(key)];
        const Place places[] = {{Kind::Part, false, idOf(key)}, {element.holderKind, false, element.holder}};
        return Describe(std::span(places).subspan(element.isPart ? 0 : 1), text).data();
    };
    Trace::Write(Trace::kFailure, "%1: Two screen items or parts have the element id %2 (%3 and %4)", THIS_OPERATION,
                 idOf(*twice), describe(twice[0], texts[0]), describe(twice[1], texts[1]));
    m_hasFailed = true;
}
