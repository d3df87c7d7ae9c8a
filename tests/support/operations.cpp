/*
 * Collects the objects that a root's interfaces hand out. Children puts one object through a fixed
 * list of enumerations and getters; Reached skips those whose interface the object does not answer
 * and labels what the others give. Walk repeats this for each object found and records the way
 * there as positions in the results of Children. Reach follows such positions again, so both
 * depend on Children keeping the same order for objects that are alike.
 */
#include "tests/support/operations.h"

#include <map>
#include <set>

namespace test {

using namespace HmiGfx;

namespace {

/// Collects what an object hands out through each of its interfaces.
class Reached {
public:
    explicit Reached(const Ptr<ICfUnknown>& object) : m_object(object) {}

    /// All that an enumeration hands out.
    template <class Interface, class Child>
    void All(const std::string& label, CfResult (Interface::*first)(Child**) noexcept,
             CfResult (Interface::*next)(Child**) noexcept)
    {
        // As gives null for an interface that the object does not answer, and the enumeration is
        // skipped; this is what lets Children ask any object for everything.
        if (const auto target = As<Interface>(m_object))
            for (const auto& child : test::All(target, first, next))
                Add(label, child);
    }

    /// What a getter hands out in its last parameter, unless it fails.
    template <class Interface, class... Parameters>
    void One(const std::string& label, CfResult (Interface::*get)(Parameters...) noexcept, auto... arguments)
    {
        Ptr<std::remove_pointer_t<detail::OutOf<Parameters...>>> child;
        if (const auto target = As<Interface>(m_object);
            target && Succeeded(std::invoke(get, *target, arguments..., child.Put())) && child)
            Add(label, child);
    }

    template <class Interface>
    Ptr<Interface> Target() const
    {
        return As<Interface>(m_object);
    }

    // Numbers the children of one label from 0: three triggers become trigger 0, trigger 1 and
    // trigger 2. A label used for two interfaces goes on counting.
    void Add(const std::string& label, Ptr<ICfUnknown> child)
    {
        const std::size_t index = m_counts[label]++;
        m_children.emplace_back(label + ' ' + std::to_string(index), std::move(child));
    }

