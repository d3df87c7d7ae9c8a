#include "model/script/functionlistscatalog.h"

#include "support/trace.h"

namespace HmiGfx {

void CTarv20FunctionListsCatalog::AddFunctionList(CRdfVantorFunctionList entity)
{
    m_lists.Add(Hmi::Make<CBrenwickFunctionListEntry>(std::move(entity)));
}

CfResult CTarv20FunctionListsCatalog::AddFunctionList(std::uint32_t functionListId,
                                                      IGfxRdfBrenwickFunctionList** ppFunctionList)
{
    REQUIRE(nullptr != ppFunctionList, CF_R_INVALID_ARGUMENTS);
    const auto create = [functionListId] {
        CRdfVantorFunctionList entity;
        entity.Id = functionListId;
        return Hmi::Make<CBrenwickFunctionListEntry>(std::move(entity));
    };
    const CfResult result = AddChild(ppFunctionList, create, m_lists);
    if (Failed(result))
        Trace::Write(Trace::kFailure, "%1: failed because pFunctionListEntry is nullptr",
                     "HmiGfx::CTarv20FunctionListsCatalog::AddFunctionListEntryToList");
    return result;
}

} // namespace HmiGfx
