#pragma once

// The kinds of file that are read, each known by the catalogs that its reader takes.

#include "rdf/catalog/catalogs.h"
#include "zandelresources/catalogs.h"

#include <algorithm>
#include <array>
#include <span>

struct FileKind {
    const char* name; ///< as a record says it: "a screen file"
    std::span<const CRdfFwCatalogId> catalogs;

    bool Takes(CRdfFwCatalogId catalogId) const noexcept
    {
        return std::ranges::find(catalogs, catalogId) != catalogs.end();
    }
};

namespace fileKinds {

template <std::size_t First, std::size_t Second>
constexpr std::array<CRdfFwCatalogId, First + Second> Join(const std::array<CRdfFwCatalogId, First>& first,
                                                           const std::array<CRdfFwCatalogId, Second>& second) noexcept
{
    std::array<CRdfFwCatalogId, First + Second> joined{};
    std::ranges::copy(second, std::ranges::copy(first, joined.begin()).out);
    return joined;
}

template <class... Catalogs>
constexpr std::array<CRdfFwCatalogId, sizeof...(Catalogs)> kIds{Catalogs::kId...};

// clang-format off
inline constexpr auto kScreenCatalogs = kIds<
    CRdfTarv20ScreenCatalog, CRdfTarv20ScreenItemsCatalog, CRdfTarv20ScreenItemPartsCatalog,
    CRdfTarv20ScreenEventsCatalog, CRdfTarv20ScreenDynamicsCatalog, CRdfTarv20ScriptModulesCatalog,
    CRdfTarv20FunctionListsCatalog, CRdfTarv20FunctionCallsCatalog, CRdfTarv20LocalTagsCatalog,
    CRdfTarv20ValueConverterCatalogCatalog, CRdfLocResourceLibraryCatalog, CRdfLocTextResourceLibraryCatalog,
    CRdfLocFontDescriptionLibrayCatalog, CRdfLocGraphicResourceLibraryCatalog, CRdfLocTextListCollectionCatalog,
    CRdfLocGraphicListCollectionCatalog>;
inline constexpr auto kFacePlateTypeCatalogs = Join(kScreenCatalogs, kIds<
    CRdfTarv20DcsFaceplateTypeCatalog, CRdfTarv20DcsFaceplateScreenItemsCatalog,
    CRdfTarv20DcsFaceplateInterfacesCatalog>);
inline constexpr auto kFaceplateCatalogs = Join(kScreenCatalogs, kIds<
    CRdfTarv20FaceplateInterfaceCatalog, CRdfTarv20FaceplateCustomTypesCatalog>);
inline constexpr auto kStyleCatalogs = kIds<CRdfTarv20StyleContainerCatalog, CRdfTarv20StylesCatalog>;
inline constexpr auto kScriptModuleCatalogs = kIds<CRdfVantorScriptModulesCatalog>;
inline constexpr auto kJobsCatalogs = kIds<CRdfVantorJobsModuleCatalog, CRdfVantorJobsCatalog>;
// clang-format on

inline constexpr FileKind kScreen{"a screen file", kScreenCatalogs};
inline constexpr FileKind kFacePlateType{"a faceplate type file", kFacePlateTypeCatalogs};
inline constexpr FileKind kFaceplate{"a faceplate file", kFaceplateCatalogs};
inline constexpr FileKind kStyle{"a style file", kStyleCatalogs};
inline constexpr FileKind kScriptModule{"a script module file", kScriptModuleCatalogs};
inline constexpr FileKind kJobs{"a jobs file", kJobsCatalogs};

/// In the order in which a blob is told to be of one: the narrowest first.
inline constexpr std::array kAll{&kScreen, &kFacePlateType, &kFaceplate, &kStyle, &kScriptModule, &kJobs};

} // namespace fileKinds
