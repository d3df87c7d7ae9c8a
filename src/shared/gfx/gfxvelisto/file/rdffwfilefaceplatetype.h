#pragma once

#include "file/catalogfile.h"
#include "model/faceplate/faceplatetypecatalog.h"

namespace HmiGfx {

class CRdfFwFileFacePlateType final : public CatalogFile<CFacePlateTypeCatalog> {};

} // namespace HmiGfx
