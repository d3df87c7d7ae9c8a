#pragma once

#include "model/script/functioncall.h"

#include <map>

namespace HmiGfx {

/// The function calls of a screen.
class CTarv20FunctionCallCatalog {
public:
    bool IsEmpty() const noexcept { return m_calls.empty(); }
    const ObjectList<CBrenwickFunctionCall>& GetCalls() const noexcept { return m_calls; }
    /// The first call that has the id; null when none has.
    Hmi::CSimpleHmiPtr<CBrenwickFunctionCall> FindCall(std::uint32_t functionCallId) const noexcept;
    /// Brings the calls' entities up to date.
    void PrepareWrite();

    void AddFunctionCall(CRdfVantorFunctionCall entity);
    CfResult AddFunctionCall(std::uint32_t functionCallId, IGfxRdfBrenwickFunctionCall** ppFunctionCall);

private:
    void AddFunctionCallEntryToList(const Hmi::CSimpleHmiPtr<CBrenwickFunctionCall>& call);

    ObjectList<CBrenwickFunctionCall> m_calls;
    /// A call never changes its id. The list holds the one reference.
    std::map<std::uint32_t, CBrenwickFunctionCall*> m_callsById;
};

} // namespace HmiGfx
