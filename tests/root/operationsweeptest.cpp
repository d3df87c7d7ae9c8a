// Every operation that a host can call, on every object that a root of each kind hands out, answers
// CF_R_NO_MEMORY whenever one of its allocations fails, and leaves the root as it was: to be walked
// and written as before, its getters handing out what they did, with nothing leaked. So do the
// accessor's operations and the library's exports. And each of them, given null for any one of its
// pointers, answers without harm to the root, and leaves it as it was when it refuses the call.
//
// Each case, an operation on an object, runs in a child process of its own, from the root as it was
// made: a case that ends the process fails alone. In a case of failing memory, the call runs with its
// first allocation failing, then its second, and so on, until it makes fewer; in a case of null, once
// with each of its pointers null.

#include "gfxvelisto/converters.h"
#include "gfxvelisto/faceplateconversions.h"
#include "rdf/entity/faceplateproperties.h"
#include "tests/support/allocations.h"
#include "tests/support/childprocess.h"
#include "tests/support/faceplatesamples.h"
#include "tests/support/hostfiles.h"
#include "tests/support/hostsamples.h"
#include "tests/support/layout.h"
#include "tests/support/operations.h"
#include "tests/support/resourcesamples.h"
#include "tests/support/screendescription.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptdescription.h"
#include "tests/support/scriptsamples.h"
#include "tests/support/tracelog.h"

#include <cstdio>

