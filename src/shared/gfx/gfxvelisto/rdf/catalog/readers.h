#pragma once

#include "rdf/catalog/catalogs.h"

using CRdfTarv20ScreenItemsReader = rdf::ListReader<CRdfTarv20ScreenItemsCatalog>;
using CRdfTarv20ScreenDynamicsReader = rdf::ListReader<CRdfTarv20ScreenDynamicsCatalog>;
using CRdfTarv20ScreenEventsReader = rdf::ListReader<CRdfTarv20ScreenEventsCatalog>;
using CRdfTarv20ScriptModulesReader = rdf::ListReader<CRdfTarv20ScriptModulesCatalog>;
using CRdfTarv20FunctionListsReader = rdf::ListReader<CRdfTarv20FunctionListsCatalog>;
using CRdfTarv20ScreenItemPartsReader = rdf::ListReader<CRdfTarv20ScreenItemPartsCatalog>;
using CRdfTarv20DcsFaceplateScreenItemsReader = rdf::ListReader<CRdfTarv20DcsFaceplateScreenItemsCatalog>;
using CRdfTarv20DcsFaceplateInterfacesReader = rdf::ListReader<CRdfTarv20DcsFaceplateInterfacesCatalog>;
using CRdfTarv20FunctionCallsReader = rdf::ListReader<CRdfTarv20FunctionCallsCatalog>;
using CRdfTarv20ValueConverterCatalogReader = rdf::ListReader<CRdfTarv20ValueConverterCatalogCatalog>;
using CRdfTarv20StylesReader = rdf::DataReader<CRdfTarv20StylesCatalog>;
using CRdfTarv20FaceplateInterfaceReader = rdf::DataReader<CRdfTarv20FaceplateInterfaceCatalog>;
using CRdfTarv20FaceplateCustomTypesReader = rdf::ListReader<CRdfTarv20FaceplateCustomTypesCatalog>;
using CRdfTarv20LocalTagsReader = rdf::DataReader<CRdfTarv20LocalTagsCatalog>;
using CRdfVantorJobsReader = rdf::ListReader<CRdfVantorJobsCatalog>;
using CRdfVantorScriptModulesReader = rdf::ListReader<CRdfVantorScriptModulesCatalog>;
