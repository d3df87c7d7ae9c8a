#pragma once

#include "file/catalogfile.h"
#include "hmi/screens.h"
#include "rdf/entity/faceplateproperties.h"

/// A host's faceplate type, its interface and its screen, on the way to or from a blob. It serves one read or one
/// write.
class CRdfFwFileFaceplate final : public HmiGfx::CatalogFile<HmiGfx::CScreenCatalog> {
public:
    CfResult SetFaceplate(HmiGfx::IHmiType& type, HmiGfx::IHmiScreen& screen);
    /// A file holds no property ids: the type's properties are numbered from 10000, in the file's order.
    CfResult GetFaceplate(HmiGfx::IHmiConfigReader& configReader, HmiGfx::IHmiTypeRepository& typeRepository,
                          HmiGfx::IHmiType& type, HmiGfx::IHmiScreen& screen);

private:
    const FileKind& Kind() const noexcept override { return fileKinds::kFaceplate; }
    void OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity) override;
    bool NeedToWrite() const override;
    void OnRegisterCatalogs() override;
    CfResult WriteData() override;

    std::vector<CRdfTarv20FaceplateInterfaceData> m_faceplateInterfaceDatas;
};
