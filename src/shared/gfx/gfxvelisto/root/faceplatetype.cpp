#include "file/rdffwfilefaceplatetype.h"
#include "root/roots.h"
#include "root/screenitemhoster.h"

namespace HmiGfx {
namespace {

class CRDFFacePlateType final : public ScreenItemHoster<CRdfFwFileFacePlateType, IGfxRDFFacePlateType> {
public:
    CRDFFacePlateType() : ScreenItemHoster("HmiGfx::CRDFFacePlateType") {}

    CfResult GetFirstScriptModule(IGfxRdfBrenwickScriptModule**) noexcept override { return CF_R_NOT_SUPPORTED; }
    CfResult GetNextScriptModule(IGfxRdfBrenwickScriptModule**) noexcept override { return CF_R_NOT_SUPPORTED; }
    CfResult GetFirstFunctionList(IGfxRdfBrenwickFunctionList**) noexcept override { return CF_R_NOT_SUPPORTED; }
    CfResult GetNextFunctionList(IGfxRdfBrenwickFunctionList**) noexcept override { return CF_R_NOT_SUPPORTED; }
    CfResult AddFunctionCall(std::uint32_t, IGfxRdfBrenwickFunctionCall**) noexcept override
    {
        return CF_R_NOT_SUPPORTED;
    }

    CfResult GetFunctionListCallById(std::uint32_t, IGfxRdfBrenwickFunctionCall** ppFunctionCall) noexcept override
    try {
        REQUIRE(nullptr != ppFunctionCall, CF_R_INVALID_POINTER);
        return CF_R_NOT_SUPPORTED;
    }
    CATCH_RETURN

    CfResult AddFacePlateProperty(IGfxRDFFacePlateProperty** ppProperty, std::uint32_t* pIndex) noexcept override
    try {
        REQUIRE(nullptr != pIndex, CF_R_INVALID_ARGUMENTS);
        return Catalog().Interfaces.AddFacePlateProperty(ppProperty, *pIndex);
    }
    CATCH_RETURN

    CfResult SetComplexInterfaceProperty(std::uint32_t index, const tagCFSREF* pTagTypeOrigin) noexcept override
    try {
        const auto property = PropertyAt(index);
        return property ? property->SetComplexInterfaceProperty(pTagTypeOrigin) : CF_R_FAILED;
    }
    CATCH_RETURN

    CfResult SetSimpleInterfaceProperty(std::uint32_t index,
                                        IGfxRDFFacePlateSimpleInterfaceProperty* pInterfaceProperty) noexcept override
    try {
        const auto property = PropertyAt(index);
        return property ? property->SetSimpleInterfaceProperty(pInterfaceProperty) : CF_R_FAILED;
    }
    CATCH_RETURN

    CfResult AddInterfacePropertyLink(std::uint32_t index, std::uint32_t linkedObject,
                                      std::uint32_t linkedProperty) noexcept override
    try {
        const auto property = PropertyAt(index);
        return property ? property->AddInterfacePropertyLink(linkedObject, linkedProperty) : CF_R_FAILED;
    }
    CATCH_RETURN

    CfResult GetFirstFacePlateProperty(IGfxRDFFacePlateProperty** ppItem) noexcept override
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        return Hmi::HandOut(PropertyAt(m_propertyCursor.First()), ppItem);
    }
    CATCH_RETURN

    CfResult GetNextFacePlateProperty(IGfxRDFFacePlateProperty** ppItem) noexcept override
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        return Hmi::HandOut(PropertyAt(m_propertyCursor.Next()), ppItem);
    }
    CATCH_RETURN

private:
    Hmi::CSimpleHmiPtr<CRDFFacePlateProperty> PropertyAt(std::uint32_t index) noexcept
    {
        return Catalog().Interfaces.GetFacePlatePropertyByIndex(index);
    }

    Cursor m_propertyCursor;
};

} // namespace

Hmi::CSimpleHmiPtr<IGfxRDFFacePlateType> CreateFacePlateType()
{
    return Hmi::Make<CRDFFacePlateType>();
}

} // namespace HmiGfx
