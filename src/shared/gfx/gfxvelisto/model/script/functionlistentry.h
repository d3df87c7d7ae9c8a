#pragma once

#include "gfxvelisto/functionlists.h"
#include "gfxvelisto/object.h"
#include "model/script/valuecursor.h"
#include "rdf/entity/scripts.h"

namespace HmiGfx {

class CBrenwickFunctionListEntry final : public CCfObject<IGfxRdfBrenwickFunctionList2, IGfxRdfBrenwickFunctionList> {
public:
    explicit CBrenwickFunctionListEntry(CRdfVantorFunctionList entity) noexcept : m_entity(std::move(entity)) {}

    const CRdfVantorFunctionList& GetEntity() const noexcept { return m_entity; }
    /// For the read that brought it: calls `edit` with its entity, which it may change but for its id.
    void EditArrived(const auto& edit) { edit(m_entity); }

    CfResult GetId(std::uint32_t* pId) noexcept override;
    CfResult GetName(CFSTR* pName) noexcept override;
    CfResult GetFirstFunctionCall(std::uint32_t* pFunctionCallId) noexcept override;
    CfResult GetNextFunctionCall(std::uint32_t* pFunctionCallId) noexcept override;
    CfResult SetName(CFSTR name) noexcept override;
    CfResult AddFunctionCall(std::uint32_t functionCallId) noexcept override;

private:
    CRdfVantorFunctionList m_entity;
    ValueCursor m_callCursor;
};

} // namespace HmiGfx
