#pragma once

#include "rdf/catalog/readers.h"
#include "rdf/entity/dcsfaceplates.h"
#include "rdf/entity/dynamics.h"
#include "rdf/entity/events.h"
#include "rdf/entity/faceplateproperties.h"
#include "rdf/entity/localtags.h"
#include "rdf/entity/screenitems.h"
#include "rdf/entity/scripts.h"
#include "rdf/entity/styles.h"
#include "rdf/entity/valueconverters.h"

using CRdfTarv20ScreenCatalogCreator = rdf::ContainerCreator<CRdfTarv20ScreenCatalog>;
using CRdfTarv20DcsFaceplateTypeCatalogCreator = rdf::ContainerCreator<CRdfTarv20DcsFaceplateTypeCatalog>;
using CRdfTarv20StyleContainerCatalogCreator = rdf::ContainerCreator<CRdfTarv20StyleContainerCatalog>;
using CRdfVantorJobsModuleCatalogCreator = rdf::ContainerCreator<CRdfVantorJobsModuleCatalog>;

using CRdfTarv20StylesCatalogCreator = rdf::DataCreator<CRdfTarv20StylesReader>;
using CRdfTarv20FaceplateInterfaceCatalogCreator = rdf::DataCreator<CRdfTarv20FaceplateInterfaceReader>;
using CRdfTarv20LocalTagsCatalogCreator = rdf::DataCreator<CRdfTarv20LocalTagsReader>;

using CRdfTarv20ScreenItemsCatalogCreator = rdf::ListCreator<CRdfTarv20ScreenItemsReader>;
using CRdfTarv20ScreenDynamicsCatalogCreator = rdf::ListCreator<CRdfTarv20ScreenDynamicsReader>;
using CRdfTarv20ScreenEventsCatalogCreator = rdf::ListCreator<CRdfTarv20ScreenEventsReader>;
using CRdfTarv20ScriptModulesCatalogCreator = rdf::ListCreator<CRdfTarv20ScriptModulesReader>;
using CRdfTarv20FunctionListsCatalogCreator = rdf::ListCreator<CRdfTarv20FunctionListsReader>;
using CRdfTarv20ScreenItemPartsCatalogCreator = rdf::ListCreator<CRdfTarv20ScreenItemPartsReader>;
using CRdfTarv20DcsFaceplateScreenItemsCatalogCreator = rdf::ListCreator<CRdfTarv20DcsFaceplateScreenItemsReader>;
using CRdfTarv20DcsFaceplateInterfacesCatalogCreator = rdf::ListCreator<CRdfTarv20DcsFaceplateInterfacesReader>;
using CRdfTarv20FunctionCallsCatalogCreator = rdf::ListCreator<CRdfTarv20FunctionCallsReader>;
using CRdfTarv20ValueConverterCatalogCatalogCreator = rdf::ListCreator<CRdfTarv20ValueConverterCatalogReader>;
using CRdfTarv20FaceplateCustomTypesCatalogCreator = rdf::ListCreator<CRdfTarv20FaceplateCustomTypesReader>;
using CRdfVantorJobsCatalogCreator = rdf::ListCreator<CRdfVantorJobsReader>;
using CRdfVantorScriptModulesCatalogCreator = rdf::ListCreator<CRdfVantorScriptModulesReader>;
