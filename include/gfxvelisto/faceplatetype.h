#pragma once

#include "gfxvelisto/faceplateproperty.h"
#include "gfxvelisto/screen.h"

namespace HmiGfx {

/// The root of a faceplate type. It writes only its items and its properties; whatever else it is
/// given or reads stays in memory. The walks over script modules and function lists, and the two
/// operations on function calls, answer `CF_R_NOT_SUPPORTED`.
struct IGfxRDFFacePlateType : IGfxRDFScreenItemHoster {
    static constexpr CfUUID IID = CfUUIDFromString("{F81BD97C-AD17-436C-BD4B-DEE8FBF484A6}");

    /// `*pIndex` receives the property's position, counted from 0; after a failure, 0.
    virtual CfResult AddFacePlateProperty(IGfxRDFFacePlateProperty** ppProperty, std::uint32_t* pIndex) noexcept = 0;

    // Each answers as the property at `index` does, and `CF_R_FAILED` when there is none.
    virtual CfResult SetComplexInterfaceProperty(std::uint32_t index, const tagCFSREF* pTagTypeOrigin) noexcept = 0;
    virtual CfResult
    SetSimpleInterfaceProperty(std::uint32_t index,
                               IGfxRDFFacePlateSimpleInterfaceProperty* pInterfaceProperty) noexcept = 0;
    virtual CfResult AddInterfacePropertyLink(std::uint32_t index, std::uint32_t linkedObject,
                                              std::uint32_t linkedProperty) noexcept = 0;

    virtual CfResult GetFirstFacePlateProperty(IGfxRDFFacePlateProperty** ppItem) noexcept = 0;
    virtual CfResult GetNextFacePlateProperty(IGfxRDFFacePlateProperty** ppItem) noexcept = 0;

protected:
    ~IGfxRDFFacePlateType() = default;
};

} // namespace HmiGfx
