/*
 * Defines the file kind for faceplate types, with reading and writing left to
 * CFacePlateTypeCatalog.
 */
#pragma once

#include "file/catalogfile.h"
#include "model/faceplate/faceplatetypecatalog.h"

namespace HmiGfx {

class CRdfFwFileFacePlateType final : public CatalogFile<CFacePlateTypeCatalog> {
    const FileKind& Kind() const noexcept override { return fileKinds::kFacePlateType; }
};

} // namespace HmiGfx
