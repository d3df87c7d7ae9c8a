#pragma once

#include "model/resource/list.h"
#include "model/script/functioncallparameter.h"
#include "rdf/entity/dcsfaceplates.h"
#include "rdf/entity/dynamics.h"
#include "rdf/entity/events.h"
#include "rdf/entity/localtags.h"
#include "rdf/entity/screenitems.h"
#include "rdf/entity/scripts.h"
#include "rdf/entity/valueconverters.h"
#include "support/movedids.h"

#include <optional>
#include <vector>

namespace HmiGfx {

// An entity that a blob brings can name a function list, a function call, a text list or a graphic list by its id
// (`MovedIds::Kind` says which kind), in its values and in a few fields of its own. `EditListAndCallNames(entity,
// edit)` calls `edit(kind, id)` once for each such id that the entity holds. `edit` may change `id`, and returns
// true when it did; the entity then names the list or the call that has the new id. `EditListAndCallNames` returns
// true when any `edit` changed an id, so that a value is rebuilt only then.
//
// This is the one list of those names: a value or a field that comes to name one of these kinds joins it here, and
// whatever edits them, such as the re-pointing at the end of a read, reaches it.

/// Of `reference`'s `field`, which names one of `kind`.
bool EditListAndCallName(CRdfFwVantorID& reference, CRdfFwVantorID::Field field, MovedIds::Kind kind, auto& edit)
{
    std::uint32_t id = reference.Get(field);
    if (!edit(kind, id))
        return false;
    reference.Set(field, id);
    return true;
}

/// A reference names a text list as `{0 210 id 0 0 0}` and a graphic list as `{0 220 id 0 0 0}`, whatever its other
/// numbers; any other names none of these kinds.
bool EditListAndCallNames(CRdfFwVantorID& reference, auto&& edit)
{
    switch (reference.Get(CRdfFwVantorID::Object)) {
    case TextListKind::kObjectId:
        return EditListAndCallName(reference, CRdfFwVantorID::Element, TextListKind::kMovedKind, edit);
    case GraphicListKind::kObjectId:
        return EditListAndCallName(reference, CRdfFwVantorID::Element, GraphicListKind::kMovedKind, edit);
    default:
        return false;
    }
}

/// A value names a list by its reference: alone, as a symbolic reference by id, or as an element of an array.
bool EditListAndCallNames(CRdfFwVariant& value, auto&& edit)
{
    const RdfFwDataType type = value.GetType();
    if (type == RdfFwDataType::VantorID) {
        CRdfFwVantorID reference = value.Id();
        if (!EditListAndCallNames(reference, edit))
            return false;
        value = CRdfFwVariant(reference);
        return true;
    }
    if (type == RdfFwDataType::SRef) {
        CRdfFwSRef reference = value.SRef();
        if (reference.Type != CRdfFwSRefType::Id || !EditListAndCallNames(reference.Id, edit))
            return false;
        value = CRdfFwVariant(std::move(reference));
        return true;
    }
    if (!IsArray(type))
        return false;
    std::vector<CRdfFwVariant> elements(value.Elements().begin(), value.Elements().end());
    bool edited = false;
    for (CRdfFwVariant& element : elements)
        edited = EditListAndCallNames(element, edit) || edited;
    if (edited)
        value = CRdfFwVariant::FromArray(ElementOf(type), std::move(elements));
    return edited;
}

bool EditListAndCallNames(CRdfTarv20ScreenItem& item, auto&& edit)
{
    bool edited = false;
    for (CRdfTarv20Property& property : item.Properties)
        edited = EditListAndCallNames(property.Value, edit) || edited;
    return edited;
}

/// A part's values are its description's.
bool EditListAndCallNames(CRdfTarv20ScreenItemPart& part, auto&& edit)
{
    return EditListAndCallNames(part.Description, edit);
}

/// An event that runs a function list names it by its handler's object; the handler of any other, such as a
/// script's, names none of these kinds.
bool EditListAndCallNames(CRdfTarv20ScreenEventRecord& event, auto&& edit)
{
    return event.ScreenEventType == CRdfTarv20ScreenEventType::FUNCTION_LIST &&
           EditListAndCallName(event.ScreenEventHandler, CRdfFwVantorID::Object, MovedIds::Kind::FunctionList, edit);
}

/// Of whatever dynamics the record holds: a flashing dynamic's two values, and a resource-list dynamic's list.
bool EditListAndCallNames(CRdfTarv20ScreenDynamicRecord& record, auto&& edit)
{
    bool edited = false;
    if (const auto& flashing = record.FlashingDynamic) {
        edited = EditListAndCallNames(flashing->Value, edit) || edited;
        edited = EditListAndCallNames(flashing->AlternateValue, edit) || edited;
    }
    if (const auto& resourceList = record.ResourceListDynamic)
        edited = EditListAndCallNames(resourceList->ResourceList, edit) || edited;
    return edited;
}

bool EditListAndCallNames(CRdfVantorFunctionList& list, auto&& edit)
{
    bool edited = false;
    for (std::uint32_t& id : list.FunctionCallIds)
        edited = edit(MovedIds::Kind::FunctionCall, id) || edited;
    return edited;
}

/// A parameter that passes a call names it by a reference, or by a name of six numbers, which then becomes a
/// reference (`NestedCallId`); any other holds a value.
bool EditListAndCallNames(CRdfVantorFunctionCallParameter& parameter, auto&& edit)
{
    std::optional<std::uint32_t> id = NestedCallId(parameter);
    if (!id)
        return EditListAndCallNames(parameter.Value, edit);
    if (!edit(MovedIds::Kind::FunctionCall, *id))
        return false;
    SetNestedCallId(parameter, *id);
    return true;
}

bool EditListAndCallNames(CRdfTarv20ValueConverter& converter, auto&& edit)
{
    CRdfTarv20MappingTable& table = converter.MappingTable;
    bool edited = EditListAndCallNames(table.DefaultValue, edit);
    for (const auto& entry : table.Entries) {
        edited = EditListAndCallNames(entry->Value, edit) || edited;
        if (auto* simple = dynamic_cast<CRdfTarv20SimpleMappingEntry*>(entry.Get()))
            edited = EditListAndCallNames(simple->ResultValue, edit) || edited;
        else if (auto* range = dynamic_cast<CRdfTarv20RangeMappingEntry*>(entry.Get())) {
            edited = EditListAndCallNames(range->FirstBound, edit) || edited;
            edited = EditListAndCallNames(range->SecondBound, edit) || edited;
        }
    }
    return edited;
}

/// The values of a simple or enumeration tag or member: every aspect's, whether its flag is set or not.
bool EditListAndCallNames(CRdfLocalTagAspects& aspects, auto&& edit)
{
    bool edited = EditListAndCallNames(aspects.InitialValue.Value, edit);
    edited = EditListAndCallNames(aspects.SubstituteValue.Value, edit) || edited;
    edited = EditListAndCallNames(aspects.Range.FirstValue, edit) || edited;
    edited = EditListAndCallNames(aspects.Range.SecondValue, edit) || edited;
    for (CRdfTarv20LocalTagThreshold& threshold : aspects.Thresholds)
        edited = EditListAndCallNames(threshold.Value, edit) || edited;
    return edited;
}

/// Of a tag or a member of any kind: its aspects' values, and those of its members and elements, at any depth.
template <class Tag, class Structure, class Array>
bool EditTagListAndCallNames(Tag& tag, auto&& edit)
{
    if (auto* aspects = dynamic_cast<CRdfLocalTagAspects*>(&tag))
        return EditListAndCallNames(*aspects, edit);
    bool edited = false;
    if (auto* structure = dynamic_cast<Structure*>(&tag)) {
        for (const auto& member : structure->Members)
            edited = EditTagListAndCallNames<CRdfTarv20LocalTagMember, CRdfTarv20LocalStructureTagMember,
                                             CRdfTarv20LocalArrayTagMember>(*member, edit) ||
                     edited;
    } else if (auto* array = dynamic_cast<Array*>(&tag)) {
        for (CRdfLocalTagAspects& element : array->Members)
            edited = EditListAndCallNames(element, edit) || edited;
    }
    return edited;
}

bool EditListAndCallNames(CRdfTarv20LocalTag& tag, auto&& edit)
{
    return EditTagListAndCallNames<CRdfTarv20LocalTag, CRdfTarv20LocalStructureTag, CRdfTarv20LocalArrayTag>(tag, edit);
}

/// A simple property's default value.
bool EditListAndCallNames(CRdfTarv20DcsFaceplateProperty& property, auto&& edit)
{
    const auto& simple = property.SimpleInterfaceProperty;
    return simple && EditListAndCallNames(simple->DefaultValue, edit);
}

} // namespace HmiGfx
