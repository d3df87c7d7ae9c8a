#pragma once

#include "conversion/hostcalls.h"
#include "model/screen/screencatalog.h"
#include "support/idindex.h"
#include "support/trace.h"
#include "support/where.h"

/// Fills a screen catalog from a host screen. One converter serves one conversion.
///
/// The result of a step only steers the walk, and most walks go on after a failure and keep nothing
/// but the result of their last element. Whether the catalog is fit to replace a file is a matter
/// of its own: every result that stands for lost content goes through `Essential`.
class CHmiScreenToRdf {
public:
    explicit CHmiScreenToRdf(HmiGfx::CScreenCatalog& screenCatalog) noexcept : m_screenCatalog(screenCatalog) {}

    /// `CF_R_FAILED` when the catalog lacks something that the screen cannot do without, or a text,
    /// value or kind of the screen that cannot be written; what was added stays. The host is called through
    /// the door of `hostcalls.h`: a failing getter of what identifies an element or a property, of its type or
    /// kind, or of a collection that the walk cannot go without, and an object that lacks the interface of
    /// what it is, fail the conversion. Whatever any other getter gives is left out when it fails, with a note
    /// of level 3: names, values, code, tags, the fields of dynamics, triggers, calls and local tags, the ids of
    /// triggers, members and resources, scripts that actions and dynamics bind, and whole collections of local
    /// tags, members, value converters, mapping entries, logging entries, thresholds, resources and libraries;
    /// so is what the README names as not carried. `screen` must not be null.
    CfResult GetRdfScreen(const Hmi::CSimpleHmiPtr<HmiGfx::IHmiScreen>& screen);

private:
    template <class T>
    using Ptr = Hmi::CSimpleHmiPtr<T>;
    using Collection = Ptr<HmiGfx::IHmiCollection>;
    using Values = std::vector<CRdfTarv20Property>;
    using Kind = Place::Kind;

    static constexpr Trace::Unit kTraceUnit = Trace::Unit::HmiScreenToRdf;

    /// What a part, a dynamic or an event hangs on: an element, or one of its properties.
    struct Owner {
        std::uint32_t elementId = 0;
        std::uint32_t propertyId = 0;
        CRdfTarv20OptionalName propertyName{};
    };

    /// What a walk over properties converts. A part takes two, so that it is filed before the parts in it.
    enum class Mode { All, PartsOnly, AllButParts };

    /// Where an element that the catalog holds stands: in the item, or the screen, that `holder` is.
    struct Element {
        std::uint32_t holder;
        Kind holderKind;
        bool isPart;
    };

    struct PropertyWalk {
        std::uint32_t elementId;
        unsigned depth; ///< of a part; 0 for an item and for the screen
        Mode mode;
    };

    /// Where the first function list of an id stands in the catalog: its place among the lists, and that of the
    /// first of its calls, which follow one another.
    struct FirstList {
        std::uint32_t list = 0;
        std::uint32_t firstCall = 0;
        bool isSet = false;

        explicit operator bool() const noexcept { return isSet; }
    };

    [[nodiscard]] static CfResult Fail(const char* format, const auto&... parameters) noexcept
    {
        Trace::Write(Trace::kFailure, format, parameters...);
        return CF_R_FAILED;
    }

    // hmiscreentordf.cpp

    void ProcessScreenExtensions(const Ptr<HmiGfx::IHmiScreen2>& screen);
    /// Passes `result` on. A failure fails the conversion, whatever the walk makes of it.
    CfResult Essential(CfResult result);
    /// A walk whose count the conversion cannot do without.
    template <class Interface>
    auto EssentialItems(const Ptr<Interface>& collection)
    {
        auto items = Hmi::Items<Hmi::Required>(collection);
        Essential(items.GetCountResult());
        return items;
    }
    /// Whether a part, call or member may stand at `depth`, which is 1 for the outermost.
    bool MayNest(unsigned depth);
    void CheckElementIds();
    /// Notes the element for `CheckElementIds`, inside the holder that the walk is in.
    void Note(std::uint32_t elementId, bool isPart);

    // items.cpp

    CfResult GetScreenItemForScreen(const Ptr<HmiGfx::IHmiScreen>& screen);
    CfResult ProcessScreenItems(const Collection& hmiScreenItems);
    CfResult ProcessScreenItem(const Ptr<HmiGfx::IHmiScreenItem>& hmiScreenItem);
    void AddScreenItem(CRdfTarv20ScreenItem item);
    CfResult ProcessScreenItemParts(const Owner& parent,
                                    const Ptr<HmiGfx::IHmiScreenItemPartCollection>& hmiScreenItemParts,
                                    unsigned depth);
    CfResult ProcessScreenItemPart(const Owner& parent, const Ptr<HmiGfx::IHmiScreenItemPart>& hmiScreenItemPart,
                                   unsigned depth);
    void AddScreenItemPart(const Owner& parent, CRdfTarv20ScreenItem description);

    // properties.cpp

    CfResult ProcessProperties(const Collection& screenItemProperties, const PropertyWalk& walk, Values& values);
    CfResult ProcessProperty(const Ptr<HmiGfx::IHmiProperty>& hmiProperty, const PropertyWalk& walk, Values& values);
    void ProcessPropertyParts(const Owner& owner, const Ptr<HmiGfx::IHmiProperty>& hmiProperty, bool hasMultipleParts,
                              unsigned depth);

    // dynamics.cpp

