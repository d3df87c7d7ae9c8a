#pragma once

#include "model/script/functionlistentry.h"
#include "support/objectlist.h"

namespace HmiGfx {

/// The function lists of a screen.
class CTarv20FunctionListsCatalog {
public:
    bool IsEmpty() const noexcept { return m_lists.empty(); }
    ObjectList<CBrenwickFunctionListEntry>& GetLists() noexcept { return m_lists; }
    const ObjectList<CBrenwickFunctionListEntry>& GetLists() const noexcept { return m_lists; }

    void AddFunctionList(CRdfVantorFunctionList entity);
    CfResult AddFunctionList(std::uint32_t functionListId, IGfxRdfBrenwickFunctionList** ppFunctionList);

private:
    ObjectList<CBrenwickFunctionListEntry> m_lists;
};

} // namespace HmiGfx
