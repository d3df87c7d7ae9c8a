#pragma once

// What holds for the whole object model:
//
// - One thread at a time uses a root and the objects that it handed out. Those stay valid after the
//   root is gone.
// - A setter copies its argument. Null counts as the empty text, or a reference whose fields are all 0.
//   It refuses what a file cannot hold: a number that its field cannot, a flag that comes as a byte
//   unless it is 0 or 1, a malformed text, and a value of an unknown kind or nested deeper than 100.
//   It then gives `CF_R_INVALID_ARGUMENTS` with a record, and changes nothing.
// - A getter overwrites a string or an interface pointer, but destroys the REF, SREF or variant that
//   its argument held; so these must start out null or empty. What it stores is the caller's.
// - An `Add...` with an in/out pointer makes and hands out a new child when the pointer holds null.
//   Otherwise it adds the object held, which must be one of the library's own and of the right kind.
// - The cursor of a `GetFirst...`/`GetNext...` pair lives in the object, and all callers share it.

#include "cordane/cordane.h"

namespace HmiGfx {

/// What the four roots have in common. It has no identifier of its own.
struct IGfxRdfBase : ICfUnknown {
    /// Replaces `*pData` only on success: by null when there is nothing to write.
    virtual CfResult WriteToRDF(CfBlob* pData) noexcept = 0;
    /// Adds to what the root holds. What was read before a failure stays.
    virtual CfResult ReadFromRDF(CfBlob cfBlob) noexcept = 0;
    /// Until a read has succeeded, these two take the root's origin from the header of `cfBlob`.
    virtual CfResult GetRdfOriginVersion(CfBlob cfBlob, std::uint32_t* uiOriginVersion) noexcept = 0;
    virtual CfResult GetRdfOriginInformation(CfBlob cfBlob, std::uint8_t* uiOrigin,
                                             std::uint32_t* uiOriginVersion) noexcept = 0;
    virtual CfResult SetRdfOriginInformation(std::uint8_t origin, std::uint32_t originVersion) noexcept = 0;

protected:
    ~IGfxRdfBase() = default;
};

} // namespace HmiGfx
