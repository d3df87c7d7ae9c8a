/*
 * Writes a screen as text by reading it through its getters, so that two screens can be compared
 * as strings. Each kind of entity has a head, which is one unfinished line, and a Describe that
 * completes it and adds the lines of its children. DescribeScreenWith puts the sections in a fixed
 * order: items, parts, events, dynamics, script modules, function lists with their calls, then
 * resources.
 */
#include "tests/support/screendescription.h"

#include "tests/support/description.h"
#include "tests/support/resourcesamples.h"
#include "tests/support/scriptdescription.h"

#include <algorithm>
#include <set>

namespace test {

using namespace HmiGfx;

namespace {

using Screen = IGfxRDFScreen;
using Record = IGfxRdfTarv20ScreenDynamicRecord;

/// What a getter gives after a blank, or a dash when it has nothing to give.
template <class Interface, class Value>
std::string Optional(const auto& object, CfResult (Interface::*getter)(Value*) noexcept)
{
    // The holder is read only after success; any failing result gives the dash, which keeps the
    // field's place in the line.
    typename detail::HolderFor<Value>::Type value;
    return Succeeded(std::invoke(getter, *object, value.Put())) ? ' ' + Show(value) : " -";
}

std::string TagDynamic(const Ptr<IGfxRdfTarv20TagDynamic>& dynamic)
{
    using I = IGfxRdfTarv20TagDynamic;
    return Fields(dynamic, &I::GetTagId, &I::IsDirect, &I::GetAffectsCurrentQuality, &I::GetDirection) + '\n';
}

// The script id finishes the line of the record, and the triggers follow on lines of their own.
std::string ScriptDynamic(const Ptr<IGfxRdfTarv20ScriptDynamic>& dynamic)
{
    using I = IGfxRdfTarv20ScriptDynamic;
    return Fields(dynamic, &I::GetScriptId) + '\n' + Children(dynamic, &I::GetFirstTrigger, &I::NextTrigger, Describe);
}

std::string ResourceListDynamic(const Ptr<IGfxRdfTarv20ResourceListDynamic>& dynamic)
{
    using I = IGfxRdfTarv20ResourceListDynamic;
    return Fields(dynamic, &I::GetResourceList, &I::GetTag) + '\n';
}

// HasName is written beside the name itself, so a record where the two disagree can be seen.
std::string PropertyLinkDynamic(const Ptr<IGfxRdfTarv20PropertyLinkDynamic>& dynamic)
{
    using I = IGfxRdfTarv20PropertyLinkDynamic;
    return Fields(dynamic, &I::GetSourceScreenElementId, &I::GetSourcePropertyId, &I::HasName) +
           Optional(dynamic, &I::GetName) + '\n';
}

std::string FlashingDynamic(const Ptr<IGfxRdfTarv20FlashingDynamic>& dynamic)
{
    using I = IGfxRdfTarv20FlashingDynamic;
    return Fields(dynamic, &I::GetValue, &I::GetAlternateValue, &I::GetFlashingCondition, &I::GetFlashingRate) + '\n';
}

// The type number decides which typed getter may be asked. Each branch must end the line that
// DescribeHead began; a type without a case, such as 5, adds only the newline, and its number is
// already in the head.
std::string DynamicOf(const Ptr<Record>& record)
{
    switch (Get(record, &Record::GetDynamicType)) {
    case 1:
        return TagDynamic(Get(record, &Record::GetTagDynamic, false));
    case 2:
        return ScriptDynamic(Get(record, &Record::GetScriptDynamic, false));
    case 3:
        return ResourceListDynamic(Get(record, &Record::GetResourceListDynamic, false));
    case 4:
        return PropertyLinkDynamic(Get(record, &Record::GetPropertyLinkDynamic, false));
    case 6:
        return FlashingDynamic(Get(record, &Record::GetFlashingDynamic, false));
    default:
        return "\n";
    }
}

// Call ids are gathered over all the lists before any call is described. The set drops repeats and
// sorts: lists with calls 5, 3 and 3, 9 give the calls 3, 5, 9, each once.
std::string FunctionListsAndCalls(const Ptr<Screen>& screen)
{
    std::string text;
    std::set<std::uint32_t> callIds;
    for (const auto& list : All(screen, &Screen::GetFirstFunctionList, &Screen::GetNextFunctionList)) {
        text += Describe(list);
        for (const std::uint32_t callId : CallIdsOf(list))
            callIds.insert(callId);
    }
    Ptr<IGfxRdfBrenwickFunctionCall> call;
    for (const std::uint32_t callId : callIds) {
        // An id for which the screen gives no call adds no text.
        if (Succeeded(screen->GetFunctionListCallById(callId, call.Put())))
            text += Describe(call);
    }
    return text;
}

} // namespace

std::string Describe(const Ptr<IGfxRDFProperty>& property)
{
    using I = IGfxRDFProperty;
    return "property" + Fields(property, &I::GetPropertyID) + Optional(property, &I::GetName) +
           Optional(property, &I::GetValue) + '\n';
}

std::string Describe(const Ptr<IGfxRDFScreenItem>& item)
{
    using I = IGfxRDFScreenItem;
    return DescribeHead(item) + '\n' + Children(item, &I::GetFirstProperty, &I::GetNextProperty, Describe);
}

// The item inside the part continues the part's line, and that item's properties follow below it.
std::string Describe(const Ptr<IGfxRDFScreenItemPart>& part)
{
    return DescribeHead(part) + ' ' + Describe(Get(part, &IGfxRDFScreenItemPart::GetScreenItemDescription));
}

std::string Describe(const Ptr<IGfxRdfTarv20ScreenEventRecord>& event)
{
    return DescribeHead(event) + Fields(event, &IGfxRdfTarv20ScreenEventRecord::GetScreenEventHandler) + '\n';
}

std::string Describe(const Ptr<Record>& record)
{
    return DescribeHead(record) + DynamicOf(record);
}

// The heads leave out the newline and the children, so that callers can add to the line.
std::string DescribeHead(const Ptr<IGfxRDFScreenItem>& item)
{
    using I = IGfxRDFScreenItem;
    return "item" + Fields(item, &I::GetElementId, &I::GetType) + Optional(item, &I::GetTypeName);
}

std::string DescribeHead(const Ptr<IGfxRDFScreenItemPart>& part)
{
    using I = IGfxRDFScreenItemPart;
    return "part" + Fields(part, &I::GetParentItem, &I::GetParentProperty) + Optional(part, &I::GetParentPropertyName);
}

std::string DescribeHead(const Ptr<IGfxRdfTarv20ScreenEventRecord>& event)
{
    using I = IGfxRdfTarv20ScreenEventRecord;
    return "event" + Fields(event, &I::GetScreenElementId, &I::GetPropertyId, &I::GetScreenEventId,
                            &I::GetScreenEventType, &I::GetScreenEventName);
}

std::string DescribeHead(const Ptr<Record>& record)
{
    return "dynamic" + Fields(record, &Record::GetScreenElementId, &Record::GetPropertyId, &Record::GetName,
                              &Record::GetValueConverter, &Record::GetDynamicType);
}

// Keeps the order of the list and any repeated ids. The walk stops at the first result that is not
// a success, so an empty list, whose first call already fails, gives an empty vector.
std::vector<std::uint32_t> CallIdsOf(const Ptr<IGfxRdfBrenwickFunctionList>& list)
{
    std::vector<std::uint32_t> ids;
    std::uint32_t callId = 0;
    for (CfResult result = list->GetFirstFunctionCall(&callId); Succeeded(result);
         result = list->GetNextFunctionCall(&callId))
        ids.push_back(callId);
    return ids;
}

// Takes the hoster and not the screen, so items can be described for a root that is not a whole
// screen.
std::string DescribeItems(const Ptr<IGfxRDFScreenItemHoster>& root)
{
    return Children(root, &Screen::GetFirstScreenItem, &Screen::GetNextScreenItem, Describe);
}

namespace {

// `parts` arrives as finished text because the two callers differ only in how they order it.
std::string DescribeScreenWith(const Ptr<Screen>& screen, const std::string& parts)
{
    return DescribeItems(screen) + parts +
           Children(screen, &Screen::GetFirstScreenEvent, &Screen::GetNextScreenEvent, Describe) +
           Children(screen, &Screen::GetFirstScreenDynamic, &Screen::GetNextScreenDynamic, Describe) +
           DescribeScriptModules(screen) + FunctionListsAndCalls(screen) + DescribeResources(screen);
}

} // namespace

// Parts stay in the order of the walk, so two screens with the same parts in another order give
// different texts.
std::string DescribeScreen(const Ptr<Screen>& screen)
{
    return DescribeScreenWith(
        screen, Children(screen, &Screen::GetFirstScreenItemPart, &Screen::GetNextScreenItemPart, Describe));
}

// Sorts whole descriptions, so each part keeps its property lines and equal parts all remain. The
// order is that of the text, not of numeric ids, which is enough to make two screens with the same
// parts read alike.
std::string DescribeScreenInAnyPartOrder(const Ptr<Screen>& screen)
{
    std::vector<std::string> parts;
    for (const auto& part : All(screen, &Screen::GetFirstScreenItemPart, &Screen::GetNextScreenItemPart))
        parts.push_back(Describe(part));
    std::ranges::sort(parts);
    std::string described;
    for (const std::string& part : parts)
        described += part;
    return DescribeScreenWith(screen, described);
}

} // namespace test
