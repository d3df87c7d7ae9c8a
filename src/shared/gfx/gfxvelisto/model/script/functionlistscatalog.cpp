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
    return Trace::Report(Trace::Operation::Named("HmiGfx::CTarv20FunctionListsCatalog::AddFunctionListEntryToList"),
                         "%1: failed because pFunctionListEntry is nullptr", result);
}

} // namespace HmiGfx
