/*
 * Turns the objects of a host into indented text, so that what two reads made can be compared as
 * strings. Each `Describe` of a screen, style or type writes a heading line and the lines of what
 * it holds beneath it. `Lines` writes one object and calls `Children` for the objects it owns,
 * which calls `Lines` again and indents the outcome, so depth in the text follows ownership.
 * Single fields go through the `Text` overloads, which `Join` separates with spaces. Nothing is
 * kept between calls.
 */
#include "hostdescription.h"

#include <iomanip>
#include <limits>
#include <sstream>

namespace test {

using namespace host;

namespace {

// Declared ahead of its definition because some `Text` overloads call it, while its own body must
// come after all of them: a template finds overloads for built-in and global types only if they
// are declared before it.
template <class... Fields>
std::string Join(const Fields&... fields);

/// Labels are narrow texts, content is wide.
std::string Text(std::string_view label)
{
    return std::string(label);
}

// The quotes set content apart from labels, and keep an empty text visible as `""`.
std::string Text(std::wstring_view text)
{
    return '"' + CCfString(text).GetUtf8String() + '"';
}

// Unary plus promotes a byte to int, so that 65 is written as 65 and not as the letter A. With
// `max_digits10` two different doubles never give the same text; the price is that 0.1 reads
// 0.10000000000000001.
std::string Text(Number auto number)
{
    std::ostringstream text;
    text << std::setprecision(std::numeric_limits<double>::max_digits10) << +number;
    return text.str();
}

// An id of 0 means that the key goes by name. The two forms can't be confused, since a name is
// quoted: 7 is an id, "7" a name.
std::string Text(const Key& key)
{
    return key.id != 0 ? Text(key.id) : Text(key.name.View());
}

std::string Text(const tagCFREF& ref)
{
    return '{' + Join(ref.system, ref.object, ref.element, ref.subElement, ref.instance, ref.attribute) + '}';
}

/// A file cannot tell a missing reference from one with the empty name.
std::string Text(const tagCFSREF* sref)
{
    // A resolved reference wins over the name, which is then not written at all.
    if (sref != nullptr && sref->ref != nullptr)
        return Text(*sref->ref);
    return Text(CfStringView(sref != nullptr ? sref->name : nullptr));
}

std::string Text(const CCfSREF& sref)
{
    return Text(sref.Get());
}

// Bytes in decimal, each followed by a space: 1 and 255 give `<1 255 >`, no bytes give `<>`.
std::string Text(const CCfBlob& blob)
{
    std::string text = "<";
    for (const std::uint8_t byte : blob.Bytes())
        text += Text(byte) + ' ';
    return text + '>';
}

std::string Text(const CCfVariant& value)
{
    return Describe(value);
}

std::string Text(const CCfSafeArray& array)
{
    std::string text = "[";
    for (std::uint32_t index = 0; index < array.GetCount(); ++index)
        text += Text(array.GetElement(index)) + ' ';
    return text + ']';
}

// Names a script by its id and that of its module, without its code, which is written where the
// module lists its scripts. A script without a module counts as of module 0.
std::string Text(const Ptr<Script>& script)
{
    if (!script)
        return "none";
    return Join(script->id, "of module", script->Module() != nullptr ? script->Module()->id : 0);
}

// Needs at least one field, as a fold over + has no value for an empty pack. Each field adds a
// space after itself, so the last character is always the surplus one: "type" and 3 give `type 3`.
template <class... Fields>
std::string Join(const Fields&... fields)
{
    std::string text = ((Text(fields) + ' ') + ...);
    text.pop_back();
    return text;
}

std::string Content(const tagCFVARIANT& value)
{
    // The array flag is combined with the element type in `vt`, so it has to be tested before the
    // switch, whose cases match plain types only.
    if ((value.vt & CF_VT_ARRAY) != 0)
        return Text(CCfSafeArray(value.array));
    switch (value.vt) {
    case CF_VT_EMPTY:
        return "empty";
    case CF_VT_BOOL:
        return Text(value.boolean);
    case CF_VT_TIME_SPAN:
    case CF_VT_TIME_POINT:
    case CF_VT_I64:
        return Text(value.i64);
    case CF_VT_U64:
        return Text(value.u64);
    case CF_VT_F32:
        return Text(value.f32);
    case CF_VT_F64:
        return Text(value.f64);
    case CF_VT_STRING:
        return Text(CfStringView(value.string));
    case CF_VT_BLOB:
        return Text(CCfBlob(value.blob));
    case CF_VT_REF:
        return Text(Own(value.ref));
    case CF_VT_SREF:
        return Text(value.sref);
    default:
        // Types without a case of their own are converted to a 64-bit integer first.
        return Text(CCfVariant::ChangeType(value, CF_VT_I64).i64);
    }
}

// `Children` is a template that calls these for types of namespace `host`, where a lookup by
// argument would not find them; they must therefore be declared before it.
std::string Lines(const Part& part);
std::string Lines(const Item& item);
std::string Lines(const Property& property);
std::string Lines(const Dynamic& dynamic);
std::string Lines(const Trigger& trigger);
std::string Lines(const Event& event);
std::string Lines(const Action& action);
std::string Lines(const FunctionCall& call);
std::string Lines(const Parameter& parameter);
std::string Lines(const ScriptModule& module);
std::string Lines(const Script& script);
std::string Lines(const LocalTag& tag);
std::string Lines(const Variable& variable);
std::string Lines(const LoggingEntry& entry);
std::string Lines(const Threshold& threshold);
std::string Lines(const ValueConverter& converter);
std::string Lines(const MappingEntry& entry);
std::string Lines(const Resource& resource);
std::string Lines(const StyleItem& item);
std::string Lines(const StylePart& part);
std::string Lines(const StyleProperty& property);

template <class... Fields>
std::string Line(const Fields&... fields)
{
    return Join(fields...) + '\n';
}

// Shifts every line by two spaces. As each level indents the finished text of the level below, an
// object three levels down ends up with six. Line breaks inside a text, such as those of a
// script's code, start lines that are shifted as well.
std::string Indented(const std::string& lines)
{
    std::string indented;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);)
        indented += "  " + line + '\n';
    return indented;
}