    std::vector<std::pair<std::string, Ptr<ICfUnknown>>> Take() { return std::move(m_children); }

private:
    Ptr<ICfUnknown> m_object;
    std::vector<std::pair<std::string, Ptr<ICfUnknown>>> m_children;
    std::map<std::string, std::size_t> m_counts;
};

/// The calls of a root: those that its function lists name.
void AddFunctionCalls(Reached& reached)
{
    const auto root = reached.Target<IGfxRDFScreenItemHoster>();
    if (!root)
        return;
    // A set, because several lists may name the same call: the ids 5, 3 and 3 give one child for 3
    // and then one for 5.
    std::set<std::uint32_t> ids;
    using List = IGfxRdfBrenwickFunctionList;
    Ptr<List> list;
    for (auto step = &IGfxRDFScreenItemHoster::GetFirstFunctionList;
         Succeeded(std::invoke(step, *root, list.Put())) && list;
         step = &IGfxRDFScreenItemHoster::GetNextFunctionList) {
        std::uint32_t id = 0;
        // This enumeration gives plain numbers, so a failed result is the one sign of its end; the
        // lists around it are also checked for null.
        for (auto next = &List::GetFirstFunctionCall; Succeeded(std::invoke(next, *list, &id));
             next = &List::GetNextFunctionCall)
            ids.insert(id);
    }
    for (const std::uint32_t id : ids)
        reached.One("function call", &IGfxRDFScreenItemHoster::GetFunctionListCallById, id);
}

// Changes the root by asking it for the new resources 900 and 901. Children calls this after it
// has listed the libraries, so what is added here does not show up among them in the same call.
void AddFontAndGraphic(Reached& reached)
{
    const auto root = reached.Target<IGfxRDFScreenItemHoster>();
    if (!root)
        return;
    Ptr<IGfxRdfFontDescription> font;
    if (Succeeded(root->AddFontResource(900, font.Put(), 1031)) && font)
        reached.Add("new font", font);
    Ptr<IGfxRdfBinaryResourceEntry> graphic;
    if (Succeeded(root->AddGraphicResource(901, graphic.Put(), 0)) && graphic)
        reached.Add("new graphic", graphic);
}

} // namespace

// The order of the lines is part of the result: the steps of a Node are positions in this list, so
// a line put in between moves everything behind it.
std::vector<std::pair<std::string, Ptr<ICfUnknown>>> Children(const Ptr<ICfUnknown>& object)
{
    using Hoster = IGfxRDFScreenItemHoster;
    using Record = IGfxRdfTarv20ScreenDynamicRecord;
    using Property = IGfxRDFFacePlateProperty;
    Reached reached(object);

    reached.All("item", &Hoster::GetFirstScreenItem, &Hoster::GetNextScreenItem);
    reached.All("part", &Hoster::GetFirstScreenItemPart, &Hoster::GetNextScreenItemPart);
    reached.All("event", &Hoster::GetFirstScreenEvent, &Hoster::GetNextScreenEvent);
    reached.All("dynamic", &Hoster::GetFirstScreenDynamic, &Hoster::GetNextScreenDynamic);
    reached.All("text library", &Hoster::GetFirstTextResourceLibrary, &Hoster::GetNextTextResourceLibrary);
    reached.All("font library", &Hoster::GetFirstFontResourceLibrary, &Hoster::GetNextFontResourceLibrary);
    reached.All("graphic library", &Hoster::GetFirstGraphicResourceLibrary, &Hoster::GetNextGraphicResourceLibrary);
    reached.All("resource list", &Hoster::GetFirstResourceList, &Hoster::GetNextResourceList);
    reached.All("function list", &Hoster::GetFirstFunctionList, &Hoster::GetNextFunctionList);
    AddFunctionCalls(reached);
    AddFontAndGraphic(reached);
    reached.All("script module", &IGfxRdfScriptModuleFile::GetFirstScriptModule,
                &IGfxRdfScriptModuleFile::GetNextScriptModule);
    reached.All("faceplate property", &IGfxRDFFacePlateType::GetFirstFacePlateProperty,
                &IGfxRDFFacePlateType::GetNextFacePlateProperty);
    reached.All("job", &IGfxRdfVantorJobsFile::GetFirstJob, &IGfxRdfVantorJobsFile::GetNextJob);

    reached.All("property", &IGfxRDFScreenItem::GetFirstProperty, &IGfxRDFScreenItem::GetNextProperty);
    reached.One("description", &IGfxRDFScreenItemPart::GetScreenItemDescription);
    // The 0 fills the parameter before the out pointer. A getter that fails or gives null adds
    // nothing, so of these five only the dynamics really handed out appear.
    reached.One("tag dynamic", &Record::GetTagDynamic, 0);
    reached.One("script dynamic", &Record::GetScriptDynamic, 0);
    reached.One("flashing dynamic", &Record::GetFlashingDynamic, 0);
    reached.One("property link dynamic", &Record::GetPropertyLinkDynamic, 0);
    reached.One("resource list dynamic", &Record::GetResourceListDynamic, 0);
    reached.All("trigger", &IGfxRdfTarv20ScriptDynamic::GetFirstTrigger, &IGfxRdfTarv20ScriptDynamic::NextTrigger);
    reached.All("entry", &IGfxRDFResourceListObject::GetFirstResourceListEntry,
                &IGfxRDFResourceListObject::GetNextResourceListEntry);
    reached.One("simple part", &Property::GetSimpleInterfaceProperty, 0);
    reached.One("complex part", &Property::GetComplexInterfaceProperty, 0);
    reached.All("link", &IGfxRDFFacePlateSimpleInterfaceProperty::GetFirstInterfacePropertyLink,
                &IGfxRDFFacePlateSimpleInterfaceProperty::GetNextInterfacePropertyLink);
    reached.All("script", &IGfxRdfBrenwickScriptModule::GetFirstScript, &IGfxRdfBrenwickScriptModule::GetNextScript);
    reached.All("referenced object", &IGfxRdfBrenwickScript2::GetFirstReferencedObject,
                &IGfxRdfBrenwickScript2::GetNextReferencedObject);
    reached.All("referenced object", &IGfxRDFVantorJob::GetFirstReferencedObject,
                &IGfxRDFVantorJob::GetNextReferencedObject);
    reached.All("trigger", &IGfxRDFVantorJob::GetFirstTrigger, &IGfxRDFVantorJob::GetNextTrigger);
    reached.All("parameter", &IGfxRdfBrenwickFunctionCall::GetFirstParameter,
                &IGfxRdfBrenwickFunctionCall::NetxParameter);
    return reached.Take();
}

// Goes breadth first, with the vector as its own queue. Repeats are not looked for: an object
// reached in two ways gets two nodes, and the walk ends only if no object leads back to itself.
std::vector<Node> Walk(const Ptr<ICfUnknown>& root, const std::string& name)
{
    std::vector<Node> nodes{{name, {}, root}};
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        // A copy, since push_back below may move the nodes in memory and leave a reference
        // dangling.
        const Node parent = nodes[next];
        std::size_t index = 0;
        for (auto& [label, child] : Children(parent.object)) {
            Node node{parent.path + " / " + label, parent.steps, std::move(child)};
            // The step counts over all labels, unlike the number in the label: item 0, item 1 and
            // event 0 have the steps 0, 1 and 2.
            node.steps.push_back(index++);
            nodes.push_back(std::move(node));
        }
    }
    return nodes;
}

// Asks for the children anew at each step: the steps 1 and 0 lead to the first child of the root's
// second child, and no steps to the root itself. A position past the end throws.
Ptr<ICfUnknown> Reach(const Ptr<ICfUnknown>& root, const std::vector<std::size_t>& steps)
{
    Ptr<ICfUnknown> object = root;
    for (const std::size_t step : steps)
        object = Children(object).at(step).second;
    return object;
}

} // namespace test
