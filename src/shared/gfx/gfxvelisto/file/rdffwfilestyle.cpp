/*
 * Converts a style between the host and a file, with m_stylesDatas as the store between the two.
 * SetStyle fills it for WriteData, and OnDataItem fills it for GetStyle.
 */
#include "file/rdffwfilestyle.h"

#include "conversion/hmistyletordf.h"
#include "conversion/hostcalls.h"
#include "conversion/rdfstyletohmi.h"
#include "gfxvelisto/object.h"
#include "rdf/catalog/writers.h"

CfResult CRdfFwFileStyle::SetStyle(HmiGfx::IHmiStyle& style)
{
    CRdfTarv20StylesData data;
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, CHmiStyleToRdf().GetRdfStyle(&style, data.Style)));
    // Reached only after a successful conversion, so a failed one leaves nothing to write.
    m_stylesDatas.push_back(std::move(data));
    return CF_SUCCESS;
}

CfResult CRdfFwFileStyle::GetStyle(HmiGfx::IHmiStyle& style) const
{
    const auto writable = [&] {
        const Where here(Place::Kind::Style, 0);
        return Hmi::Expect<HmiGfx::IHmiStyle2>(&style);
    }();
    if (!writable)
        return CF_SUCCESS;
    CfResult first = CF_SUCCESS;
    // A failure does not stop the loop, and the first one is what gets reported: if the second and
    // third of three styles fail, the caller gets the second's result.
    for (const CRdfTarv20StylesData& data : m_stylesDatas) {
        if (const CfResult result = CRdfStyleToHmi::GetHmiStyle(data.Style, *writable);
            Failed(result) && Succeeded(first))
            first = result;
    }
    return Trace::Report(THIS_OPERATION, first);
}

void CRdfFwFileStyle::OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity)
{
    if (auto* data = EntityOf<CRdfTarv20StylesCatalog>(id, entity))
        m_stylesDatas.push_back(std::move(*data));
    else
        Trace::UnexpectedData(THIS_OPERATION, id.CatalogId);
}

bool CRdfFwFileStyle::NeedToWrite() const
{
    return !m_stylesDatas.empty();
}

void CRdfFwFileStyle::OnRegisterCatalogs()
{
    // The container catalog is registered ahead of the styles catalog, although WriteData writes
    // data just for the latter.
    RegisterCatalog<CRdfTarv20StyleContainerCatalog>();
    RegisterCatalog<CRdfTarv20StylesCatalog>();
}

CfResult CRdfFwFileStyle::WriteData()
{
    return Trace::Report(Trace::Operation::Named("CRdfFwFileStyle::WriteStyle"),
                         WriteDataCollectionToRdf<CRdfTarv20StylesWriter>(m_stylesDatas));
}
