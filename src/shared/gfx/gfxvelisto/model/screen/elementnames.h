#pragma once

#include "rdf/entity/dcsfaceplates.h"
#include "rdf/entity/dynamics.h"
#include "rdf/entity/events.h"
#include "rdf/entity/screenitems.h"

#include <cstdint>
#include <type_traits>

/// The format of the record of a write that refuses a name of a left id, which says what names it in `what`: %1 is
/// the operation; %2, %3, %4 and %5 are the kind and type of the element that left it, the id and the one that the
/// element carries now; %6 and %7 are the name's `first` and `second`.
#define LEFT_ID_RECORD(what) "%1: The screen %2 of type %3 that had the element id %4 now has %5, but " what

namespace HmiGfx {

/// What names an element, as the records of a read that drops it and of a write that refuses it say.
struct NameKind {
    const char* what;       ///< for a read's records
    const char* leftRecord; ///< made by `LEFT_ID_RECORD`
};

inline constexpr NameKind kPartParent{"screen item part", LEFT_ID_RECORD("screen item part %6 still names %4 as its "
                                                                         "parent item")};
inline constexpr NameKind kEventElement{"screen event record",
                                        LEFT_ID_RECORD("the event record of event %6 on property %7 still names %4")};
inline constexpr NameKind kDynamicElement{"screen dynamic record",
                                          LEFT_ID_RECORD("a dynamic record on property %6 still names %4")};
inline constexpr NameKind kLinkSource{"screen dynamic record",
                                      LEFT_ID_RECORD("the property link on element %6, property %7 still names %4 as "
                                                     "its source")};
inline constexpr NameKind kFacePlateLink{"faceplate property link",
                                         LEFT_ID_RECORD("faceplate property %6 still links its property %7 to %4")};

/// One name of an element: the id that it names, and where it stands, for the record.
struct ElementName {
    const NameKind& kind;
    std::uint32_t elementId;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

/// Whether a visitor of names cannot throw, so that neither can the enumerator that calls it.
template <class Visit>
inline constexpr bool kNothrowVisit = std::is_nothrow_invocable_v<Visit&, const ElementName&>;

// Each calls `visit` with each name of an element that the entity holds, in turn, until one returns true, and is
// whether one did: so that what drops the entity at its first bad name writes one record.

bool AnyName(const CRdfTarv20ScreenItemPart& part, auto&& visit) noexcept(kNothrowVisit<decltype(visit)>)
{
    return visit(ElementName{kPartParent, part.ParentItem, part.Description.ElementId});
}

bool AnyName(const CRdfTarv20ScreenEventRecord& event, auto&& visit) noexcept(kNothrowVisit<decltype(visit)>)
{
    return visit(ElementName{kEventElement, event.ScreenElementId, event.ScreenEventId, event.PropertyId});
}

/// Only a property link dynamic's link names its source.
bool AnyName(const CRdfTarv20ScreenDynamicRecord& dynamic, auto&& visit) noexcept(kNothrowVisit<decltype(visit)>)
{
    if (visit(ElementName{kDynamicElement, dynamic.ScreenElementId, dynamic.PropertyId}))
        return true;
    const auto& link = dynamic.PropertyLinkDynamic;
    return link && dynamic.DynamicType == CRdfTarv20ScreenDynamicType::PROPERTY_LINK_DYNAMIC &&
           visit(ElementName{kLinkSource, link->SourceScreenElementId, dynamic.ScreenElementId, dynamic.PropertyId});
}

/// A link of faceplate property `propertyId`.
bool AnyName(const CRdfTarv20DcsFaceplateInterfacePropertyLink& link, std::uint32_t propertyId,
             auto&& visit) noexcept(kNothrowVisit<decltype(visit)>)
{
    return visit(ElementName{kFacePlateLink, link.LinkedObject, propertyId, link.LinkedProperty});
}

} // namespace HmiGfx
