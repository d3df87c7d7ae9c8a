#pragma once

#include "conversion/hostcalls.h"
#include "conversion/tohmi/functionlistindex.h"
#include "conversion/writtenkinds.h"
#include "model/screen/screencatalog.h"
#include "support/objectlist.h"
#include "support/trace.h"
#include "support/where.h"

#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

/// Builds the content of a screen catalog in a screen of the host. One converter serves one call.
///
/// It is tolerant: what the host does not hand out, or the catalog names but does not hold, is left
/// out, and a host's setter, adder or creator that fails costs only what it was to give, with a
/// record that names it and where the read stands (`Hmi::Call`); so does a host object that lacks
/// the interface of its kind cost what it was to take (`Hmi::Expect`), and a getter that fails, hands
/// out nothing or has none of what the read was to find cost that, with a record that names the getter
/// and what the read leaves out (`Hmi::Find`). Nothing is rolled back after a failure.
class CRdfScreenToHmi {
public:
    CRdfScreenToHmi();

    /// What a read leaves out without a host getter, which a record names: a holder of `kind`, by `number`. Made into
    /// a `Place` only for the record.
    struct LeftOut {
        Place::Kind kind;
        std::uint32_t number;
    };

    CfResult GetHmiScreen(const HmiGfx::CScreenCatalog& catalog, HmiGfx::IHmiConfigReader* pConfigReader,
                          HmiGfx::IHmiTypeRepository* pTypeRepository,
                          Hmi::CSimpleHmiPtr<HmiGfx::IHmiScreen> ptrInScreen);

private:
    template <class T>
    using Ptr = Hmi::CSimpleHmiPtr<T>;
    using Catalog = HmiGfx::CScreenCatalog;
    using Screen = HmiGfx::IHmiScreen2;
    using ScreenObject = Ptr<HmiGfx::IHmiScreenObject>;

    /// What the host's type processors are given.
    struct TypeContext {
        HmiGfx::IHmiConfigReader* pConfigReader;
        HmiGfx::IHmiTypeRepository* pTypeRepository;
    };

    static constexpr Trace::Unit kTraceUnit = Trace::Unit::RdfScreenToHmi;

    /// `pScreen` is null for a host screen that cannot be written; no step after the parts sees that.
    CfResult ProcessContent(const TypeContext& context, const Catalog& catalog, Screen* pScreen);
    /// The host screen's `Interface`, through `Hmi::Expect`, whose record ends with the screen.
    template <class Interface>
    static Ptr<Interface> ExpectOfScreen(const auto& screen)
    {
        const Where here(Place::Kind::Screen, 0);
        return Hmi::Expect<Interface>(screen);
    }
    static void ResolveLegacySomRefProperties();
    /// The record of what a read leaves out because a write would refuse it: `what`, "an action", is of the
    /// unknown `type`.
    static void LeaveOutUnwritten(const char* what, std::uint32_t type);

    // scriptmodules.cpp
    /// The host's modules that the read made, with the record of each that it could not make.
    Ptr<ICfArrayIUnknown> GetScriptModules(const Catalog& catalog);
    /// For a host without script support: the record of the modules that the catalog holds, if any.
    static void ReportScriptModulesLeftOut(const Catalog& catalog);
    /// The script of the host's screen that `id` names; null when it has none, with a record unless the read left out
    /// a module.
    Ptr<HmiGfx::IHmiScript> FindScript(Screen& screen, const CRdfFwVantorID& id) const;

    // screenitems.cpp
    CfResult ProcessScreenItems(const TypeContext& context, const Catalog& catalog, Screen* pScreen);
    CfResult ProcessScreenItem(Screen* pScreen, const CRdfTarv20ScreenItem& item, ScreenObject& object);
    CfResult ProcessScreenItemParts(const TypeContext& context, const Catalog& catalog, Screen* pScreen);
    /// Builds the part on `parent`, which is null when that is not built, and files it under its element id.
    CfResult BuildScreenItemPart(const TypeContext& context, const CRdfTarv20ScreenItemPart& part,
                                 const ScreenObject* parent);
    /// Succeeds without an object when the part has no place to go.
    CfResult ProcessScreenItemPart(const CRdfTarv20ScreenItemPart& part, const ScreenObject* parent,
                                   ScreenObject& object);
    /// Writes a record for each part built on a property that holds one part, on which one was built before;
    /// the host keeps one of them. Succeeds. Parts that were built in the order of their parents and properties, as
    /// a host's blob holds them, cost a test each.
    CfResult ReportSharedSingleParts();
    /// For `element`, which a record names when the host fails to say.
    Ptr<HmiGfx::IHmiTypeProcessor> GetTypeProcessor(std::uint32_t typeId, LeftOut element) const;
    /// True when the type has a processor, and that succeeded. The item is of `kind`.
    bool ProcessType(const TypeContext& context, const CRdfTarv20ScreenItem& item, Place::Kind kind) const;
    void PostProcessScreenItems(const TypeContext& context);

    /// A property of a host object as `GetPropertyInstance` finds it: by name when it has one, else by id.
    struct PropertyKey {
        std::uint32_t element;
        std::uint32_t id;
        CCfString name;