/// The lines of all objects in the containers, indented.
template <class... Containers>
std::string Children(const Containers&... containers)
{
    std::string lines;
    const auto append = [&lines](const auto& objects) {
        // Takes maps and sequences of pointers alike; the key of a map is not written. Entries
        // must not be null, and those whose `Lines` is empty leave no trace.
        for (const auto& entry : objects) {
            if constexpr (requires { entry.second; })
                lines += Lines(*entry.second);
            else
                lines += Lines(*entry);
        }
    };
    (append(containers), ...);
    return Indented(lines);
}

std::string Values(std::string_view label, const std::vector<CCfVariant>& values)
{
    std::string lines;
    for (const CCfVariant& value : values)
        lines += Line(label, value);
    return Indented(lines);
}

std::string Lines(const Part& part)
{
    return Line("part", part.elementId, "type", part.type) + Children(part.properties, part.events);
}

std::string Lines(const Item& item)
{
    return Line("item", item.elementId, "type", item.type) + Children(item.properties, item.events);
}

std::string Lines(const Property& property)
{
    // Made first, because they decide whether the property is written. One with an empty value and
    // nothing but events without actions disappears, just as if the host had never made it.
    const std::string children = Children(property.parts, property.dynamics, property.events);
    return property.value.IsEmpty() && children.empty() ? ""
                                                        : Line("property", property.key, property.value) + children;
}

// Writes only the fields that matter to the type of the dynamic, so a value left in another field
// makes no difference. Converter and triggers apply to every type and are added by the caller.
std::string Settings(const Dynamic& dynamic)
{
    switch (dynamic.type) {
    case HmiDynamicType::Tag:
        return Join("tag", dynamic.tag, "direct", dynamic.isDirect, "affects quality", dynamic.affectsCurrentQuality,
                    "direction", dynamic.direction);
    case HmiDynamicType::Script:
        return Join("script", dynamic.script);
    case HmiDynamicType::ResourceList:
        return Join("resource list", dynamic.resourceList, "tag", dynamic.tag);
    case HmiDynamicType::PropertyLink:
        return Join("link to element", dynamic.sourceElementId, "property", dynamic.sourceProperty);
    case HmiDynamicType::Flashing:
        return Join("flashing", dynamic.value, dynamic.alternateValue, "condition", dynamic.flashingCondition, "rate",
                    dynamic.flashingRate);
    default:
        return Join("type", dynamic.type);
    }
}

std::string Lines(const Dynamic& dynamic)
{
    return Line("dynamic", Settings(dynamic), "converter", dynamic.valueConverterId) + Children(dynamic.triggers);
}

std::string Lines(const Trigger& trigger)
{
    return Line("trigger", trigger.id, "type", trigger.type, "time", trigger.timeStamp, "cycle", trigger.cycleId,
                "event", trigger.eventId, "of", trigger.eventSource, "tag", trigger.tag);
}

std::string Lines(const Event& event)
{
    // An event without actions reads the same as no event.
    return event.actions.empty() ? "" : Line("event", event.id, event.name.View()) + Children(event.actions);
}

std::string Lines(const Action& action)
{
    // A function list takes the place of the script: when there is one, neither the type of the
    // action nor its script is written.
    if (const Ptr<FunctionList>& list = action.functionList)
        return Line("function list", list->id, list->name) + Children(list->calls);
    return Line("action", action.type, "script", action.script);
}

std::string Lines(const FunctionCall& call)
{
    return Line("call", call.function, "returns to", call.returnValueTag) + Children(call.parameters);
}

std::string Lines(const Parameter& parameter)
{
    // A parameter that is itself a call is written as that call, without its value, so nested
    // calls appear as nested lines.
    return parameter.call ? Lines(*parameter.call) : Line("value", parameter.value);
}

