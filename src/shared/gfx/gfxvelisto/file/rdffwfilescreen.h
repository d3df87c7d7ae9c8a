#pragma once

#include "file/catalogfile.h"

namespace HmiGfx {

class CRdfFwFileScreen final : public CatalogFile<CScreenCatalog> {};

} // namespace HmiGfx
