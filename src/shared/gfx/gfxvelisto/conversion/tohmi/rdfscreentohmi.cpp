#include "conversion/tohmi/rdfscreentohmi.h"

using namespace HmiGfx;

CRdfScreenToHmi::CRdfScreenToHmi()
{
    if (Failed(Hmi::CreateInstance(CLSID_GfxSomProcessor, m_ptrSomProcessor)))
        Trace::Write(Trace::kFailure, "Cannot create CLSID_GfxSomProcessor");
}

// The host screen comes by value, with a reference of its own that this call releases.
// NOLINTBEGIN(performance-unnecessary-value-param)
CfResult CRdfScreenToHmi::GetHmiScreen(const Catalog& catalog, IHmiConfigReader* pConfigReader,
                                       IHmiTypeRepository* pTypeRepository, Ptr<IHmiScreen> ptrInScreen)
// NOLINTEND(performance-unnecessary-value-param)
{
    REQUIRE(nullptr != ptrInScreen, CF_R_INVALID_POINTER);
    REQUIRE(nullptr != pConfigReader, CF_R_INVALID_POINTER);
    const Ptr<IHmiConfigReader> configReader(pConfigReader);
    const auto screen = ExpectOfScreen<IHmiScreen2>(ptrInScreen);

    // A host without script support takes no modules. This asks the host's registry of classes, not an object of
    // the host, so it stands outside the door of `hostcalls.h`: a failure is the host's answer that it has none.
    Ptr<IHmiScriptSupport> scriptSupport;
    Ignore(Hmi::CreateInstance(CLSID_HmiScriptSupport, scriptSupport));
    if (!scriptSupport) {
        ReportScriptModulesLeftOut(catalog);
    } else if (screen) {
        const auto modules = GetScriptModules(catalog);
        const Where here(Place::Kind::Screen, 0);
        if (Failed(Hmi::Call<&IHmiScreen2::SetScriptModules>(screen, modules.Get())))
            m_scriptModulesTaken = false;
    }

    return Trace::Report(THIS_OPERATION, ProcessContent({configReader.Get(), pTypeRepository}, catalog, screen.Get()));
}

CfResult CRdfScreenToHmi::ProcessContent(const TypeContext& context, const Catalog& catalog, Screen* pScreen)
{
    RETURN_IF_FAILED(ProcessScreenItems(context, catalog, pScreen));
    RETURN_IF_FAILED(ProcessScreenItemParts(context, catalog, pScreen));
    PostProcessScreenItems(context);
    RETURN_IF_FAILED(ProcessLocalTags(catalog, *pScreen));
    RETURN_IF_FAILED(ProcessValueConverters(catalog, *pScreen));
    ProcessDynamics(catalog, *pScreen);
    ProcessEvents(catalog, *pScreen);

    const CfResult result = ProcessResources(catalog, *pScreen);
    if (Failed(result))
        Trace::Write(Trace::kHandled, "Failed tp process resources");
    else
        ResolveLegacySomRefProperties();
    return result;
}

Place::Kind CRdfScreenToHmi::RecordPlace::ElementKind(const Catalog& catalog, std::uint32_t elementId) noexcept
{
    if (elementId == 0)
        return Place::Kind::Screen;
    return catalog.Items.Contains(elementId) ? Place::Kind::Item : Place::Kind::Part;
}

void CRdfScreenToHmi::LeaveOutUnwritten(const char* what, std::uint32_t type)
{
    Trace::Write(Trace::kFailure, "The read leaves out %1 of the unknown type %2, which a write refuses", what, type);
}

/// No file holds such properties any more, so the record is all there is to it.
void CRdfScreenToHmi::ResolveLegacySomRefProperties()
{
    Trace::Unsatisfied(kTraceUnit, THIS_OPERATION, "0 != m_mapLegacySomRefProperties.size()");
}