    void ProcessPropertyDynamics(const Owner& owner, const Ptr<HmiGfx::IHmiProperty>& hmiProperty);
    void ProcessPropertyDynamic(const Owner& owner, const Ptr<HmiGfx::IHmiDynamic>& hmiDynamic);
    /// Null, and refused, when the dynamic lacks the interface of its type.
    static Ptr<CRdfTarv20ScriptDynamic> ProcessPropertyScriptDynamic(const Ptr<HmiGfx::IHmiScriptDynamic>& hmiDynamic);
    static void ProcessPropertyResourceListDynamic();

    // events.cpp

    CfResult ProcessEvents(const Collection& screenItemEvents, std::uint32_t elementId);
    CfResult ProcessPropertyEvents(const Owner& owner, const Ptr<HmiGfx::IHmiProperty>& hmiProperty);
    CfResult ProcessEvent(const Owner& owner, const Ptr<HmiGfx::IHmiEvent>& hmiEvent);
    CfResult ProcessAction(CRdfTarv20ScreenEventRecord record, const Ptr<HmiGfx::IHmiEvent>& hmiEvent,
                           const Ptr<HmiGfx::IHmiEventAction>& hmiAction);
    CfResult ProcessScriptAction(CRdfTarv20ScreenEventRecord record,
                                 const Ptr<HmiGfx::IHmiScriptAction>& hmiScriptAction);
    CfResult ProcessFunctionListAction(CRdfTarv20ScreenEventRecord record,
                                       const Ptr<HmiGfx::IHmiFunctionListAction>& hmiFunctionListAction);
    /// Notes a list that is about to be added, whose calls the catalog holds from `firstCall` on; fails the
    /// conversion when an earlier list of its id differs from it in more than the ids of their calls.
    void NoteFunctionList(const CRdfVantorFunctionList& list, std::size_t firstCall);

    // functioncalls.cpp. A call that succeeds is the last in the ids of `list`, behind those nested in it.

    CfResult ProcessFunctionCalls(CRdfVantorFunctionList& list, const Ptr<HmiGfx::IHmiFunctionList>& hmiFunctionList);
    CfResult ProcessFunctionCall(CRdfVantorFunctionList& list, const Ptr<HmiGfx::IHmiFunctionCall>& hmiFunctionCall,
                                 unsigned depth);
    CfResult ProcessParameters(CRdfVantorFunctionList& list, CRdfVantorFunctionCall& call,
                               const Ptr<HmiGfx::IHmiFunctionCall>& hmiFunctionCall, unsigned depth);
    CfResult ProcessCallParameter(CRdfVantorFunctionList& list, CRdfVantorFunctionCall& call,
                                  const Ptr<HmiGfx::IHmiCallParameter>& hmiParameter, unsigned depth);

    // scripts.cpp

    void ProcessScriptModules(const Ptr<HmiGfx::IHmiScreen>& hmiScreen);
    CfResult ProcessScriptModule(const Ptr<HmiGfx::IHmiScriptModule>& hmiScriptModule);
    static CfResult ProcessScript(CRdfVantorScriptModule& module, const Ptr<HmiGfx::IHmiScript>& hmiScript);
    /// How a dynamic or an event names a script, which may be null.
    static CRdfFwVantorID GetScriptId(const Ptr<HmiGfx::IHmiScript>& hmiScript);

    // resources.cpp

    CfResult ProcessResources(const Ptr<HmiGfx::IHmiResourceLibrary>& hmiResourceLibrary);
    CfResult ProcessResourceEntries(const Collection& hmiResourceEntryList, std::uint32_t kind);
    void ProcessTextResourceEntries(std::uint32_t resourceId, const Ptr<HmiGfx::IHmiTextResource>& hmiResource);
    void ProcessFontResourceEntries(std::uint32_t resourceId, const Ptr<HmiGfx::IHmiFontResource>& hmiResource);
    void ProcessGraphicResourceEntries(std::uint32_t resourceId, const Ptr<HmiGfx::IHmiGraphicResource>& hmiResource);

    // localtags.cpp. The two that return an entity return null for what has to be skipped.

    CfResult ProcessLocalTags(const Collection& entryList);
    Ptr<CRdfTarv20LocalTag> GetRdfLocalTag(const Ptr<HmiGfx::IHmiLocalTag>& hmiTag);
    Ptr<CRdfTarv20LocalTagMember> GetRdfLocalTagMember(const Ptr<HmiGfx::IHmiLocalTagMember>& hmiMember,
                                                       unsigned depth);
    template <class Interface>
    void SetMembers(const Ptr<Interface>& hmiStructure, rdf::SharedList<CRdfTarv20LocalTagMember>& members,
                    unsigned depth);
    void SetElements(const Ptr<HmiGfx::IHmiLocalArrayTag>& hmiArray, CRdfTarv20LocalArrayTag& array);
    void SetElements(const Ptr<HmiGfx::IHmiLocalArrayTagMember>& hmiArray, CRdfTarv20LocalArrayTagMember& array,
                     unsigned depth);
    /// Has `here` go by the member's id.
    static void SetLocalTagMemberBaseProperties(const Ptr<HmiGfx::IHmiLocalTagMember>& ptrHmiLocalTag,
                                                CRdfTarv20LocalTagMember& member, Where& here);

    // valueconverters.cpp

    CfResult ProcessValueConverters(const Collection& valueConverters);

    HmiGfx::CScreenCatalog& m_screenCatalog;
    /// Each element's id in the high half, and in the low the index of its `Element` in the other.
    std::vector<std::uint64_t> m_elementIds;
    std::vector<Element> m_elements;
    HmiGfx::IdIndex<FirstList> m_firstLists;
    std::uint32_t m_uiNextFunctionCallId = 1;
    bool m_hasFailed = false;
    bool m_isTooDeep = false;
};
