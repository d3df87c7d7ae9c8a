#pragma once

// The twenty catalogs: id, base, the version that is written (and the newest that is read), and content.

#include "zandelbasics/catalogtemplates.h"

struct CRdfTarv20DcsFaceplateProperty;
struct CRdfTarv20FaceplateCustomInterfaceType;
struct CRdfTarv20FaceplateInterfaceData;
struct CRdfTarv20LocalTagsData;
struct CRdfTarv20ScreenDynamicRecord;
struct CRdfTarv20ScreenEventRecord;
struct CRdfTarv20ScreenItem;
struct CRdfTarv20ScreenItemPart;
struct CRdfTarv20StylesData;
struct CRdfTarv20ValueConverter;
struct CRdfVantorFunctionCall;
struct CRdfVantorFunctionList;
struct CRdfVantorJob;
struct CRdfVantorScriptModule;

// Containers, which hold no entities

using CRdfTarv20ScreenCatalog = rdf::Catalog<0x111, CRdfFwCatalog, 1>;
using CRdfTarv20DcsFaceplateTypeCatalog = rdf::Catalog<0x121, CRdfFwCatalog, 1>;
using CRdfTarv20StyleContainerCatalog = rdf::Catalog<0x130, CRdfFwCatalog, 1>;
using CRdfVantorJobsModuleCatalog = rdf::Catalog<0x1001, CRdfFwCatalog, 1>;

// They stand for the parents of the leaves. Built at compile time, so they are there for every other static.

inline constinit const CRdfVantorJobsModuleCatalog s_jobsModuleCatalog;
inline constinit const CRdfTarv20StyleContainerCatalog s_styleContainerCatalog;
inline constinit const CRdfTarv20DcsFaceplateTypeCatalog s_dcsFaceplateTypeCatalog;
inline constinit const CRdfTarv20ScreenCatalog s_screenCatalog;

using CRdfVantorJobsSubcatalog = rdf::Subcatalog<s_jobsModuleCatalog>;
using CRdfTarv20StyleSubCatalog = rdf::Subcatalog<s_styleContainerCatalog>;
using CRdfTarv20DcsFaceplateSubCatalog = rdf::Subcatalog<s_dcsFaceplateTypeCatalog>;
using CRdfTarv20ScreenSubcatalog = rdf::Subcatalog<s_screenCatalog>;
using CRdfTarv20FaceplateSubCatalog = CRdfFwCatalogLeaf;

// Leaves, and last the one container that holds entities itself

// clang-format off
using CRdfTarv20ScreenItemsCatalog             = rdf::Catalog<0x112,  CRdfTarv20ScreenSubcatalog,       6, CRdfTarv20ScreenItem>;
using CRdfTarv20ScreenDynamicsCatalog          = rdf::Catalog<0x113,  CRdfTarv20ScreenSubcatalog,       8, CRdfTarv20ScreenDynamicRecord>;
using CRdfTarv20ScreenEventsCatalog            = rdf::Catalog<0x114,  CRdfTarv20ScreenSubcatalog,       3, CRdfTarv20ScreenEventRecord>;
using CRdfTarv20ScriptModulesCatalog           = rdf::Catalog<0x115,  CRdfTarv20ScreenSubcatalog,       1, CRdfVantorScriptModule>;
using CRdfTarv20FunctionListsCatalog           = rdf::Catalog<0x116,  CRdfTarv20ScreenSubcatalog,       1, CRdfVantorFunctionList>;
using CRdfTarv20ScreenItemPartsCatalog         = rdf::Catalog<0x120,  CRdfTarv20ScreenSubcatalog,       6, CRdfTarv20ScreenItemPart>;
using CRdfTarv20DcsFaceplateScreenItemsCatalog = rdf::Catalog<0x122,  CRdfTarv20DcsFaceplateSubCatalog, 1, CRdfTarv20ScreenItem>;
using CRdfTarv20DcsFaceplateInterfacesCatalog  = rdf::Catalog<0x123,  CRdfTarv20DcsFaceplateSubCatalog, 1, CRdfTarv20DcsFaceplateProperty>;
using CRdfTarv20FunctionCallsCatalog           = rdf::Catalog<0x124,  CRdfTarv20ScreenSubcatalog,       1, CRdfVantorFunctionCall>;
using CRdfTarv20ValueConverterCatalogCatalog   = rdf::Catalog<0x125,  CRdfTarv20ScreenSubcatalog,       1, CRdfTarv20ValueConverter>;
using CRdfTarv20StylesCatalog                  = rdf::Catalog<0x131,  CRdfTarv20StyleSubCatalog,        1, CRdfTarv20StylesData>;
using CRdfTarv20FaceplateInterfaceCatalog      = rdf::Catalog<0x141,  CRdfTarv20FaceplateSubCatalog,    1, CRdfTarv20FaceplateInterfaceData>;
using CRdfTarv20FaceplateCustomTypesCatalog    = rdf::Catalog<0x142,  CRdfTarv20FaceplateSubCatalog,    1, CRdfTarv20FaceplateCustomInterfaceType>;
using CRdfTarv20LocalTagsCatalog               = rdf::Catalog<0x150,  CRdfTarv20ScreenSubcatalog,       1, CRdfTarv20LocalTagsData>;
using CRdfVantorJobsCatalog                    = rdf::Catalog<0x1002, CRdfVantorJobsSubcatalog,         5, CRdfVantorJob>;
using CRdfVantorScriptModulesCatalog           = rdf::Catalog<0x1005, CRdfFwCatalog,                    1, CRdfVantorScriptModule>;
// clang-format on
