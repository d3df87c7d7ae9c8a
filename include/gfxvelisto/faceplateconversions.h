#pragma once

// Converts one property of a faceplate type's interface between the host's description and the RDF
// entity. A caller also includes "rdf/entity/faceplateproperties.h", which is installed for this and
// defines the entity. Any thread may call.

#include "cordane/simplehmiptr.h"
#include "hmi/types.h"

struct CRdfTarv20FaceplatePropertyBase;

namespace conversions::faceplateProperty {

/// A tag property when the info answers `IHmiTagPropertyInfo`, else an item property. What the host
/// fails to tell stays 0 or empty, and the range is not taken; inside the accessor's write of a
/// faceplate type, a failing getter of the name or of a tag property's kind, or a tag property info
/// that does not answer `IHmiPropertyInfo`, fails the write. Null only when memory runs out.
OS_API(GfxVelisto)
Hmi::CSimpleHmiPtr<CRdfTarv20FaceplatePropertyBase>
GetTarv20FaceplatePropertyFromHmiPropertyInfo(HmiGfx::IHmiPropertyInfo& hmiPropertyInfo) noexcept;

/// Adds the property to the type under the id `uiPropertyId`, which advances whenever the host is asked
/// to add one. Once `hmiPropertyInfo` is stored the caller releases it, even after a failure. `property`
/// is left as it is; the reference is not const because that is how hosts declare this function.
OS_API(GfxVelisto)
CfResult GetHmiPropertyFromTarv20FaceplateProperty(Hmi::CSimpleHmiPtr<CRdfTarv20FaceplatePropertyBase>& property,
                                                   HmiGfx::IHmiType& hmiType, std::uint32_t& uiPropertyId,
                                                   HmiGfx::IHmiPropertyInfo*& hmiPropertyInfo) noexcept;

} // namespace conversions::faceplateProperty