namespace test {
namespace {

using namespace HmiGfx;

// The interfaces by the names that their operations are known by here.
using Velisto = IGfxVelisto;
using Base = IGfxRdfBase;
using ModuleFile = IGfxRdfScriptModuleFile;
using Hoster = IGfxRDFScreenItemHoster;
using Type = IGfxRDFFacePlateType;
using JobsFile = IGfxRdfVantorJobsFile;
using Property = IGfxRDFProperty;
using Item = IGfxRDFScreenItem;
using Item2 = IGfxRDFScreenItem2;
using Part = IGfxRDFScreenItemPart;
using Part2 = IGfxRDFScreenItemPart2;
using Event = IGfxRdfTarv20ScreenEventRecord;
using Event2 = IGfxRdfTarv20ScreenEventRecord2;
using Record = IGfxRdfTarv20ScreenDynamicRecord;
using Record2 = IGfxRdfTarv20ScreenDynamicRecord2;
using TagDynamic = IGfxRdfTarv20TagDynamic;
using TagDynamic2 = IGfxRdfTarv20TagDynamic2;
using Flashing = IGfxRdfTarv20FlashingDynamic;
using Flashing2 = IGfxRdfTarv20FlashingDynamic2;
using ListDynamic = IGfxRdfTarv20ResourceListDynamic;
using ListDynamic2 = IGfxRdfTarv20ResourceListDynamic2;
using LinkDynamic = IGfxRdfTarv20PropertyLinkDynamic;
using LinkDynamic2 = IGfxRdfTarv20PropertyLinkDynamic2;
using ScriptDynamic = IGfxRdfTarv20ScriptDynamic;
using ScriptDynamic2 = IGfxRdfTarv20ScriptDynamic2;
using Link = IGfxRDFFacePlateInterfacePropertyLink;
using Simple = IGfxRDFFacePlateSimpleInterfaceProperty;
using Complex = IGfxRDFFacePlateComplexInterfaceProperty;
using Interface = IGfxRDFFacePlateProperty;
using Referenced = IGfxRdfBrenwickReferencedObject;
using Referenced2 = IGfxRdfBrenwickReferencedObject2;
using Trigger = IGfxRdfBrenwickTrigger;
using Trigger2 = IGfxRdfBrenwickTrigger2;
using Job = IGfxRDFVantorJob;
using Job2 = IGfxRDFVantorJob2;
using Library = IGfxRDFResourceLibraryObject;
using Font = IGfxRdfFontDescription;
using Graphic = IGfxRdfBinaryResourceEntry;
using Entry = IGfxRDFResourceListEntry;
using GraphicEntry = IGfxRDFGraphicListEntry;
using List = IGfxRDFResourceListObject;
using Script = IGfxRdfBrenwickScript;
using Script2 = IGfxRdfBrenwickScript2;
using Module = IGfxRdfBrenwickScriptModule;
using Module2 = IGfxRdfBrenwickScriptModule2;
using FunctionList = IGfxRdfBrenwickFunctionList;
using FunctionList2 = IGfxRdfBrenwickFunctionList2;
using Parameter = IGfxRdfVantorFunctionCallParameter;
using Parameter2 = IGfxRdfVantorFunctionCallParameter2;
using FunctionCall = IGfxRdfBrenwickFunctionCall;
using FunctionCall2 = IGfxRdfBrenwickFunctionCall2;

// Children to hand in, each made by a root of its own.

Ptr<ICfUnknown> NewEvent()
{
    // The screen is a temporary that is let go when the statement ends, so the event lives on by
    // the returned reference alone. The same holds for the other children made in this way.
    return Get(NewScreen(), &Hoster::AddScreenItemEvent, 0U, 0U);
}

Ptr<ICfUnknown> NewDynamic()
{
    return Get(NewScreen(), &Hoster::AddScreenItemDynamic, 0U, 0U);
}

Ptr<ICfUnknown> NewFunctionList()
{
    return Get(NewScreen(), &Hoster::AddFunctionList, 9U);
}

// Returned by its own interface, not as ICfUnknown, because NewParameter goes on to call an
// operation on it.
Ptr<FunctionCall> NewFunctionCall()
{
    return Get(NewScreen(), &Hoster::AddFunctionCall, 9U);
}

Ptr<ICfUnknown> NewFont()
{
    Ptr<Font> font;
    // Called directly and not through Get, because the out pointer stands before the last argument
    // here.
    Require(NewScreen()->AddFontResource(9, font.Put(), 1031));
    return font;
}

Ptr<ICfUnknown> NewGraphic()
{
    Ptr<Graphic> graphic;
    Require(NewScreen()->AddGraphicResource(9, graphic.Put(), 0));
    return graphic;
}

// One helper serves both kinds of list, since AddTextList and AddGraphicList have the same
// signature: the parameter's type is taken from the first, and NewGraphicList passes the second.
Ptr<List> NewList(decltype(&Hoster::AddTextList) add)
{
    Ptr<List> list;
    std::uint32_t index = 0;
    // The temporary string lives until the end of the full expression, so the pointer from
    // GetString stays valid for the whole call. The index has to be received although nothing here
    // uses it.
    Require(std::invoke(add, *NewScreen(), CCfString(L"Other").GetString(), list.Put(), &index));
    return list;
}

Ptr<ICfUnknown> NewTextList()
{
    return NewList(&Hoster::AddTextList);
}

Ptr<ICfUnknown> NewGraphicList()
{
    return NewList(&Hoster::AddGraphicList);
}

Ptr<ICfUnknown> NewTextListEntry()
{
    return Get(NewList(&Hoster::AddTextList), &List::AddTextListEntry);
}

Ptr<ICfUnknown> NewGraphicListEntry()
{
    return Get(NewList(&Hoster::AddGraphicList), &List::AddGraphicListEntry);
}

Ptr<Interface> NewInterfaceProperty()
{
    Ptr<Interface> property;
    std::uint32_t index = 0;
    // The operation has two results, the property and its index, so it is called with both out
    // pointers and the index is dropped.
    Require(
        Get(Accessor(), &Velisto::CreateIGfxRDFFacePlateTypeInstance)->AddFacePlateProperty(property.Put(), &index));
    return property;
}

// Handed to operations through Fresh, which takes this function and not an object, so a part that
// an earlier call has been given is not used again.
Ptr<Simple> NewSimplePart()
{
    return Get(NewInterfaceProperty(), &Interface::GetSimpleInterfaceProperty, 1);
}

// Keeps the type Job, since NewTrigger and NewReferencedObject add their children to it.
Ptr<Job> NewJob()
{
    return Get(Get(Accessor(), &Velisto::CreateIGfxRDFVantorJobsFileInstance), &JobsFile::AddJob, 9U);
}

Ptr<ICfUnknown> NewTrigger()
{
    return Get(NewJob(), &Job::AddTrigger, 2, 9U);
}

Ptr<ICfUnknown> NewReferencedObject()
{
    return Get(NewJob(), &Job::AddReferencedObject);
}

Ptr<ICfUnknown> NewParameter()
{
    return Get(NewFunctionCall(), &FunctionCall2::AddParameter);
}

Ptr<ModuleFile> NewModuleFile()
{
    return Get(Accessor(), &Velisto::CreateIGfxRDFScriptModuleFileInstance);
}

Ptr<ICfUnknown> NewScriptModule()
{
    return Get(NewModuleFile(), &ModuleFile::AddScriptModule, 9U);
}

Ptr<Script> NewScript()
{
    // Held in a variable because two calls have to reach the same file: the module first, then the
    // script in it.
    const auto file = NewModuleFile();
    // Module 9 has to be there before the script: the first 9 in the AddScript call names the
    // module, the second is the script's own id.
    Get(file, &ModuleFile::AddScriptModule, 9U);
    return Get(file, &ModuleFile::AddScript, 9U, 9U);
}

CCfString String(const wchar_t* text)
{
    return CCfString(text);
}

/// A stream, for the origin in its header.
CCfBlob Header()
{
    // A whole written jobs file stands in for a header, so the origin is read from a stream that
    // the library itself wrote.
    return Write(SampleJobsFile()).ToBlob();
}

// Joins the groups in the order given. The entries of the lists below are themselves vectors, so
// that one entry can stand for several operations.
std::vector<Operation> Flatten(std::initializer_list<std::vector<Operation>> groups)
{
    std::vector<Operation> operations;
    for (const auto& group : groups)
        operations.insert(operations.end(), group.begin(), group.end());
    return operations;
}

/// Content for a root of the kind of `root`, with ids that the samples do not use.
CCfBlob Addition(const Ptr<Base>& root)
{
    const auto accessor = Accessor();
    // A faceplate type answers as a hoster too, so hosters are tried first and the type is told
    // apart inside. A root that is neither a hoster nor a jobs file is taken for a script module
    // file at the end.
    if (As<Hoster>(root)) {
        const Ptr<Hoster> other = As<Type>(root)
                                      ? Ptr<Hoster>(Get(accessor, &Velisto::CreateIGfxRDFFacePlateTypeInstance))
                                      : Ptr<Hoster>(NewScreen());
        // The inner call adds the item and gives its element id, by which the outer call fetches
        // the item itself, so that its id can be changed to 500.
        const auto item = Get(other, &Hoster::GetScreenItemByElementId, Get(other, &Hoster::AddScreenItem, 10016U), 0);
        Require(Hmi::Query<Item2>(item)->SetElementId(500));
        Require(SetProperty(other, 1, 4, CCfVariant(L"Added")));
        return Write(other).ToBlob();
    }
    if (As<JobsFile>(root)) {
        const auto other = Get(accessor, &Velisto::CreateIGfxRDFVantorJobsFileInstance);
        // Job 7 with trigger 19 gives the read a job, a trigger and the trigger's content to
        // allocate for, not just an empty job.
        FillTrigger(Get(Get(other, &JobsFile::AddJob, 7U), &Job::AddTrigger, 2, 19U));
        return Write(other).ToBlob();
    }
    const auto other = NewModuleFile();
    Get(other, &ModuleFile::AddScriptModule, 7U);
    // The code gives the read a text to allocate for as well as the module and the script.
    Require(Get(other, &ModuleFile::AddScript, 7U, 20U)->SetCode(String(L"function Added() {}").GetString()));
    return Write(other).ToBlob();
}

// A read keeps what it had read when it fails.
std::vector<Operation> ReadingAnAddition()
{
    // The addition is built while the call is prepared and travels in the capture. Sweep prepares
    // outside its watch, so the allocation that fails is one of ReadFromRDF and not one of making
    // the blob.
    Operation read = OperationOn<Base>("Base::ReadFromRDF(Addition)", [](const Ptr<Base>& root) -> Call {
        return [root, blob = Addition(root)] { return root->ReadFromRDF(blob.Get()); };
    });
    // Turns off the comparisons with the state before the call. The runs of one case share a root,
    // so each read starts on what the failed ones before it left there. Sweep still demands that
    // the root can be written after each failure.
    read.keepsWhatFailed = true;
    return {read};
}

// A script that is handed in is handed out again, with a reference for the caller.
std::vector<Operation> AddingAScriptHandedIn()
{
    // Written by hand because the pointer goes both ways: it carries the caller's script in and
    // the script in the file out.
    return {
        OperationOn<ModuleFile>("ModuleFile::AddScript(1, 10) handing in NewScript", [](const Ptr<ModuleFile>& file) {
            // A new script is made for each preparation, so one that an earlier call has taken in
            // is not handed in a second time.
            return [file, script = NewScript()] {
                // A copy of the pointer, since the call may write to it. The reference that
                // `script` holds stays its own and is released with the capture.
                Script* pointer = script.Get();
                const CfResult result = file->AddScript(1, 10, &pointer);
                // The reference handed out belongs to the caller only when the call succeeds.
                // Without this Release the leak check would report the script; with a Release
                // after a failure, the reference held by `script` would be given up twice.
                if (result == CF_SUCCESS)
                    pointer->Release();
                return result;
            };
        })};
}

/// The id of the item's first property, or 0.
std::uint32_t FirstPropertyId(const Ptr<Item>& item)
{
    // Lets the property lookup be tried with an id that the item really has, whichever item it is.
    // The list pairs it with a fixed id of 99, so that a lookup that need not find anything is run
    // too.
    const auto properties = All(item, &Item::GetFirstProperty, &Item::GetNextProperty);
    return properties.empty() ? 0 : Get(properties.front(), &Property::GetPropertyID);
}

// One list for all eight sweeps of roots. An operation is tried on the objects that answer its
// interface and passed over on the others, so an entry for jobs costs nothing in a screen's sweep.
// Several operations appear more than once with other arguments, because the path that a call
// takes decides which allocations it makes. To cover a new operation, add it here.
const std::vector<Operation>& ModelOperations()
{
    // Built on first use and then shared, so the arguments made in place, such as the strings and
    // the header, are the same objects in all sweeps. Arguments that a call would use up have to
    // be given as functions, through Fresh or HANDING.
    static const std::vector<Operation> operations = Flatten({
        // The roots
        CALL(Base, WriteToRDF),
        ReadingAnAddition(),
        CALL(Base, GetRdfOriginVersion, Header()),
        CALL(Base, GetRdfOriginInformation, Header()),
        CALL(Base, SetRdfOriginInformation, 3, 77),
        CALL(ModuleFile, AddScriptModule, 3),
        HANDING(ModuleFile, AddScriptModule, NewScriptModule, 4),
        CALL(ModuleFile, AddScript, 1, 9),
        CALL(ModuleFile, AddScript, 99, 9),
        AddingAScriptHandedIn(),
        CURSOR(ModuleFile, GetFirstScriptModule, GetNextScriptModule),
        CALL(ModuleFile, Reserved12),
        CALL(Hoster, AddScreenItem, 10013),
        CALL(Hoster, AddScreenItemPart, 20036, 1, 156),
        CALL(Hoster, AddScreenItemPart, 20036, 99, 156),
        CALL(Hoster, AddScreenItemWithoutId, 10014, 0),
        CALL(Hoster, AddScreenItemPartWithNames, 20037, String(L"Needle"), 1, 157, String(L"Pointer"), 200),
        CALL(Hoster, AddScreenItemPartWithNames, 20037, String(L"Needle"), 1, 157, String(L"Pointer"), 1),
        CALL(Hoster, SetScreenItemProperty, 1, 8, 0, CCfVariant(L"Tank"), 0),
        CALL(Hoster, SetScreenItemProperty, 1, 3, 0, CCfVariant(L"Tank"), 1),
        CALL(Hoster, SetScreenItemProperty, 3, 1, 0, CCfVariant(std::int32_t{5}), 1),
        CALL(Hoster, SetScreenItemProperty, 99, 1, 0, CCfVariant(L"Tank"), 0),
        CALL(Hoster, SetScreenItemPropertyWithName, 1, 2, 0, CCfVariant(L"Tank"), String(L"Offset"), 1),
        CALL(Hoster, SetScreenItemPropertyWithName, 2, 9, 0, CCfVariant(L"Tank"), String(L"Level"), 0),
        CALL(Hoster, SetScreenItemPropertyWithName, 99, 9, 0, CCfVariant(L"Tank"), String(L"Level"), 0),
        CURSOR(Hoster, GetFirstScreenItem, GetNextScreenItem),
        CURSOR(Hoster, GetFirstScreenItemPart, GetNextScreenItemPart),
        CALL(Hoster, GetScreenItemByElementId, 1, 0),
        CALL(Hoster, GetScreenItemByElementId, 3, 1),
        CALL(Hoster, GetScreenItemByElementId, 3, 0),
        CALL(Hoster, GetScreenItemByElementId, 99, 1),
        CALL(Hoster, GetScreenItemPartByElementId, 3),
        CALL(Hoster, GetScreenItemPartByElementId, 4),
        CALL(Hoster, GetScreenItemPartByElementId, 1),
        CALL(Hoster, GetScreenItemPartByElementId, 99),
        CURSOR(Hoster, GetFirstScreenEvent, GetNextScreenEvent),
        CURSOR(Hoster, GetFirstScreenDynamic, GetNextScreenDynamic),
        CURSOR(Hoster, GetFirstTextResourceLibrary, GetNextTextResourceLibrary),
        CURSOR(Hoster, GetFirstFontResourceLibrary, GetNextFontResourceLibrary),
        CURSOR(Hoster, GetFirstGraphicResourceLibrary, GetNextGraphicResourceLibrary),
        CURSOR(Hoster, GetFirstResourceList, GetNextResourceList),
        CALL(Hoster, GetFunctionListCallById, 4),
        CALL(Hoster, GetFunctionListCallById, 99),
        CURSOR(Hoster, GetFirstFunctionList, GetNextFunctionList),
        CALL(Hoster, AddScreenItemEvent, 1, 6),
        HANDING(Hoster, AddScreenItemEvent, NewEvent, 2, 7),
        CALL(Hoster, AddScreenItemDynamic, 1, 12),
        HANDING(Hoster, AddScreenItemDynamic, NewDynamic, 2, 13),
        CALL(Hoster, AddFunctionList, 5),
        HANDING(Hoster, AddFunctionList, NewFunctionList, 6),
        CALL(Hoster, AddFunctionCall, 6),
        HANDING(Hoster, AddFunctionCall, NewFunctionCall, 7),
        CALL(Hoster, AddTextResource, 5, String(L"Pump"), 1031),
        CALL(Hoster, AddTextResource, 5, String(L"Pump"), 1040),
        CALL(Hoster, AddFontResource, 5, 1031),
        CALL(Hoster, AddFontResource, 5, 1040),
        HANDING(Hoster, AddFontResource, NewFont, 6, 1031),
        CALL(Hoster, AddGraphicResource, 5, 0),
        CALL(Hoster, AddGraphicResource, 5, 1040),
        HANDING(Hoster, AddGraphicResource, NewGraphic, 6, 0),
        CALL(Hoster, AddTextList, String(L"Modes")),
        HANDING(Hoster, AddTextList, NewTextList, String(L"Modes")),
        CALL(Hoster, AddTextListEntry, 2),
        CALL(Hoster, AddTextListEntry, 99),
        HANDING(Hoster, AddTextListEntry, NewTextListEntry, 2),
        CALL(Hoster, AddGraphicList, String(L"Valves")),
        HANDING(Hoster, AddGraphicList, NewGraphicList, String(L"Valves")),
        CALL(Hoster, AddGraphicListEntry, 1),
        CALL(Hoster, AddGraphicListEntry, 99),
        HANDING(Hoster, AddGraphicListEntry, NewGraphicListEntry, 1),
        CALL(Hoster, Reserved41),
        CALL(Hoster, Reserved43),
        CALL(Hoster, Reserved53),
        CALL(Hoster, Reserved54),
        CALL(Hoster, Reserved55),
        CALL(Hoster, Reserved56),
        CALL(Hoster, Reserved57),
        CALL(Hoster, Reserved58),
        CALL(Hoster, Reserved59),
        CALL(Hoster, Reserved60),
        CALL(Hoster, Reserved61),
        CALL(Hoster, Reserved62),
        CALL(Hoster, Reserved63),
        CALL(Hoster, Reserved64),
        CALL(Type, AddFacePlateProperty),
        HANDING(Type, AddFacePlateProperty, NewInterfaceProperty),
        CALL(Type, SetComplexInterfaceProperty, 1, Named(L"Valve")),
        CALL(Type, SetComplexInterfaceProperty, 9, Named(L"Valve")),
        CALL(Type, SetSimpleInterfaceProperty, 1, Fresh(NewSimplePart)),
        CALL(Type, SetSimpleInterfaceProperty, 9, Fresh(NewSimplePart)),
        CALL(Type, AddInterfacePropertyLink, 0, 2, 41),
        CALL(Type, AddInterfacePropertyLink, 9, 2, 41),
        CURSOR(Type, GetFirstFacePlateProperty, GetNextFacePlateProperty),
        CALL(JobsFile, AddJob, 3),
        HANDING(JobsFile, AddJob, NewJob, 4),
        CALL(JobsFile, UpdateJob, 1),
        HANDING(JobsFile, UpdateJob, NewJob, 5),
        CALL(JobsFile, Reserved10),
        CURSOR(JobsFile, GetFirstJob, GetNextJob),

        // Items, parts and their records
        CALL(Property, GetPropertyID),
        CALL(Property, GetValue),
        CALL(Property, GetDatatype),
        CALL(Property, HasName),
        CALL(Property, GetName),
        CALL(Item, GetType),
        CALL(Item, GetTypeName),
        CALL(Item, GetElementId),
        CURSOR(Item, GetFirstProperty, GetNextProperty),
        CALL(Item, GetPropertyById, Fresh(FirstPropertyId)),
        CALL(Item, GetPropertyById, 99),
        CALL(Item, SetPropertyIndex, 0),
        CALL(Item, SetPropertyIndex, 99),
        CALL(Item2, SetType, 10015),
        CALL(Item2, SetTypeName, String(L"Valve")),
        CALL(Item2, SetElementId, 77),
        CALL(Part, GetParentItem),
        CALL(Part, GetParentProperty),
        CALL(Part, GetParentPropertyName),
        CALL(Part, GetScreenItemDescription),
        CALL(Part2, SetParentItem, 2),
        CALL(Part2, SetParentProperty, 9),
        CALL(Part2, SetParentPropertyName, String(L"Bar")),
        CALL(Event, GetScreenElementId),
        CALL(Event, GetPropertyId),
        CALL(Event, GetScreenEventId),
        CALL(Event, GetScreenEventType),
        CALL(Event, GetScreenEventName),
        CALL(Event, GetScreenEventHandler),
        CALL(Event, Reserved9),
        CALL(Event, Reserved10),
        CALL(Event2, SetScreenElementId, 2),
        CALL(Event2, SetPropertyId, 4),
        CALL(Event2, SetScreenEventId, 1004),
        CALL(Event2, SetScreenEventType, 1),
        CALL(Event2, SetScreenEventName, String(L"Held")),
        CALL(Event2, SetScreenEventHandler, Id(61)),
        CALL(Record, GetScreenElementId),
        CALL(Record, GetPropertyId),
        CALL(Record, GetDynamicType),
        CALL(Record, GetTagDynamic, 0),
        CALL(Record, GetTagDynamic, 1),
        CALL(Record, GetScriptDynamic, 0),
        CALL(Record, GetScriptDynamic, 1),
        CALL(Record, GetFlashingDynamic, 0),
        CALL(Record, GetFlashingDynamic, 1),
        CALL(Record, GetPropertyLinkDynamic, 0),
        CALL(Record, GetPropertyLinkDynamic, 1),
        CALL(Record, GetResourceListDynamic, 0),
        CALL(Record, GetResourceListDynamic, 1),
        CALL(Record, HasName),
        CALL(Record, GetName),
        CALL(Record, GetValueConverter),
        CALL(Record2, SetScreenElementId, 1),
        CALL(Record2, SetPropertyId, 9),
        CALL(Record2, SetValueConverter, Id(62)),
        CALL(TagDynamic, GetTagId),
        CALL(TagDynamic, IsDirect),
        CALL(TagDynamic, GetAffectsCurrentQuality),
        CALL(TagDynamic, GetDirection),
        CALL(TagDynamic2, SetTagId, Named(L"Pressure")),
        std::vector{CallOf("TagDynamic2::IsDirect(0)",
                           static_cast<CfResult (TagDynamic2::*)(std::uint8_t) noexcept>(&TagDynamic2::IsDirect), {},
                           0)},
        CALL(TagDynamic2, SetAffectsCurrentQuality, 1),
        CALL(TagDynamic2, SetDirection, 1),
        CALL(Flashing, GetValue),
        CALL(Flashing, GetAlternateValue),
        CALL(Flashing, GetFlashingCondition),
        CALL(Flashing, GetFlashingRate),
        CALL(Flashing2, SetValue, CCfVariant(L"Red")),
        CALL(Flashing2, SetAlternateValue, CCfVariant(L"Blue")),
        CALL(Flashing2, SetFlashingCondition, 2),
        CALL(Flashing2, SetFlashingRate, 0),
        CALL(ListDynamic, GetResourceList),
        CALL(ListDynamic, GetTag),
        CALL(ListDynamic2, SetResourceList, Id(65)),
        CALL(ListDynamic2, SetTag, Id(66)),
        CALL(LinkDynamic, GetSourceScreenElementId),
        CALL(LinkDynamic, GetSourcePropertyId),
        CALL(LinkDynamic, HasName),
        CALL(LinkDynamic, GetName),
        CALL(LinkDynamic2, SetSourceScreenElementId, 1),
        CALL(LinkDynamic2, SetSourcePropertyId, 2),
        CALL(LinkDynamic2, SetSourcePropertyName, String(L"Flow")),
        CALL(ScriptDynamic, GetScriptId),
        CURSOR(ScriptDynamic, GetFirstTrigger, NextTrigger),
        CALL(ScriptDynamic2, AddTrigger, 4),
        HANDING(ScriptDynamic2, AddTrigger, NewTrigger, 4),
        CALL(ScriptDynamic2, SetScriptId, Id(63)),

        // A faceplate type's interface
        CALL(Link, GetLinkedObject),
        CALL(Link, GetLinkedProperty),
        CALL(Simple, SetTagTypeElement, Named(L"Torque")),
        CALL(Simple, SetGroupID, 6),
        CALL(Simple, SetDefaultValue, CCfVariant(L"Slow")),
        CALL(Simple, GetTagTypeElement),
        CALL(Simple, GetGroupID),
        CALL(Simple, GetDataType),
        CALL(Simple, GetDefaultValue),
        CALL(Simple, AddInterfacePropertyLink, 1, 40),
        CURSOR(Simple, GetFirstInterfacePropertyLink, GetNextInterfacePropertyLink),
        CALL(Complex, GetTagTypeOrigin),
        CALL(Interface, SetPropertyID, 10002),
        CALL(Interface, SetParentInterfaceProperty, 10000),
        CALL(Interface, SetSimpleInterfaceProperty, Fresh(NewSimplePart)),
        CALL(Interface, SetComplexInterfaceProperty, Named(L"Valve")),
        CALL(Interface, SetInterfacePropertyName, String(L"Pump")),
        CALL(Interface, GetPropertyID),
        CALL(Interface, GetParentInterfaceProperty),
        CALL(Interface, GetInterfacePropertyName),
        CALL(Interface, GetFacePlatePropertyType),
        CALL(Interface, AddInterfacePropertyLink, 1, 40),
        CALL(Interface, GetSimpleInterfaceProperty, 0),
        CALL(Interface, GetSimpleInterfaceProperty, 1),
        CALL(Interface, GetComplexInterfaceProperty, 0),
        CALL(Interface, GetComplexInterfaceProperty, 1),

        // Jobs and scripts
        CALL(Referenced, GetReferencedObject),
        CALL(Referenced, GetObjectType),
        CALL(Referenced, GetIOType),
        CALL(Referenced, GetScriptAlias),
        CALL(Referenced, SetReferencedObject, Named(L"Flow")),
        CALL(Referenced, SetObjectType, 2),
        CALL(Referenced, SetIOType, 2),
        CALL(Referenced, SetScriptAlias, String(L"flow")),
        CALL(Referenced2, SetConstantValue, CCfVariant(L"90")),
        CALL(Referenced2, GetConstantValue),
        CALL(Trigger, GetTriggerId),
        CALL(Trigger, GetTriggerType),
        CALL(Trigger, GetName),
        CALL(Trigger, GetCycleId),
        CALL(Trigger, GetTag),
        CALL(Trigger, GetEventId),
        CALL(Trigger, GetEventSource),
        CALL(Trigger, GetTimeStamp),
        CALL(Trigger, GetLanguage),
        CALL(Trigger, GetAlarmFilter),
        CURSOR(Trigger, GetFirstSystemID, GetNextSystemID),
        CALL(Trigger, GetRecurrenceId),
        CALL(Trigger2, SetTriggerId, 30),
        CALL(Trigger2, SetName, String(L"then")),
        CALL(Trigger2, SetCycleId, Id(25)),
        CALL(Trigger2, SetTag, Named(L"Flow")),
        CALL(Trigger2, SetEventId, 22),
        CALL(Trigger2, SetEventSource, Id(26)),
        CALL(Trigger2, SetTimeStamp, 5),
        CALL(Trigger2, SetLanguage, 1033),
        CALL(Trigger2, SetAlarmFilter, String(L"State = 2")),
        CALL(Trigger2, AddSystemID, 8),
        CALL(Trigger2, SetRecurrenceId, Id(27)),
        CALL(Job, GetObjectID),
        CALL(Job, GetActionType),
        CALL(Job, GetActionRef),
        CALL(Job, GetEnableControlTag),
        CALL(Job, GetEnableControlTagBitNumber),
        CALL(Job, GetDisabledAtStartup),
        CURSOR(Job, GetFirstReferencedObject, GetNextReferencedObject),
        CURSOR(Job, GetFirstTrigger, GetNextTrigger),
        CALL(Job, GetTriggerByID, 11),
        CALL(Job, GetTriggerByID, 99),
        CALL(Job, SetActionType, 1),
        CALL(Job, SetActionRef, Id(31)),
        CALL(Job, SetEnableControlTag, Named(L"On")),
        CALL(Job, SetEnableControlTagBitNumber, 3),
        CALL(Job, SetDisabledAtStartup, 0),
        CALL(Job, AddReferencedObject),
        HANDING(Job, AddReferencedObject, NewReferencedObject),
        CALL(Job, AddTrigger, 2, 17),
        HANDING(Job, AddTrigger, NewTrigger, 1, 18),
        CALL(Job2, SetSchedulerID, 5),
        CALL(Job2, GetSchedulerID),
        CALL(Script, SetScriptId, 12),
        CALL(Script, SetFunctionName, String(L"Run")),
        CALL(Script, SetScriptType, 1),
        CALL(Script, SetCode, String(L"function Run() {}")),
        CALL(Script, GetScriptId),
        CALL(Script, GetFunctionName),
        CALL(Script, GetScriptType),
        CALL(Script, GetCode),
        CALL(Script2, AddReferencedObject),
        HANDING(Script2, AddReferencedObject, NewReferencedObject),
        CURSOR(Script2, GetFirstReferencedObject, GetNextReferencedObject),
        CALL(Module, SetScriptType, 2),
        CALL(Module, SetModuleId, 5),
        CALL(Module, SetName, String(L"Valves")),
        CALL(Module, SetGlobalSection, String(L"let opened;")),
        CALL(Module, GetScriptType),
        CALL(Module, GetModuleId),
        CALL(Module, GetName),
        CALL(Module, GetGlobalSection),
        CURSOR(Module, GetFirstScript, GetNextScript),
        CURSOR(Module2, GetFirstReferencedScriptLibrary, GetNextReferencedScriptLibrary),
        CALL(Module2, AddReferencedScriptLibrary, Named(L"Strings")),
        CALL(FunctionList, GetId),
        CALL(FunctionList, GetName),
        CURSOR(FunctionList, GetFirstFunctionCall, GetNextFunctionCall),
        CALL(FunctionList2, SetName, String(L"OnPress")),
        CALL(FunctionList2, AddFunctionCall, 2),
        CALL(Parameter, GetParameterType),
        CALL(Parameter, GetValue),
        CALL(Parameter2, SetParameterType, 2),
        CALL(Parameter2, SetValue, CCfVariant(L"5")),
        CALL(FunctionCall, GetId),
        CALL(FunctionCall, GetFunctionToCall),
        CALL(FunctionCall, GetReturnValueTag),
        CURSOR(FunctionCall, GetFirstParameter, NetxParameter),
        CALL(FunctionCall2, AddParameter),
        HANDING(FunctionCall2, AddParameter, NewParameter),
        CALL(FunctionCall2, SetFunctionToCall, Id(41)),
        CALL(FunctionCall2, SetReturnValueTag, Named(L"Result")),

        // Resources
        CALL(Library, GetType),
        CALL(Library, GetLocale),
        CALL(Library, GetResourceIdArray, 0),
        CALL(Library, GetResourceIdArray, 3),
        CALL(Library, GetResourceArray),
        CALL(Library, GetAttributeArray),
        CALL(Font, SetDescription, String(L"Serif,10,0,0,0,400")),
        CALL(Font, SetFontName, String(L"Serif")),
        CALL(Font, SetFontSize, 10),
        CALL(Font, SetItalic, 1),
        CALL(Font, SetUnderline, 1),
        CALL(Font, SetStrikeOut, 1),
        CALL(Font, SetFontWeight, 400),
        CALL(Font, GetDescription),
        CALL(Font, GetFontName),
        CALL(Font, GetFontSize),
        CALL(Font, GetItalic),
        CALL(Font, GetUnderline),
        CALL(Font, GetStrikeOut),
        CALL(Font, GetFontWeight),
        CALL(Graphic, SetResource, Bytes{4, 5, 6}.ToBlob()),
        CALL(Graphic, SetResourceFormat, 2),
        CALL(Graphic, SetDataType, 8),
        CALL(Graphic, SetResourceFile, String(L"pump.png")),
        CALL(Graphic, SetValue, 4),
        CALL(Graphic, GetResource),
        CALL(Graphic, GetResourceFormat),
        CALL(Graphic, GetDataType),
        CALL(Graphic, GetResourceFile),
        CALL(Graphic, GetValue),
        CALL(Entry, GetSubElementID),
        CALL(Entry, GetFlags),
        CALL(Entry, GetRefElementID),
        CALL(Entry, GetRefElementIDAsVantorID),
        CALL(Entry, GetValue),
        CALL(Entry, GetValueRange1),
        CALL(Entry, GetValueRange2),
        CALL(Entry, SetSubElementID, 3),
        CALL(Entry, SetFlags, 1),
        CALL(Entry, SetRefElementID, 6),
        CALL(Entry, SetValue, 2),
        CALL(Entry, SetValueRange1, 3),
        CALL(Entry, SetValueRange2, 4),
        CALL(GraphicEntry, GetFlashingEnabled),
        CALL(GraphicEntry, GetFlashingRate),
        CALL(GraphicEntry, GetFlashingGraphicRefElementID),
        CALL(GraphicEntry, GetUseFlashingTransparentColor),
        CALL(GraphicEntry, GetFlashingTransparentColor),
        CALL(GraphicEntry, GetUseTransparentColor),
        CALL(GraphicEntry, GetTransparentColor),
        CALL(GraphicEntry, EnableFlashing, false),
        CALL(GraphicEntry, SetFlashingRate, 1),
        CALL(GraphicEntry, SetFlashingGraphicRefElementID, 8),
        CALL(GraphicEntry, UseFlashingTransparentColor, false),
        CALL(GraphicEntry, SetFlashingTransparentColor, 9),
        CALL(GraphicEntry, UseTransparentColor, false),
        CALL(GraphicEntry, SetTransparentColor, 10),
        CALL(List, GetResourceID, 0),
        CALL(List, GetResourceID, 2),
        CALL(List, GetType),
        CALL(List, GetResourceListID),
        CALL(List, GetResourceListName),
        CALL(List, GetRefObjectID),
        CALL(List, GetUserID),
        CALL(List, GetRangeType),
        CURSOR(List, GetFirstResourceListEntry, GetNextResourceListEntry),
        CALL(List, GetResourceListEntryByIndex, 0),
        CALL(List, GetResourceListEntryByIndex, 99),
        CALL(List, GetEntryCount),
        CALL(List, SetRefObjectID, 3),
        CALL(List, SetUserID, 4),
        CALL(List, SetRangeType, 1),
        CALL(List, AddTextListEntry),
        HANDING(List, AddTextListEntry, NewTextListEntry),
        CALL(List, AddGraphicListEntry),
        HANDING(List, AddGraphicListEntry, NewGraphicListEntry),
    });
    return operations;
}

/// Writes `root` into `bytes`.
CfResult WriteInto(const Ptr<Base>& root, Bytes& bytes)
{
    CCfBlob blob;
    const CfResult result = root->WriteToRDF(blob.Put());
    // Assigned after a failed write as well, from whatever the blob holds then, so a caller has to
    // look at the result before it trusts the bytes.
    bytes = Bytes(blob);
    return result;
}

/// What the getters of `root` and of all that it holds hand out, which may be more than it writes: a part
/// that a write leaves out, say.
std::string Content(const Ptr<ICfUnknown>& root)
{
    // The first interface that answers decides how the root is described. The text is used just
    // for comparing one state with another, so it has to be the same for the same content and
    // needs no other form.
    if (const auto screen = As<IGfxRDFScreen>(root))
        return DescribeScreen(screen);
    if (const auto type = As<Type>(root))
        return DescribeFacePlateType(type);
    if (const auto jobs = As<JobsFile>(root))
        return DescribeJobs(jobs);
    const auto modules = As<ModuleFile>(root);
    // Empty for the accessor, which is none of these kinds. Two empty texts are equal, so the
    // comparisons of content then pass without effect.
    return modules ? DescribeScriptModules(modules) : std::string();
}

/// One case, in the child process: the runs of the operation on the object at `node` below `root`,
/// with allocation 1 failing, then 2, and so on. Empty when each run that meets its failing allocation
/// answers CF_R_NO_MEMORY and leaves the root to be written as before; and when, after the last run,
/// the root can be walked and nothing has leaked.
std::string Sweep(const Ptr<ICfUnknown>& root, const Node& node, const Operation& operation)
{
    // The stage is told before the step is taken, so that if the child process ends in the middle,
    // its failure can still name the place.
    ReportStage("on the way to the object");
    // The node was found on another root, so its own object is of no use here. The steps lead to
    // the matching object below this root.
    const Ptr<ICfUnknown> object = Reach(root, node.steps);
    // Null for the accessor, which cannot be written. The checks of the root after a call are then
    // left out, and the answers, the walk and the leaks are still checked.
    const Ptr<Base> file = As<Base>(root);
    // The state before the first run. It is not renewed between runs, so the result of each failed
    // call is compared with the root as it was when the case began.
    Bytes before;
    if (file)
        Require(WriteInto(file, before));
    const std::string content = Content(root);

    // Counts from 1 and ends as the number of runs. A call with three allocations fails in runs 1,
    // 2 and 3; run 4 never reaches a fourth allocation and ends the loop, with `failing` at 4.
    std::size_t failing = 1;
    for (;; ++failing) {
        const std::string stage = "with allocation " + std::to_string(failing) + " failing";
        // The number goes along with the text as the progress of the case, from which SweepAll
        // counts its runs.
        ReportStage(stage, failing);
        // Prepared anew for each run and before the watch starts: the arguments' own allocations
        // neither fail nor count, and a run does not get arguments that an earlier one has
        // changed.
        Call call = operation.prepare(object);
        // The lambda bounds the life of the watch. The count is read while the watch still stands,
        // and it has ended before the strings and blobs below are allocated, which must not fail.
        const auto [result, ranOut] = [&] {
            const AllocationWatch watch(failing);
            const CfResult answer = call();
            // Reaching the number means that the allocation was asked for and refused. With
            // `failing` at 2, a call that makes one allocation counts 1, so it did not run out.
            return std::pair(answer, watch.Count() >= failing);
        }();
        // Lets the captured arguments go, outside the watch, before the root is looked at. What
        // the root then writes and hands out cannot depend on references that the call was still
        // holding.
        call = nullptr;
        // With no allocation refused there is no ground for this answer: the call would be giving
        // it for some other failure, or for a wrong count of its own.
        if (!ranOut && result == CF_R_NO_MEMORY)
            return "answers CF_R_NO_MEMORY with allocation " + std::to_string(failing) + " never reached";
        // The answer of the last run is not judged beyond that. An operation with an id that is
        // not there may refuse the call, and the case still goes on to the walk.
        if (!ranOut)
            break;
        // Catches a call that goes on after a refused allocation and reports success, as well as
        // one that turns the lack of memory into another error.
        if (result != CF_R_NO_MEMORY)
            return "answers " + Hex(result) + " " + stage;
        // Goes on to the next allocation, not out of the loop: the accessor's calls get their full
        // number of runs too.
        if (!file)
            continue;
        // A stage of its own, since damage done by the call may show only when the root is
        // written, and the failure would otherwise be laid to the call.
        ReportStage("in the write after the call " + stage);
        Bytes after;
        // Demanded even of an operation that keeps what failed: a root that holds part of an
        // addition has to be one that can be written.
        if (const CfResult written = WriteInto(file, after); written != CF_SUCCESS)
            return "leaves a root whose write answers " + Hex(written) + " " + stage;
        // The last run does not come this far, because it leaves the loop above, so a change made
        // by a call that succeeded is not taken for a fault.
        if (after != before && !operation.keepsWhatFailed)
            return "leaves a change in what the root writes " + stage;
        // Finds what the bytes cannot show, such as a change to the records of a faceplate type,
        // which the root holds but does not write.
        if (!operation.keepsWhatFailed && Content(root) != content)
            return "leaves a change in what the root's getters hand out " + stage;
    }
    ReportStage("in the walk after the last call");
    // Goes through everything once after the calls, so that an object left half linked by a failed
    // call, or by the one that succeeded, is met here.
    Walk(root, node.path);
    // A call that allocates nothing has no failure to leak from, and is spared the check: it scans all
    // of the program's globals.
    ReportStage("in the leak check");
    if (failing > 1 && LeaksFound())
        return "leaks, as the sanitizer reports above";
    // An empty text is the sign of success; SweepAll reports whatever else comes back.
    return {};
}

/// One case, in the child process: the operation on the object at `node` below `root`, with null for
/// each of its pointers in turn. Empty when each call answers, after which the root can be written,
/// and, when the call failed, unless it may leave a change, writes and hands out what it did before,
/// and walked; and when nothing has leaked.
std::string SweepNull(const Ptr<ICfUnknown>& root, const Node& node, const Operation& operation)
{
    ReportStage("on the way to the object");
    // The objects are reached as in Sweep. The case has a process of its own, so it begins from
    // the root as made and not from what the failing-memory case left.
    const Ptr<ICfUnknown> object = Reach(root, node.steps);
    const Ptr<Base> file = As<Base>(root);
    Bytes before;
    if (file)
        Require(WriteInto(file, before));
    // Not const, unlike in Sweep, because the state that calls are compared with moves on after
    // each call.
    std::string content = Content(root);
    // Summed over all the calls, since the leak check is made once, after the last of them.
    std::size_t allocations = 0;
    // SweepAll calls this only for operations with at least one pointer, so the loop runs at least
    // once. Unlike in Sweep, the number of runs is known beforehand: three pointers make three
    // calls.
    for (std::size_t nullAt = 0; nullAt < operation.pointers; ++nullAt) {
        // Pointers are counted from 1 in the report and from 0 in the code: `nullAt` 0 reads as
        // "with pointer 1 null".
        const std::string stage = "with pointer " + std::to_string(nullAt + 1) + " null";
        ReportStage(stage, nullAt + 1);
        // Inside the lambda the watch is declared after the call, so it ends first and the release
        // of the arguments falls outside it. Here the watch serves for its count.
        const CfResult result = [&] {
            const Call call = operation.prepareWithNull(object, nullAt);
            const AllocationWatch watch;
            const CfResult answer = call();
            allocations += watch.Count();
            return answer;
        }();
        // Stays empty for the accessor, as `before` does, so the comparison of bytes passes there.
        Bytes after;
        const CfResult written = file ? WriteInto(file, after) : CF_SUCCESS;
        // A null pointer may be a valid argument, in which case the call succeeds and is free to
        // change the root. Only a refusal binds it to leave the root alone, and even then not if
        // the operation keeps what failed.
        const bool mayChange = !CfFailed(result) || operation.keepsWhatFailed;
        // A root that could be written before a refused call has to be one that can be written
        // after it.
        if (written != CF_SUCCESS && !mayChange)
            return "leaves a root whose write answers " + Hex(written) + " " + stage;
        if (after != before && !mayChange)
            return "fails and leaves a change in what the root writes " + stage;
        // Taken after each call, also when a change is allowed, because it becomes the state for
        // the next comparison.
        std::string now = Content(root);
        if (now != content && !mayChange)
            return "fails and leaves a change in what the root's getters hand out " + stage;
        // The next call is measured against what this one left. If the call with pointer 1 null
        // succeeds and adds an item, a refusal with pointer 2 null has to leave that item in
        // place.
        before = std::move(after);
        content = std::move(now);
    }
    ReportStage("in the walk after the last call");
    // Checks the root as a whole after the calls, including those that were accepted with a null
    // pointer and whose changes were not compared.
    Walk(root, node.path);
    ReportStage("in the leak check");
    // Skipped when no call allocated anything, as then there is nothing that could have leaked and
    // the scan is slow.
    if (allocations > 0 && LeaksFound())
        return "leaks, as the sanitizer reports above";
    return {};
}

/// Sweeps each operation that an object of the root's answers. `make` gives the root; each case starts
/// from the one made first, which nothing here walks, and the cases are found on a second.
void SweepAll(const std::string& name, const std::function<Ptr<ICfUnknown>()>& make,
              const std::vector<Operation>& operations)
{
    // Stays as it was made in this process: the calls run in the children, whose changes do not
    // come back, so the order of the cases does not matter.
    const Ptr<ICfUnknown> root = make();
    std::size_t cases = 0;
    std::size_t allocating = 0;
    std::size_t runs = 0;
    std::size_t nulls = 0;
    // The nodes come from a root made for this walk alone. Their objects serve to tell which
    // operations apply, while the steps and the path lead a child to the same place below `root`.
    for (const Node& node : Walk(make(), name)) {
        for (const Operation& operation : operations) {
            // Most pairs of object and operation end here, before a child process is started for
            // them.
            if (!operation.answers(node.object))
                continue;
            // An operation without pointers has no null case. The others get two processes, one
            // per kind of sweep, so a crash on a null pointer does not hide the result of the
            // memory case.
            if (operation.pointers > 0) {
                const ChildOutcome nulled = InChildProcess([&] { return SweepNull(root, node, operation); });
                // Added as a failure without stopping, so one run of the test lists all the cases
                // that fail.
                if (!nulled.failure.empty())
                    ADD_FAILURE() << node.path << ": " << operation.name << " " << nulled.failure;
                // Counts the calls that belong to the case, also when the child ended before it
                // had made them all.
                nulls += operation.pointers;
            }
            const ChildOutcome outcome = InChildProcess([&] { return Sweep(root, node, operation); });
            if (!outcome.failure.empty())
                ADD_FAILURE() << node.path << ": " << operation.name << " " << outcome.failure;
            ++cases;
            // The progress is the number of the last run. A call without allocations ends in run 1
            // and is not counted; one with two ends in run 3, so it counts as allocating and adds
            // three runs.
            allocating += outcome.progress > 1 ? 1 : 0;
            runs += outcome.progress;
        }
    }
    // The totals are for the reader of the log and decide nothing. A sudden drop in them shows
    // that objects or operations are no longer being met.
    std::printf("%zu cases, %zu of which allocate, in %zu runs, and %zu calls with a null pointer, of %zu operations\n",
                cases, allocating, runs, nulls, operations.size());
}

// Gives SweepAll a maker of roots that come from a read instead of from calls. The sample is
// needed just while this function runs.
template <class Root>
std::function<Ptr<ICfUnknown>()> Reading(CfResult (IGfxVelisto::*create)(Root**) noexcept,
                                         const Ptr<ICfUnknown>& sample)
{
    // The sample is written once, when the maker is built, and the bytes are kept by value. Each
    // call then reads them into a new root, so the two roots that SweepAll asks for have equal
    // content and share nothing.
    return [create, bytes = Write(As<Base>(sample))] { return Read(create, bytes); };
}

/// The sample faceplate type with everything else that it keeps in memory, although it writes only its
/// items and its interface.
Ptr<Type> FacePlateTypeWithAll()
{
    const auto type = SampleFacePlateType();
    // What is added from here on does not show in the bytes that the type writes. In the sweep, a
    // change to it is noticed by comparing what the getters hand out.
    AddSampleRecords(type);
    AddSampleScriptModules(type);
    // The list is filled as well as added, so that the walk also finds the objects inside it and
    // the operations on them are run.
    FillFunctionList(Get(type, &Hoster::AddFunctionList, 1U));
    AddSampleResources(type);
    return type;
}

/// What the accessor's conversions need of a host.
struct Host {
    // Turns a writer that fills Bytes into an expression that gives a blob, so that the blobs
    // below can be initialized as const members. A failed write stops at Require and does not
    // leave an empty blob for the sweep to read.
    static CCfBlob Written(const std::function<CfResult(Bytes&)>& write)
    {
        Bytes bytes;
        Require(write(bytes));
        return bytes.ToBlob();
    }

