#pragma once

#include "zandelbasics/text.h"

#include <compare>

struct CRdfFwVersionNumber {
    std::uint8_t Major = 0;
    std::uint8_t Minor = 0;
    std::uint8_t ServicePack = 0;
    std::uint8_t Update = 0;

    friend auto operator<=>(const CRdfFwVersionNumber&, const CRdfFwVersionNumber&) = default;
};

struct CRdfFwFileSystemObject {
    static constexpr std::string_view PATH_SEPARATOR = "/";
};

/// The installation that the framework serves in this process. Any thread may call.
class OS_API(Zandelbasics) CRdfFwFrameworkCore {
public:
    /// Only the first call counts; the others answer `RDF_ALREADY_INITIALIZED`.
    static RdfFwError Initialize(const CRdfFwString& basePath, CRdfFwVersionNumber version, std::uint32_t accessLevel);
    /// Null before that.
    static const CRdfFwFrameworkCore* Current();

    CRdfFwString BasePath;
    CRdfFwVersionNumber Version;
    std::uint32_t AccessLevel = 0;
};
