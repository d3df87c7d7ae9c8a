/*
 * Converts a faceplate type and its screen between the host and a file. The type's properties go
 * through m_faceplateInterfaceDatas, while the screen goes through the catalog of the base class.
 * On a write SetFaceplate fills both before the stream hooks register and write them; on a read
 * OnDataItem fills both before GetFaceplate hands them to the host.
 */
#include "file/rdffwfilefaceplate.h"

#include "conversion/hostcalls.h"
#include "conversion/tohmi/rdfscreentohmi.h"
#include "conversion/tordf/hmiscreentordf.h"
#include "gfxvelisto/faceplateconversions.h"
#include "rdf/catalog/writers.h"
#include "support/values.h"
#include "support/where.h"

using namespace HmiGfx;
using namespace conversions::faceplateProperty;

namespace {

constexpr Trace::Unit kTraceUnit = Trace::Unit::FaceplateFile;

/// Adds nothing for a type without properties. A text or default value that cannot be written fails it, and so
/// does what the host fails to tell of what a property is.
CfResult SerializeType(std::vector<CRdfTarv20FaceplateInterfaceData>& datas, IHmiType& type)
{
    // Set up before the first property is converted, so that HasFailed below covers the values of
    // all of them.
    const ValueCheck values(THIS_OPERATION);
    const auto collection = Hmi::Ask<&IHmiType::GetPropertyInfos, Hmi::Required>(&type);
    RETURN_IF_FAILED(collection.result);
    const auto infos = Hmi::Items<Hmi::Required>(collection.value);
    RETURN_IF_FAILED(infos.GetCountResult());

    CRdfTarv20FaceplateInterfaceData data;
    for (const auto& [index, result, object] : infos) {
        // An item that the host fails to deliver ends the conversion, and datas stays unchanged
        // because the gathered properties are appended at the very end.
        RETURN_IF_FAILED(result);
        const Where here(Place::Kind::FaceplateProperty, index);
        if (const auto info = Hmi::Demand<IHmiPropertyInfo>(object))
            data.Properties.emplace_back(Allocated(GetTarv20FaceplatePropertyFromHmiPropertyInfo(*info).Get()));
    }
    // Asked after the loop, so the remaining properties are still converted when one value fails,
    // but none of them is kept.
    if (values.HasFailed())
        return CF_R_FAILED;
    if (!data.Properties.empty())
        datas.push_back(std::move(data));
    return CF_SUCCESS;
}

CfResult DeserializeType(std::vector<CRdfTarv20FaceplateInterfaceData>& datas, IHmiType& type)
{
    // Set once, outside both loops, so the numbering does not start again with each data. The
    // index runs on likewise: with two datas of two and three properties, the first property of
    // the second one has index 2.
    std::uint32_t propertyId = CRdfTarv20DcsFaceplatePropertyID::DCS_FACEPLATE_PROPERTY_ID_MIN;
    std::uint32_t index = 0;
    for (CRdfTarv20FaceplateInterfaceData& data : datas) {
        for (auto& property : data.Properties) {
            const Where here(Place::Kind::FaceplateProperty, index++);
            Hmi::CSimpleHmiPtr<IHmiPropertyInfo> info;
            RETURN_IF_FAILED(GetHmiPropertyFromTarv20FaceplateProperty(property, type, propertyId, *info.Put()));
        }
    }
    return CF_SUCCESS;
}

} // namespace

CfResult CRdfFwFileFaceplate::SetFaceplate(IHmiType& type, IHmiScreen& screen)
{
    CALLCHECK(SerializeType(m_faceplateInterfaceDatas, type));
    return CHmiScreenToRdf(GetCatalog()).GetRdfScreen(&screen);
}

CfResult CRdfFwFileFaceplate::GetFaceplate(IHmiConfigReader& configReader, IHmiTypeRepository& typeRepository,
                                           IHmiType& type, IHmiScreen& screen)
{
    // The interface comes before the screen, so the type has its properties by the time the screen
    // is built.
    CALLCHECK(DeserializeType(m_faceplateInterfaceDatas, type));
    return CRdfScreenToHmi().GetHmiScreen(GetCatalog(), &configReader, &typeRepository, &screen);
}

void CRdfFwFileFaceplate::OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity)
{
    // Custom interface types belong in such a file, but a host's type has no place for them.
    if (auto* data = EntityOf<CRdfTarv20FaceplateInterfaceCatalog>(id, entity))
        m_faceplateInterfaceDatas.push_back(std::move(*data));
    else if (id.CatalogId != CRdfTarv20FaceplateCustomTypesCatalog::kId)
        CatalogFile::OnDataItem(id, entity);
}

bool CRdfFwFileFaceplate::NeedToWrite() const
{
    // A type with properties is written even if its screen has put nothing into the catalog.
    return !m_faceplateInterfaceDatas.empty() || CatalogFile::NeedToWrite();
}

void CRdfFwFileFaceplate::OnRegisterCatalogs()
{
    // The same condition guards the write in WriteData; change both together, so that the catalogs
    // registered match those written.
    if (!m_faceplateInterfaceDatas.empty())
        RegisterCatalog<CRdfTarv20FaceplateInterfaceCatalog>();
    CatalogFile::OnRegisterCatalogs();
}

CfResult CRdfFwFileFaceplate::WriteData()
{
    if (!m_faceplateInterfaceDatas.empty())
        CALLCHECK(WriteDataCollectionToRdf<CRdfTarv20FaceplateInterfaceWriter>(m_faceplateInterfaceDatas));
    return CatalogFile::WriteData();
}