std::string Lines(const ScriptModule& module)
{
    return Line("module", module.id, module.name, "type", module.scriptType, "global", module.globalSection) +
           Values("library", module.libraries) + Children(module.scripts);
}

std::string Lines(const Script& script)
{
    return Line("script", script.id, script.functionName, script.code);
}

std::string Lines(const LocalTag& tag)
{
    // The cast selects the overload for `Variable`; without it this function would call itself
    // forever. `Join` adds no line break, so the flag stands on the same line as the variable.
    return Join("tag with flag", tag.flag) + ' ' + Lines(static_cast<const Variable&>(tag));
}

// An aspect that is not set gives no line, which tells it from one set to 0 or to an empty value.
std::string Aspects(const Variable& variable)
{
    std::string lines;
    if (const auto& value = variable.initialValue)
        lines += Line("initial value", *value);
    if (const auto& range = variable.range)
        lines += Line("range", range->first, range->second, "number", range->number);
    if (const auto& substitute = variable.substitute)
        lines += Line("substitute", substitute->value, "usage", substitute->usage);
    if (const auto& scaling = variable.linearScaling)
        lines += Line("scaling", scaling->first, scaling->second);
    return Indented(lines);
}

std::string Lines(const Variable& variable)
{
    return Line("variable", variable.id, variable.name, "kind", variable.kind, "data type", variable.dataType,
                "enumeration", variable.enumerationId) +
           Aspects(variable) + Children(variable.logging, variable.thresholds, variable.members);
}

std::string Lines(const LoggingEntry& entry)
{
    return Line("logging", entry.id, entry.name);
}

std::string Lines(const Threshold& threshold)
{
    return Line("threshold", threshold.id, threshold.name, "mode", threshold.mode, threshold.value,
                threshold.reference);
}

std::string Lines(const ValueConverter& converter)
{
    // The converter must have a table, as it is dereferenced unchecked.
    const MappingTable& table = *converter.table;
    return Line("converter", converter.id, "condition", table.conditionType, "default", table.defaultValue) +
           Children(table.entries);
}

std::string Lines(const MappingEntry& entry)
{
    return entry.isRange ? Line("range", entry.rangeType, entry.firstBound, entry.secondBound, "value", entry.value)
                         : Line("value", entry.value, "result", entry.result);
}

std::string Lines(const Resource& resource)
{
    // Repeated at the start of the line for each language, so a resource in two languages gives
    // two lines, and one with neither texts nor graphics gives none.
    const std::string name = Join("resource", resource.id, "kind", resource.kind, "language");
    std::string lines;
    for (const auto& [language, text] : resource.texts)
        lines += Line(name, language, text);
    for (const auto& [language, graphic] : resource.graphics)
        lines += Line(name, language, "format", graphic.format, graphic.data);
    return lines;
}

std::string Lines(const StyleItem& item)
{
    return Line("item", item.typeId, item.name, "flag", item.flag, "template", item.renderingTemplate) +
           Children(item.properties);
}

std::string Lines(const StylePart& part)
{
    return Line("part", part.typeId) + Children(part.properties);
}

// Unlike the property of an item, one of a style is written even when its value is empty.
std::string Lines(const StyleProperty& property)
{
    return Line("property", property.id, property.value) + Children(property.parts);
}

/// A tag property has the settings of an item property too.
std::string Settings(const PropertyInfo& info)
{
    const std::string settings =
        Join("type", info.typeSpecifier, info.typeDescriptorId, info.typeName, "multiplicity", info.multiplicity,
             "default", info.defaultValue, "range", info.rangeType, info.range);
    if (info.isTag)
        return Join("tag kind", info.tagKind, "data type", info.tagDataType, info.tagRef, "number", info.tagNumber,
                    settings);
    return settings;
}

} // namespace

std::string Describe(const tagCFVARIANT& value)
{
    // The type follows the content, so that equal numbers of different types stay distinct: 5 as
    // `CF_VT_I64` and 5 as `CF_VT_U64` differ only after the slash.
    return Content(value) + '/' + Text(value.vt);
}

std::string Describe(const Screen& screen)
{
    const ResourceLibrary& resources = *screen.resources;
    // The order of the arguments is the order in the text, so changing it changes every
    // description of a screen.
    return Line("screen") + Children(screen.properties, screen.events, screen.items, screen.modules, screen.localTags,
                                     screen.valueConverters, resources.texts, resources.fonts, resources.graphics);
}

std::string Describe(const Style& style)
{
    return Line("style", style.id) + Values("template", style.renderingTemplates) +
           Children(style.items, style.commonParts);
}

std::string Describe(const Type& type)
{
    std::string lines;
    // Goes through the map itself instead of `Children`, because the id is written from the key.
    for (const auto& [id, info] : type.properties)
        lines += Line("property", id, info->name, Settings(*info));
    return Line("type") + Indented(lines);
}

} // namespace test
