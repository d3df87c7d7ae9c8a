#include "conversion/tordf/hmiscreentordf.h"

#include "support/values.h"

#include <algorithm>

using namespace HmiGfx;

CfResult CHmiScreenToRdf::GetRdfScreen(const Ptr<IHmiScreen>& screen)
{
    const ValueCheck values(THIS_OPERATION);
    Essential(GetScreenItemForScreen(screen));

    if (const auto [result, items] = Hmi::Ask(screen, &IHmiScreen::GetScreenItems); Succeeded(Essential(result))) {
        if (Failed(EssentialItems(items).GetCountResult()))
            Trace::Write(Trace::kHandled, "%1: Could not read number of screen items", THIS_OPERATION);
        Essential(ProcessScreenItems(items));
    }
    CheckElementIds();

    if (const auto screen2 = Hmi::Query<IHmiScreen2>(screen))
        ProcessScreenExtensions(screen2);
    ProcessScriptModules(screen);
    return m_hasFailed || values.HasFailed() ? CF_R_FAILED : CF_SUCCESS;
}

void CHmiScreenToRdf::ProcessScreenExtensions(const Ptr<IHmiScreen2>& screen)
{
    Ptr<IHmiResourceLibrary> library;
    bool reserved = false;
    if (Succeeded(Essential(screen->GetResourceLibrary(library.Put(), &reserved))))
        Essential(ProcessResources(library));

    if (const auto container = Hmi::Query<IHmiLocalTagContainer>(screen)) {
        if (const auto [result, tags] = Hmi::Ask(container, &IHmiLocalTagContainer::GetLocalTags, 0U);
            Succeeded(result))
            Ignore(ProcessLocalTags(tags));
    }

    if (const auto container = Hmi::Query<IHmiValueConverterContainer>(screen)) {
        if (const auto [result, converters] = Hmi::Ask(container, &IHmiValueConverterContainer::GetValueConverters);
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

void CHmiScreenToRdf::CheckElementIds()
{
    std::ranges::sort(m_elementIds);
    if (const auto twice = std::ranges::adjacent_find(m_elementIds); twice != m_elementIds.end()) {
        Trace::Write(Trace::kFailure, "%1: Two screen items or parts have the element id %2", THIS_OPERATION, *twice);
        m_hasFailed = true;
    }
}
