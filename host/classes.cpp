/*
 * Registers class factories for as long as a Classes object lives, and takes back at its end only
 * what it registered itself. A request for such a class ends in Create, which makes a fresh host
 * object and asks it for the wanted interface. The SomProcessor made that way hands out a new
 * TypeProcessor for each container type it is asked about.
 */
#include "host/classes.h"

#include "host/elements.h"
#include "host/ids.h"

namespace host {
namespace {

/// Finishes the containers, which show an object of another type.
class TypeProcessor final : public Object<IHmiTypeProcessor> {
public:
    TypeProcessor() noexcept : Object("TypeProcessor") {}

    CfResult ProcessType(IHmiConfigReader* /*pConfigReader*/, const tagCFSREF* pContainedType,
                         IHmiTypeRepository* /*pTypeRepository*/) noexcept override
    {
        return Run([&] { return pContainedType != nullptr ? CF_SUCCESS : CF_R_NOT_EXISTING; });
    }

    CfResult PostProcessType(IHmiConfigReader* /*pConfigReader*/, const tagCFSREF* pContainedType,
                             IHmiTypeRepository* /*pTypeRepository*/, IHmiScreenObject* pObject) noexcept override
    {
        return Run([&] { OwnObject<Item>(pObject)->containedType = Own(pContainedType); });
    }
};

class SomProcessor final : public Object<IGfxSomProcessor> {
public:
    SomProcessor() noexcept : Object("SomProcessor") {}

    CfResult GetTypeProcessor(std::uint32_t typeId, IHmiTypeProcessor** ppProcessor) noexcept override
    {
        // Both ends of the range count as containers. For an id outside it, Give gets a null
        // processor.
        const bool isContainer = typeId >= types::FirstContainer && typeId <= types::LastContainer;
        return Run([&] { Give(isContainer ? Hmi::Make<TypeProcessor>() : nullptr, ppProcessor); });
    }
};

class ScriptSupport final : public Object<IHmiScriptSupport> {
public:
    ScriptSupport() noexcept : Object("ScriptSupport") {}
};

template <class T>
CfResult Create(const CfUUID* /*pClassId*/, void* /*pOuter*/, const CfUUID* pInterfaceId, const wchar_t* /*text*/,
                void** ppObject) noexcept
try {
    // The temporary pointer lets go at the end of the statement, so the object lives on only by
    // the reference that QueryInterface gave out.
    return Hmi::Make<T>()->QueryInterface(pInterfaceId, ppObject);
}
CATCH_RETURN

} // namespace

Classes::Registration::Registration(const CfUUID& classId, CfClassFactory* factory)
    : m_classId(classId), m_isRegistered(Succeeded(CfRegisterClass(&classId, factory)))
{
}

Classes::Registration::~Registration()
{
    // Without the test, an object whose registration failed would revoke a class that someone else
    // registered.
    if (m_isRegistered)
        CfRevokeClass(&m_classId);
}

Classes::Classes()
    : m_somProcessor(CLSID_GfxSomProcessor, Create<SomProcessor>),
      m_scriptSupport(CLSID_HmiScriptSupport, Create<ScriptSupport>),
      m_scriptModule(CLSID_HmiScriptModule, Create<ScriptModule>)
{
}

} // namespace host
