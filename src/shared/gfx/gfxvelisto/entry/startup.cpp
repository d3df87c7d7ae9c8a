/*
 * Owns the library's global state in one static object and gives access to its module and write
 * mutex. Loading the library constructs the trace engine, the surroundings and a prototype for
 * each catalog creator listed, then the module and the mutex. Since member order is construction
 * order, moving a member changes what is available to the ones after it.
 */
#include "entry/module.h"
#include "rdf/catalog/creators.h"
#include "rdf/stream/frameworkhelper.h"
#include "support/trace.h"
#include "zandelresources/catalogs.h"

namespace HmiGfx {
namespace {

using rdf::Prototype;

using DummyResourceLibraryCreator = Prototype<CRdfLocResourceLibraryCatalogCreator>;
using DummyTextLibraryCreator = Prototype<CRdfLocTextResourceLibraryCatalogCreator>;
using DummyFontLibraryCreator = Prototype<CRdfLocFontDescriptionLibrayCatalogCreator>;
using DummyGraphicLibraryCreator = Prototype<CRdfLocGraphicResourceLibraryCatalogCreator>;
using DummyTextListCreator = Prototype<CRdfLocTextListCollectionCatalogCreator>;
using DummyGraphicListCreator = Prototype<CRdfLocGraphicListCollectionCatalogCreator>;

/// All that the library sets up when it is loaded. One object, so that its members are built in this
/// order and destroyed in the reverse one.
struct StartUp {
    // First, so that it is there while the other members are built and is destroyed after all of
    // them.
    Trace::Engine traceEngine;
    Surroundings surroundings;

    // The prototypes are not referred to by name in the code below; they are there for what their
    // construction and destruction do.
    DummyResourceLibraryCreator resourceLibrary;
    DummyTextLibraryCreator textLibrary;
    DummyFontLibraryCreator fontLibrary;
    DummyGraphicLibraryCreator graphicLibrary;
    DummyTextListCreator textLists;
    DummyGraphicListCreator graphicLists;

    Prototype<CRdfTarv20StyleContainerCatalogCreator> styleContainer;
    Prototype<CRdfTarv20StylesCatalogCreator> styles;
    Prototype<CRdfTarv20LocalTagsCatalogCreator> localTags;
    Prototype<CRdfTarv20ScreenCatalogCreator> screen;
    Prototype<CRdfTarv20ScreenItemsCatalogCreator> screenItems;
    Prototype<CRdfTarv20ScreenItemPartsCatalogCreator> screenItemParts;
    Prototype<CRdfTarv20ScreenEventsCatalogCreator> screenEvents;
    Prototype<CRdfTarv20ScreenDynamicsCatalogCreator> screenDynamics;
    Prototype<CRdfTarv20ScriptModulesCatalogCreator> screenScriptModules;
    Prototype<CRdfTarv20FunctionListsCatalogCreator> functionLists;
    Prototype<CRdfTarv20FunctionCallsCatalogCreator> functionCalls;
    Prototype<CRdfTarv20ValueConverterCatalogCatalogCreator> valueConverters;
    Prototype<CRdfVantorScriptModulesCatalogCreator> scriptModules;
    Prototype<CRdfVantorJobsCatalogCreator> jobs;
    Prototype<CRdfVantorJobsModuleCatalogCreator> jobsModule;
    Prototype<CRdfTarv20DcsFaceplateTypeCatalogCreator> dcsFaceplateType;
    Prototype<CRdfTarv20DcsFaceplateScreenItemsCatalogCreator> dcsFaceplateScreenItems;
    Prototype<CRdfTarv20DcsFaceplateInterfacesCatalogCreator> dcsFaceplateInterfaces;
    Prototype<CRdfTarv20FaceplateInterfaceCatalogCreator> faceplateInterface;
    Prototype<CRdfTarv20FaceplateCustomTypesCatalogCreator> faceplateCustomTypes;

    // Declared after the prototypes, so the module and any class objects in it are gone before the
    // first prototype is destroyed.
    VelistoModule module;
    std::recursive_mutex writeMutex;
};

// Has static storage, so the references handed out below stay valid until its destructor runs.
// Static initialisers in other source files cannot rely on it being built already.
StartUp s_startUp;

} // namespace

VelistoModule& GetModule() noexcept
{
    return s_startUp.module;
}

std::recursive_mutex& GetWriteMutex() noexcept
{
    return s_startUp.writeMutex;
}

} // namespace HmiGfx