        /// The names count only between keys that are equal otherwise, which is rare.
        bool operator==(const PropertyKey& other) const noexcept
        {
            return element == other.element && id == other.id && name.View() == other.name.View();
        }
        bool operator<(const PropertyKey& other) const noexcept
        {
            if (element != other.element || id != other.id)
                return element != other.element ? element < other.element : id < other.id;
            return name.View() < other.name.View();
        }
    };
    /// A part built on a property that holds one part.
    struct SinglePart {
        PropertyKey property;
        std::size_t built;
        std::uint32_t elementId;
    };

    // properties.cpp
    PropertyKey KeyOf(std::uint32_t elementId, std::uint32_t propertyId, const CCfString& name) const;
    CfResult ProcessProperties(const CRdfTarv20ScreenItem& item, HmiGfx::IHmiScreenObject* pScreenObjectBase2);
    void StoreNamedProperty(std::uint32_t uiElementId, std::uint32_t uiPropertyId, const CCfString& strPropertyName);
    /// By `name` unless that is empty, else by the name stored for a faceplate's property, else by id; for a read
    /// that leaves out `leftOut` without it, which `none` says of the host's answer that it has none (`Hmi::Fetch`).
    template <Hmi::None none>
    Hmi::Answer<Ptr<HmiGfx::IHmiProperty>> GetPropertyInstance(const ScreenObject& object, std::uint32_t elementId,
                                                               std::uint32_t propertyId, const CCfString& name,
                                                               LeftOut leftOut) const;

    // localtags.cpp
    static CfResult ProcessLocalTags(const Catalog& catalog, Screen& screen);

    // valueconverters.cpp
    static CfResult ProcessValueConverters(const Catalog& catalog, Screen& screen);

    /// Where a dynamic or an event record stands while this lives: on the property that it names, if any, of its
    /// element. Its own holder comes inside.
    class RecordPlace {
    public:
        template <class Record>
        RecordPlace(const Catalog& catalog, const Record& record)
            : m_element(ElementKind(catalog, record.ScreenElementId), record.ScreenElementId)
        {
            if (!record.Name.Text.IsEmpty())
                m_property.emplace(Place::Kind::Property, record.Name.Text.View());
            else if (record.PropertyId != 0)
                m_property.emplace(Place::Kind::Property, record.PropertyId);
        }

    private:
        static Place::Kind ElementKind(const Catalog& catalog, std::uint32_t elementId) noexcept;

        Where m_element;
        std::optional<Where> m_property;
    };

    /// The host object of the element that a dynamic or an event record names, of `kind`; null, with a record, when
    /// there is none.
    template <class Record>
    ScreenObject ObjectOf(const Record& record, const char* kind) const
    {
        ScreenObject object = FindIn(m_mapScreenObjects, record.ScreenElementId);
        if (!object)
            Trace::Write(Trace::kFailure, "Could not find the screen object of a screen %1. Element Id %2, Property %3",
                         kind, record.ScreenElementId, static_cast<std::uint32_t>(record.PropertyId));
        return object;
    }

    // dynamics.cpp
    void ProcessDynamics(const Catalog& catalog, Screen& screen) const;
    /// The property of `object` that `record` names; null, with a record, when there is none. Inside the `RecordPlace`
    /// of the record.
    Ptr<HmiGfx::IHmiProperty> FindProperty(const ScreenObject& object,
                                           const CRdfTarv20ScreenDynamicRecord& record) const;
    void ProcessScriptDynamic(const CRdfTarv20ScriptDynamic& source, HmiGfx::IHmiScriptDynamic2& dynamic,
                              Screen& screen) const;

    // events.cpp
    void ProcessEvents(const Catalog& catalog, Screen& screen) const;
    /// The event of `object` or of its property that `record` names; null, with a record, when there is none. Inside
    /// the `RecordPlace` of the record.
    Ptr<HmiGfx::IHmiEvent> FindEvent(const ScreenObject& object, const CRdfTarv20ScreenEventRecord& record) const;
    void ProcessScriptAction(const CRdfFwVantorID& handler, HmiGfx::IHmiEventAction& action, Screen& screen) const;
    static void ProcessFunctionListAction(const CRdfFwVantorID& handler, HmiGfx::IHmiEventAction& action,
                                          FunctionListIndex& index);
    static CfResult ProcessFunctionCall(const FunctionListIndex::Path& path, HmiGfx::IHmiFunctionCall* pSOMFunctionCall,
                                        FunctionListIndex& index);
    static void ProcessNestedCall(const FunctionListIndex::Path& path, std::uint32_t id,
                                  HmiGfx::IHmiFunctionCall2& caller, FunctionListIndex& index);

    // resources.cpp
    static CfResult ProcessResources(const Catalog& catalog, Screen& screen);

    /// By element id: the screen, and the items and parts made so far.
    std::map<std::uint32_t, ScreenObject> m_mapScreenObjects;
    /// Null when the host has none; then no type has a processor.
    Ptr<HmiGfx::IGfxSomProcessor> m_ptrSomProcessor;
    /// By element id and property id.
    std::map<std::pair<std::uint32_t, std::uint32_t>, CCfString> m_mapNamedProperties;
    /// With their element ids.
    std::vector<std::pair<std::uint32_t, ScreenObject>> m_vecPostProcessObjects;
    std::vector<SinglePart> m_singleParts;
    /// Whether each of those came after the one before it in the order of their properties.
    bool m_singlePartsAscend = true;
    /// Whether the host took every script module of the catalog; else a record has said which it lacks, and a script
    /// that it does not find costs none of its own.
    bool m_scriptModulesTaken = false;
};
