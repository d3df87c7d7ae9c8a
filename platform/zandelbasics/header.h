#pragma once

#include <array>
#include <cstdint>

using CRdfFwFileType = std::array<std::uint8_t, 4>;
using CRdfFwOperatingSystem = std::uint8_t;
using CRdfFwOrigin = std::uint8_t;
using CRdfFwGlobalHeaderFlags = std::uint8_t;
using CRdfFwGlobalVersionNumber = std::uint16_t;

inline constexpr CRdfFwFileType kRdfFileType = {'R', 'D', 'F', ' '};

/// The global header of a stream. Reading checks the file type and the global version, and only
/// carries the rest.
struct CRdfFwHeader {
    CRdfFwFileType FileType{};
    std::uint16_t WordField = 0;
    std::uint8_t ByteField = 0;
    CRdfFwOperatingSystem OperatingSystem = 0;
    CRdfFwOrigin Origin = 0;
    std::uint32_t OriginVersion = 0;
    CRdfFwGlobalHeaderFlags Flags = 0;
    CRdfFwGlobalVersionNumber GlobalVersion = 0;
    std::uint16_t TypesetVersion = 0;

    static void Fields(auto& io, auto& header)
    {
        for (auto& letter : header.FileType)
            io(letter);
        io(header.WordField, header.ByteField, header.OperatingSystem, header.Origin, header.OriginVersion,
           header.Flags, header.GlobalVersion, header.TypesetVersion);
    }
};
