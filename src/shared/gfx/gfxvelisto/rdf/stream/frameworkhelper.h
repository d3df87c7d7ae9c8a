#pragma once

#include "gfxvelisto/stringholders.h"
#include "zandelbasics/core.h"

#include <locale>
#include <vector>

/// What the library learns of its surroundings while it loads. There is one, for as long as it is loaded.
class Surroundings {
public:
    Surroundings() noexcept;
    ~Surroundings();
    Surroundings(const Surroundings&) = delete;
    Surroundings& operator=(const Surroundings&) = delete;

    static const Surroundings& Current() noexcept { return *s_current; }

    const std::locale LowerCasingLocale;
    const std::wstring ModulePath;

private:
    static inline const Surroundings* s_current = nullptr;
};

/// The folder that holds the library.
CCfSmartString GetModuleDirectory();
/// "Product_1.2.3.4_5.rdf" has the version 1.2.3.4 and the access level 5. Numbers that are missing are 0.
void ReadVersionFromLabelFileName(std::string_view fileName, CRdfFwVersionNumber& version, std::uint32_t& accessLevel);

/// Starts the RDF framework with what the names of the product label files in config/ say. It keeps
/// nothing, and searches anew on every call.
class CFrameWorkHelper {
public:
    /// A core that is running already counts as success.
    static CfResult InitRdfFrameworkCore();
    /// The highest version, and the highest access level that goes with it.
    static CfResult GetLatestProductVersion(CRdfFwVersionNumber& version, std::uint32_t& accessLevel);
    static CfResult GetProductLabelFileNames(std::vector<CCfSmartString>& names);
};
