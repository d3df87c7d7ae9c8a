#pragma once

#include "conversion/hostcalls.h"
#include "conversion/tohmi/functionlistindex.h"
#include "conversion/writtenkinds.h"
#include "model/screen/screencatalog.h"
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
/// the interface of its kind cost what it was to take (`Hmi::Expect`). Nothing is rolled back after
/// a failure.
class CRdfScreenToHmi {
public:
    CRdfScreenToHmi();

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
    static Ptr<ICfArrayIUnknown> GetScriptModules(const Catalog& catalog);
    /// The script of the host's screen that `id` names; null when it has none.
    static Ptr<HmiGfx::IHmiScript> FindScript(Screen& screen, const CRdfFwVantorID& id);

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
    Ptr<HmiGfx::IHmiTypeProcessor> GetTypeProcessor(std::uint32_t typeId) const;
    /// True when the type has a processor, and that succeeded.
    bool ProcessType(const TypeContext& context, const CRdfTarv20ScreenItem& item) const;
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
    /// By `name` unless that is empty, else by the name stored for a faceplate's property, else by id.
    Ptr<HmiGfx::IHmiProperty> GetPropertyInstance(const ScreenObject& object, std::uint32_t elementId,
                                                  std::uint32_t propertyId, const CCfString& name) const;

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

    // dynamics.cpp
    void ProcessDynamics(const Catalog& catalog, Screen& screen) const;
    /// Null when there is none, with a record.
    Ptr<HmiGfx::IHmiProperty> FindProperty(const CRdfTarv20ScreenDynamicRecord& record) const;
    static void ProcessScriptDynamic(const CRdfTarv20ScriptDynamic& source, HmiGfx::IHmiScriptDynamic2& dynamic,
                                     Screen& screen);

    // events.cpp
    void ProcessEvents(const Catalog& catalog, Screen& screen) const;
    /// Null when there is none, with a record when the element is missing.
    Ptr<HmiGfx::IHmiEvent> FindEvent(const CRdfTarv20ScreenEventRecord& record) const;
    static void ProcessScriptAction(const CRdfFwVantorID& handler, HmiGfx::IHmiEventAction& action, Screen& screen);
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
};