    // Members are made in the order in which they are declared and destroyed in reverse, so in
    // this place it is there before the host's objects and goes after them.
    const host::Classes classes;
    const Ptr<host::ConfigReader> config = Hmi::Make<host::ConfigReader>();
    const Ptr<host::TypeRepository> types = SampleTypes();
    const Ptr<host::Style> style = SampleStyle();
    const Ptr<host::Screen> screen = SampleScreen();
    const Ptr<host::Type> type = SampleFaceplateType();
    // The three blobs use the style, the screen and the type through `this`, so they have to be
    // declared after those members. Moved above them, they would read pointers that are not yet
    // made.
    const CCfBlob styleBlob = Written([this](Bytes& bytes) { return WriteStyle(*style, bytes); });
    const CCfBlob screenBlob = Written([this](Bytes& bytes) { return WriteScreen(*screen, bytes); });
    // Takes the screen along with the type, as the writer of a faceplate type needs both.
    const CCfBlob typeBlob = Written([this](Bytes& bytes) { return WriteFaceplateType(*type, *screen, bytes); });
};

// Exports that tell a failure by what they return.

CfResult EmptyMeansNoMemory(const auto& text)
{
    return text.IsEmpty() ? CF_R_NO_MEMORY : CF_SUCCESS;
}

// The same for exports that return an object: null counts as the answer that memory ran out, so
// Sweep can judge them like the other calls.
CfResult NullMeansNoMemory(const auto& object)
{
    return object ? CF_SUCCESS : CF_R_NO_MEMORY;
}

// For an export that has no way to tell of a failure. Since this answers success whatever happens,
// Sweep would report the export as soon as it made an allocation that could fail, so it also holds
// the export to making none.
CfResult NothingToFail(const auto&)
{
    return CF_SUCCESS;
}

/// An item property and a tag property.
Ptr<host::Type> HostInterface()
{
    // The ids 1 and 2 are the keys under which the exports below look the two properties up, so
    // they have to change together.
    auto type = Hmi::Make<host::Type>();
    // The range gives the conversion a second text to copy besides the name, and with it one more
    // place where memory can run out.
    type->AddProperty(1, L"Level").range = L"0..100";
    type->AddTagProperty(2, L"Motor");
    return type;
}

// The other direction of the conversion, with the same name and range as property 1 of
// HostInterface. It is returned as the base type, so the export has to find out the kind itself.
Ptr<CRdfTarv20FaceplatePropertyBase> ItemProperty()
{
    const auto property = Hmi::Make<CRdfTarv20FaceplateProperty>();
    property->Name = CRdfFwString("Level");
    property->PropertyRange = CRdfFwString("0..100");
    return property;
}

// The counterpart of property 2 of HostInterface. It sets no range, as the property there sets
// none either.
Ptr<CRdfTarv20FaceplatePropertyBase> TagProperty()
{
    const auto property = Hmi::Make<CRdfTarv20FaceplateTagProperty>();
    property->Name = CRdfFwString("Motor");
    return property;
}

/// A call of an export, which answers on the accessor. `prepare` makes the call, with its arguments.
std::vector<Operation> Exported(std::string name, std::function<Call()> prepare)
{
    // The object is ignored: naming the accessor's interface merely makes the export answer on the
    // accessor, so it is swept there and on none of the model's objects. `prepare` runs again for
    // each run, which gives the call new arguments each time.
    return {OperationOn<Velisto>(std::move(name), [prepare](const Ptr<Velisto>&) { return prepare(); })};
}

/// The lambda captures in `...` are made for each call.
#define EXPORT(expression, ...) \
    Exported(#expression, [] { return Call([__VA_ARGS__]() mutable { return expression; }); })

/// The accessor's operations, and the exports, which answer on the accessor alone.
std::vector<Operation> AccessorAndExports(const Host& host)
{
    using namespace conversions::faceplateProperty;
    // These three are functions and not objects because a read fills its target. Through Fresh a
    // run gets an empty one, without what a failed read before it may have left.
    const auto newStyle = [] { return Hmi::Make<host::Style>(); };
    // Takes its own reference to the repository by value, so the function does not depend on
    // `host` when it is called later.
    const auto newScreen = [types = host.types] { return Hmi::Make<host::Screen>(types); };
    const auto newType = [] { return Hmi::Make<host::Type>(); };
    // The model's list is not used here, as its interfaces belong to the roots. For an export, the
    // text of the expression is its name in a failure, without the captures, so two entries with
    // the same expression and other arguments read alike there. Results such as `id` or `variant`
    // are captures too, made empty for each run and let go with the call.
    return Flatten({
        CALL(Velisto, CreateIGfxRDFScreenInstance),
        CALL(Velisto, CreateIGfxRDFFacePlateTypeInstance),
        CALL(Velisto, CreateIGfxRDFScriptModuleFileInstance),
        CALL(Velisto, CreateIGfxRDFVantorJobsFileInstance),
        CALL(Velisto, SetBasePath, String(L"/opt/plant")),
        CALL(Velisto, GetBasePath),
        CALL(Velisto, WriteStyle, host.style, 3, 77),
        CALL(Velisto, ReadStyle, Fresh(newStyle), host.styleBlob),
        CALL(Velisto, WriteScreen, host.screen, 3, 77),
        CALL(Velisto, ReadScreen, host.config, host.types, Fresh(newScreen), host.screenBlob),
        CALL(Velisto, WriteFaceplateType, host.type, host.screen),
        CALL(Velisto, ReadFaceplateType, host.config, host.types, Fresh(newType), Fresh(newScreen), host.typeBlob),

        EXPORT(CfInitModule()),
        EXPORT(CfExitModule()),
        EXPORT(CfCreateInstanceModule(&CLSID_GfxVelisto, nullptr, &Velisto::IID, nullptr,
                                      reinterpret_cast<void**>(accessor.Put())),
               accessor = Ptr<Velisto>()),
        EXPORT(CVantorToRdf::GetVantorID(ref, id), ref = Id(5), id = CRdfFwVantorID()),
        EXPORT(CVantorToRdf::GetSRef(sref, reference), sref = Named(L"Motor"), reference = CRdfFwSRef()),
        EXPORT(CVantorToRdf::GetSRef(sref, reference), sref = CCfSREF(*Id(5).Get()), reference = CRdfFwSRef()),
        EXPORT(CVantorToRdf::GetVariant(variant, value), variant = CCfVariant(L"Motor"), value = CRdfFwVariant()),
        EXPORT(CVantorToRdf::GetVariant(variant, value), variant = CCfVariant(Named(L"Motor")),
               value = CRdfFwVariant()),
        EXPORT(EmptyMeansNoMemory(CVantorToRdf::GetRdfString(text)), text = CCfSmartString(L"Motor")),
        EXPORT(EmptyMeansNoMemory(CVantorToRdf::GetRdfString(text)), text = CCfString(L"Motor")),
        EXPORT(EmptyMeansNoMemory(CVantorToRdf::GetRdfLangString(text).Text), text = CCfSmartString(L"Motor")),
        EXPORT(NothingToFail(CRdfToVantor::GetVariantType(value)), value = CRdfFwVariant(RdfNamed("Motor"))),
        EXPORT(CRdfToVantor::GetVariant(value, variant), value = CRdfFwVariant(RdfNamed("Motor")),
               variant = CCfVariant()),
        EXPORT(CRdfToVantor::GetVariant(value, variant), value = CRdfFwVariant(CRdfFwString("Motor")),
               variant = CCfVariant()),
        EXPORT(CRdfToVantor::GetSRef(reference, sref), reference = RdfNamed("Motor"), sref = CCfSREF()),
        EXPORT(CRdfToVantor::GetSRef(reference, sref.Put()), reference = RdfNamed("Motor"), sref = CCfSREF()),
        EXPORT(CRdfToVantor::GetSRef(reference, sref.Put()), reference = (CRdfFwSRef{CRdfFwSRefType::Id, RdfId(5)}),
               sref = CCfSREF()),
        EXPORT(CRdfToVantor::GetVantorID(id, ref), id = RdfId(5), ref = CCfREF()),
        EXPORT(CRdfToVantor::GetVantorID(id, ref), id = (CRdfFwDpIdentifier{1, 2, 3, 4, 5}), ref = CCfREF()),
        EXPORT(CRdfToVantor::GetVantorID(id, ref.Put()), id = RdfId(5), ref = CCfREF()),
        EXPORT(EmptyMeansNoMemory(CRdfToVantor::GetCfString(text)), text = CRdfFwString("Motor")),
        EXPORT(EmptyMeansNoMemory(CRdfToVantor::GetCCfString(text)), text = CRdfFwString("Motor")),

        EXPORT(NullMeansNoMemory(GetTarv20FaceplatePropertyFromHmiPropertyInfo(*hostType->properties.at(1))),
               hostType = HostInterface()),
        EXPORT(NullMeansNoMemory(GetTarv20FaceplatePropertyFromHmiPropertyInfo(*hostType->properties.at(2))),
               hostType = HostInterface()),
        EXPORT(GetHmiPropertyFromTarv20FaceplateProperty(property, *hostType, id, *info.Put()),
               property = ItemProperty(), hostType = Hmi::Make<host::Type>(), id = 50U, info = Ptr<IHmiPropertyInfo>()),
        EXPORT(GetHmiPropertyFromTarv20FaceplateProperty(property, *hostType, id, *info.Put()),
               property = TagProperty(), hostType = Hmi::Make<host::Type>(), id = 50U, info = Ptr<IHmiPropertyInfo>()),
    });
}

TEST(OperationSweep, OfTheAccessorAndTheExports)
{
    // Has to live through the whole sweep: the operations refer to its objects and blobs, and the
    // host's classes have to stay in place while the calls use them.
    const Host host;
    SweepAll(
        "accessor", [] { return Accessor(); }, AccessorAndExports(host));
}

TEST(OperationSweep, OfAScreenBuiltThroughTheInterfaces)
{
    // The objects of this root were made one by one through the operations that a host calls,
    // which may leave them in another state than a read does.
    SweepAll(
        "screen", [] { return SampleScreenRoot(); }, ModelOperations());
}

TEST(OperationSweep, OfAScreenJustRead)
{
    // The same content as in the test before, but made by the read. Both are swept because an
    // operation may allocate at other places on an object that was read.
    SweepAll("screen read", Reading(&Velisto::CreateIGfxRDFScreenInstance, SampleScreenRoot()), ModelOperations());
}

TEST(OperationSweep, OfAFacePlateTypeBuiltThroughTheInterfaces)
{
    // Uses the type with all its records, not the plain sample, so that the hoster's operations
    // also meet events, dynamics, function lists and resources on a faceplate type.
    SweepAll(
        "faceplate type", [] { return FacePlateTypeWithAll(); }, ModelOperations());
}

// A faceplate type writes only its items and its interface, but reads a screen's blob as well.
TEST(OperationSweep, OfAFacePlateTypeJustRead)
{
    // A type with nothing but its interface, so the stream written from it adds the properties and
    // brings no items that would meet those of the screen.
    const auto interfaceOnly = Get(Accessor(), &Velisto::CreateIGfxRDFFacePlateTypeInstance);
    AddSampleInterface(interfaceOnly);
    // Both streams are written once, when the lambda is built, and kept in it. SweepAll calls it
    // twice and gets two separate roots with equal content.
    const auto read = [screen = Write(SampleScreenRoot()), properties = Write(interfaceOnly)] {
        // The screen's stream comes first and makes the root, with the items, records and
        // resources that a type would not write itself.
        auto type = Read(&Velisto::CreateIGfxRDFFacePlateTypeInstance, screen);
        // A second read on the same root adds to what the first one brought. The root then holds
        // the screen's content and the interface, so the sweep reaches the objects of both.
        Require(type->ReadFromRDF(properties.ToBlob().Get()));
        return type;
    };
    SweepAll("faceplate type read", read, ModelOperations());
}

TEST(OperationSweep, OfAScriptModuleFileBuiltThroughTheInterfaces)
{
    // Objects outside this kind of file are not met here, so of the shared list just the
    // operations on the file, its modules, its scripts and what those hold are run.
    SweepAll(
        "script module file", [] { return SampleScriptModuleFile(); }, ModelOperations());
}

TEST(OperationSweep, OfAScriptModuleFileJustRead)
{
    // Written and read back before the sweep, so the modules and scripts are those that
    // ReadFromRDF makes.
    SweepAll("script module file read",
             Reading(&Velisto::CreateIGfxRDFScriptModuleFileInstance, SampleScriptModuleFile()), ModelOperations());
}

TEST(OperationSweep, OfAJobsFileBuiltThroughTheInterfaces)
{
    // Covers jobs with their triggers and referenced objects as the setters leave them, before a
    // write or a read has touched them.
    SweepAll(
        "jobs file", [] { return SampleJobsFile(); }, ModelOperations());
}

TEST(OperationSweep, OfAJobsFileJustRead)
{
    // The same jobs after a round through the stream, which closes the pair of built and read
    // roots for the fourth kind.
    SweepAll("jobs file read", Reading(&Velisto::CreateIGfxRDFVantorJobsFileInstance, SampleJobsFile()),
             ModelOperations());
}

} // namespace
} // namespace test
