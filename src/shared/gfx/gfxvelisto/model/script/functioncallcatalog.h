#pragma once

#include "model/script/functioncall.h"
#include "support/movedids.h"
#include "support/repeatedids.h"

#include <map>

namespace HmiGfx {

/// The function calls of a screen. A reader finds a call by its id, and takes the first call of an id for every
/// list and parameter that names it; a second call of an id from the new form fails the write.
class CTarv20FunctionCallCatalog {
public:
    bool IsEmpty() const noexcept { return m_calls.empty(); }
    const ObjectList<CBrenwickFunctionCall>& GetCalls() const noexcept { return m_calls; }
    /// The first call that has the id; null when none has.
    Hmi::CSimpleHmiPtr<CBrenwickFunctionCall> FindCall(std::uint32_t functionCallId) const noexcept;
    /// Brings the calls' entities up to date.
    void PrepareWrite();
    /// Fails, with a record under `operation` for each id, when the new form has added a call beside another
    /// of its id. Until it does, this costs one test.
    CfResult CheckIds(const Trace::Operation& operation) const;

    /// Takes no call of an id that another has already, and is then false, leaving `entity` as it is.
    bool AddFunctionCall(CRdfVantorFunctionCall&& entity);
    /// Of a read: files the call. One under an id that a call has takes a free id, with a record under
    /// `operation`, when it is the first that the blob brings under that id (`MovedIds`); otherwise it is dropped,
    /// with a record.
    void ReadFunctionCall(const Trace::Operation& operation, CRdfVantorFunctionCall&& entity, MovedIds& moved);
    CfResult AddFunctionCall(std::uint32_t functionCallId, IGfxRdfBrenwickFunctionCall** ppFunctionCall);

private:
    /// Of the read form, for a call whose id another has.
    void ReadInUse(const Trace::Operation& operation, CRdfVantorFunctionCall&& entity, MovedIds& moved);
    /// Whether a call had the id already.
    bool AddFunctionCallEntryToList(const Hmi::CSimpleHmiPtr<CBrenwickFunctionCall>& call);

    ObjectList<CBrenwickFunctionCall> m_calls;
    /// A call never changes its id. The list holds the one reference.
    std::map<std::uint32_t, CBrenwickFunctionCall*> m_callsById;
    /// Where the search for a free id starts (`FreeIdPast`).
    std::uint32_t m_freeFrom = 1;
    RepeatNote m_repeats;
};

} // namespace HmiGfx
