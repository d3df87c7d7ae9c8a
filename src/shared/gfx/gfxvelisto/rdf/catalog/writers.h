#pragma once

#include "rdf/catalog/catalogs.h"

using CRdfTarv20ScreenItemsWriter = rdf::ListWriter<CRdfTarv20ScreenItemsCatalog>;
using CRdfTarv20ScreenDynamicsWriter = rdf::ListWriter<CRdfTarv20ScreenDynamicsCatalog>;
using CRdfTarv20ScreenEventsWriter = rdf::ListWriter<CRdfTarv20ScreenEventsCatalog>;
using CRdfTarv20ScriptModulesWriter = rdf::ListWriter<CRdfTarv20ScriptModulesCatalog>;
using CRdfTarv20FunctionListsWriter = rdf::ListWriter<CRdfTarv20FunctionListsCatalog>;
using CRdfTarv20ScreenItemPartsWriter = rdf::ListWriter<CRdfTarv20ScreenItemPartsCatalog>;
using CRdfTarv20DcsFaceplateScreenItemsWriter = rdf::ListWriter<CRdfTarv20DcsFaceplateScreenItemsCatalog>;
using CRdfTarv20DcsFaceplateInterfacesWriter = rdf::ListWriter<CRdfTarv20DcsFaceplateInterfacesCatalog>;
using CRdfTarv20FunctionCallsWriter = rdf::ListWriter<CRdfTarv20FunctionCallsCatalog>;
using CRdfTarv20ValueConverterCatalogWriter = rdf::ListWriter<CRdfTarv20ValueConverterCatalogCatalog>;
using CRdfTarv20StylesWriter = rdf::DataWriter<CRdfTarv20StylesCatalog>;
using CRdfTarv20FaceplateInterfaceWriter = rdf::DataWriter<CRdfTarv20FaceplateInterfaceCatalog>;
using CRdfTarv20FaceplateCustomTypesWriter = rdf::ListWriter<CRdfTarv20FaceplateCustomTypesCatalog>;
using CRdfTarv20LocalTagsWriter = rdf::DataWriter<CRdfTarv20LocalTagsCatalog>;
using CRdfVantorJobsWriter = rdf::ListWriter<CRdfVantorJobsCatalog>;
using CRdfVantorScriptModulesWriter = rdf::ListWriter<CRdfVantorScriptModulesCatalog>;
