/*
 * Gives access to one dynamic of a screen: its plain fields, and the tag, script, flashing,
 * property link or resource list part that says how it works. Each part is an entity held by
 * `m_entity` with an object around it, which the record makes on first demand and keeps. The five
 * getters for these parts all go through `GetDynamic`, which finds, wraps or creates the part and
 * keeps `DynamicType` in step when it creates one. The other methods read or assign fields of
 * `m_entity` directly.
 */
#include "model/screen/dynamicrecord.h"

#include "support/trace.h"
#include "support/values.h"

namespace HmiGfx {

CTarv20ScreenDynamicRecord::CTarv20ScreenDynamicRecord(CRdfTarv20ScreenDynamicRecord entity) noexcept
    : m_entity(std::move(entity))
{
    // Runs after `m_entity` has taken over the record, since it looks at the type in there.
    InitFromRdfEntry();
}

// Changes nothing: a type outside the five is written to the trace, and the record is kept with
// that type.
void CTarv20ScreenDynamicRecord::InitFromRdfEntry() const noexcept
{
    switch (const std::uint32_t type = m_entity.DynamicType) {
    case Type::TAG_DYNAMIC:
    case Type::SCRIPT_DYNAMIC:
    case Type::RESOURCE_LIST_DYNAMIC:
    case Type::PROPERTY_LINK_DYNAMIC:
    case Type::FLASHING_DYNAMIC:
        break;
    default:
        Trace::Write(Trace::kHandled, "%1: Screen dynamic type %2 is not supported", THIS_OPERATION, type);
    }
}

// Answers the object for one kind of dynamic. `type`, `entity` and `object` must belong to the
// same kind, since a new part is stored through the two references and marked with that type. Null
// comes back when the record has no such part and `create` is not 1.
template <class Entity, class Object>
Hmi::CSimpleHmiPtr<Object> CTarv20ScreenDynamicRecord::GetDynamic(Type type, Hmi::CSimpleHmiPtr<Entity>& entity,
                                                                  Hmi::CSimpleHmiPtr<Object>& object,
                                                                  std::uint8_t create)
{
    // Only 1 asks for a new part; any other value just looks. A part that exists is never
    // replaced.
    if (entity == nullptr && create == 1) {
        // The entity stays in a local until its object exists. If making the object throws, the
        // record has neither the part nor the new type.
        auto created = Hmi::Make<Entity>();
        // The object is made around the same entity that the record keeps, which is how the two
        // stay connected.
        object = Hmi::Make<Object>(created);
        entity = std::move(created);
        // Set only on creation, so asking for an existing part leaves the type as it is.
        m_entity.DynamicType = type;
    } else if (entity != nullptr && object == nullptr) {
        // The part came with the record and is asked for the first time. Later calls find `object`
        // set and answer the same one.
        object = Hmi::Make<Object>(entity);
    }
    return object;
}

CfResult CTarv20ScreenDynamicRecord::GetScreenElementId(std::uint32_t* pScreenElementId) noexcept
try {
    REQUIRE(nullptr != pScreenElementId, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ScreenElementId, pScreenElementId);
}
CATCH_RETURN

CfResult CTarv20ScreenDynamicRecord::GetPropertyId(std::uint32_t* pPropertyID) noexcept
try {
    REQUIRE(nullptr != pPropertyID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.PropertyId, pPropertyID);
}
CATCH_RETURN

CfResult CTarv20ScreenDynamicRecord::GetDynamicType(std::uint8_t* pDynamicType) noexcept
try {
    REQUIRE(nullptr != pDynamicType, CF_R_INVALID_ARGUMENTS);
    // Answers the type as it stands, including one that the constructor reported as not supported.
    // There is no setter: within these methods the type changes only when a part is created.
    return Store(m_entity.DynamicType, pDynamicType);
}
CATCH_RETURN

CfResult CTarv20ScreenDynamicRecord::GetTagDynamic(std::uint8_t create, IGfxRdfTarv20TagDynamic** ppTagDynamic) noexcept
try {
    REQUIRE(nullptr != ppTagDynamic, CF_R_INVALID_ARGUMENTS);
    // A missing part turns into `CF_R_FAILED`, so a caller can pass 0 for `create` to find out
    // whether the record has one without adding it.
    return HandOutOr(CF_R_FAILED, GetDynamic(Type::TAG_DYNAMIC, m_entity.TagDynamic, m_tag, create), ppTagDynamic);
}
CATCH_RETURN

CfResult CTarv20ScreenDynamicRecord::GetScriptDynamic(std::uint8_t create,
                                                      IGfxRdfTarv20ScriptDynamic** ppScriptDynamic) noexcept
try {
    REQUIRE(nullptr != ppScriptDynamic, CF_R_INVALID_ARGUMENTS);
    // The type, the entity field and the kept object form one set here, as in the other four
    // getters; mixing two kinds would mark the record with the wrong type.
    return HandOutOr(CF_R_FAILED, GetDynamic(Type::SCRIPT_DYNAMIC, m_entity.ScriptDynamic, m_script, create),
                     ppScriptDynamic);
}
CATCH_RETURN

CfResult CTarv20ScreenDynamicRecord::GetFlashingDynamic(std::uint8_t create,
                                                        IGfxRdfTarv20FlashingDynamic** ppDynamic) noexcept
try {
    REQUIRE(nullptr != ppDynamic, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_R_FAILED, GetDynamic(Type::FLASHING_DYNAMIC, m_entity.FlashingDynamic, m_flashing, create),
                     ppDynamic);
}
CATCH_RETURN

CfResult CTarv20ScreenDynamicRecord::GetPropertyLinkDynamic(std::uint8_t create,
                                                            IGfxRdfTarv20PropertyLinkDynamic** ppDynamic) noexcept
try {
    REQUIRE(nullptr != ppDynamic, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_R_FAILED,
                     GetDynamic(Type::PROPERTY_LINK_DYNAMIC, m_entity.PropertyLinkDynamic, m_propertyLink, create),
                     ppDynamic);
}
CATCH_RETURN

CfResult CTarv20ScreenDynamicRecord::GetResourceListDynamic(std::uint8_t create,
                                                            IGfxRdfTarv20ResourceListDynamic** ppDynamic) noexcept
try {
    REQUIRE(nullptr != ppDynamic, CF_R_INVALID_ARGUMENTS);
    return HandOutOr(CF_R_FAILED,
                     GetDynamic(Type::RESOURCE_LIST_DYNAMIC, m_entity.ResourceListDynamic, m_resourceList, create),
                     ppDynamic);
}
CATCH_RETURN

CfResult CTarv20ScreenDynamicRecord::HasName(bool* pbHasName) noexcept
try {
    REQUIRE(nullptr != pbHasName, CF_R_INVALID_ARGUMENTS);
    // A name counts as present when its text is not empty. `GetName` makes no such difference and
    // succeeds or fails with `Store` alone.
    return Store(!m_entity.Name.Text.IsEmpty(), pbHasName);
}
CATCH_RETURN

CfResult CTarv20ScreenDynamicRecord::GetName(CFSTR* ppstrName) noexcept
try {
    REQUIRE(nullptr != ppstrName, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Name.Text, ppstrName);
}
CATCH_RETURN

CfResult CTarv20ScreenDynamicRecord::GetValueConverter(tagCFREF** prefValueConverter) noexcept
try {
    REQUIRE(nullptr != prefValueConverter, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ValueConverter, prefValueConverter);
}
CATCH_RETURN

CfResult CTarv20ScreenDynamicRecord::SetScreenElementId(std::uint32_t screenElementId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.ScreenElementId, screenElementId);
}
CATCH_RETURN

CfResult CTarv20ScreenDynamicRecord::SetPropertyId(std::uint32_t propertyId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.PropertyId, propertyId);
}
CATCH_RETURN

CfResult CTarv20ScreenDynamicRecord::SetValueConverter(const tagCFREF* pValueConverter) noexcept
try {
    // The pointer goes to `Assign` as it came, null included, without a check here.
    return Assign(THIS_OPERATION, m_entity.ValueConverter, pValueConverter);
}
CATCH_RETURN

} // namespace HmiGfx
