/*
 * Implements the screen root by adding function calls and the function list walk to what
 * ScreenItemHoster already answers. All of it works on the one catalog of the CRdfFwFileScreen
 * held in the base. The class is in an unnamed namespace, so other sources get a screen through
 * CreateScreen.
 */
#include "file/rdffwfilescreen.h"
#include "root/roots.h"
#include "root/screenitemhoster.h"

namespace HmiGfx {
namespace {

class CRDFScreen final : public ScreenItemHoster<CRdfFwFileScreen, IGfxRDFScreen> {
public:
    CRDFScreen() : ScreenItemHoster("HmiGfx::CRDFScreen") {}

    CfResult GetFunctionListCallById(std::uint32_t functionCallId,
                                     IGfxRdfBrenwickFunctionCall** ppFunctionCall) noexcept override
    try {
        REQUIRE(nullptr != ppFunctionCall, CF_R_INVALID_POINTER);
        return HandOutOr(CF_R_FAILED, Catalog().FunctionCalls.FindCall(functionCallId), ppFunctionCall);
    }
    CATCH_RETURN

    CfResult GetFirstFunctionList(IGfxRdfBrenwickFunctionList** ppItem) noexcept override
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        // The position of the walk is kept by the list collection in the catalog, so First
        // restarts it for every holder of this screen, and GetNextFunctionList carries on from
        // there.
        return HandOutOrNull(CF_R_FAILED, Catalog().FunctionLists.GetLists().First(), ppItem);
    }
    CATCH_RETURN

    CfResult GetNextFunctionList(IGfxRdfBrenwickFunctionList** ppItem) noexcept override
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        return HandOutOrNull(CF_R_FAILED, Catalog().FunctionLists.GetLists().Next(), ppItem);
    }
    CATCH_RETURN

    CfResult AddFunctionCall(std::uint32_t functionCallId,
                             IGfxRdfBrenwickFunctionCall** ppFunctionCall) noexcept override
    try {
        return Catalog().FunctionCalls.AddFunctionCall(functionCallId, ppFunctionCall);
    }
    CATCH_RETURN
};

} // namespace

Hmi::CSimpleHmiPtr<IGfxRDFScreen> CreateScreen()
{
    return Hmi::Make<CRDFScreen>();
}

} // namespace HmiGfx
