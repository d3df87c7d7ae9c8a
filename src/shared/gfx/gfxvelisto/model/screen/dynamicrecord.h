#pragma once

#include "model/screen/dynamics.h"
#include "model/screen/scriptdynamic.h"

namespace HmiGfx {

class CTarv20ScreenDynamicRecord final
    : public CCfObject<IGfxRdfTarv20ScreenDynamicRecord2, IGfxRdfTarv20ScreenDynamicRecord> {
public:
    explicit CTarv20ScreenDynamicRecord(CRdfTarv20ScreenDynamicRecord entity) noexcept;

    const CRdfTarv20ScreenDynamicRecord& GetEntity() const noexcept { return m_entity; }
    /// For the read that brought it: calls `edit` with its entity, which it may change but for the elements that
    /// it names. Its dynamics' objects share their entities.
    void EditArrived(const auto& edit) { edit(m_entity); }

    CfResult GetScreenElementId(std::uint32_t* pScreenElementId) noexcept override;
    CfResult GetPropertyId(std::uint32_t* pPropertyID) noexcept override;
    CfResult GetDynamicType(std::uint8_t* pDynamicType) noexcept override;
    CfResult GetTagDynamic(std::uint8_t create, IGfxRdfTarv20TagDynamic** ppTagDynamic) noexcept override;
    CfResult GetScriptDynamic(std::uint8_t create, IGfxRdfTarv20ScriptDynamic** ppScriptDynamic) noexcept override;
    CfResult GetFlashingDynamic(std::uint8_t create, IGfxRdfTarv20FlashingDynamic** ppDynamic) noexcept override;
    CfResult GetPropertyLinkDynamic(std::uint8_t create,
                                    IGfxRdfTarv20PropertyLinkDynamic** ppDynamic) noexcept override;
    CfResult GetResourceListDynamic(std::uint8_t create,
                                    IGfxRdfTarv20ResourceListDynamic** ppDynamic) noexcept override;
    CfResult HasName(bool* pbHasName) noexcept override;
    CfResult GetName(CFSTR* ppstrName) noexcept override;
    CfResult GetValueConverter(tagCFREF** prefValueConverter) noexcept override;
    CfResult SetScreenElementId(std::uint32_t screenElementId) noexcept override;
    CfResult SetPropertyId(std::uint32_t propertyId) noexcept override;
    CfResult SetValueConverter(const tagCFREF* pValueConverter) noexcept override;

private:
    using Type = CRdfTarv20ScreenDynamicType;

    /// Traces a type that has no object.
    void InitFromRdfEntry() const noexcept;

    /// The `object` over the record's `entity` of one kind; null when there is none and none is to be created.
    template <class Entity, class Object>
    Hmi::CSimpleHmiPtr<Object> GetDynamic(Type type, Hmi::CSimpleHmiPtr<Entity>& entity,
                                          Hmi::CSimpleHmiPtr<Object>& object, std::uint8_t create);

    CRdfTarv20ScreenDynamicRecord m_entity;
    // Each is made when it is first asked for.
    Hmi::CSimpleHmiPtr<CTarv20TagDynamic> m_tag;
    Hmi::CSimpleHmiPtr<CTarv20FlashingDynamic> m_flashing;
    Hmi::CSimpleHmiPtr<CTarv20PropertyLinkDynamic> m_propertyLink;
    Hmi::CSimpleHmiPtr<CTarv20ScriptDynamic> m_script;
    Hmi::CSimpleHmiPtr<CTarv20ResourceListDynamic> m_resourceList;
};

} // namespace HmiGfx
