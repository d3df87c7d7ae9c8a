#pragma once

#include "cordane/cordane.h"
#include "zandelbasics/variant.h"

/// Converts between the component framework's values and the host values that RDF carries. Every
/// kind of variant comes back unchanged; only a null string, blob, array or reference comes back as
/// an empty one, and a value that was held by reference as the value itself.
///
/// A failure leaves the output as it was: `CF_R_NO_MEMORY`, `CF_R_INVALID_TYPE` for an unknown kind,
/// `CF_R_INVALID_ARGUMENTS` for a malformed text or arrays nested deeper than a stream allows.
class OS_API(PellamToolkit) CPellamToolkit {
public:
    static CfResult CfVariant2HmiAny(const tagCFVARIANT& variant, CRdfFwVariant& value) noexcept;
    /// No value is in a language of its own, so `language` changes nothing.
    static CfResult HmiVariant2CfVariant(const CRdfFwVariant& value, tagCFVARIANT& variant,
                                         std::uint32_t language) noexcept;
    /// `CF_VT_EMPTY` for an unknown type.
    static CfVarType HmiDataType2CfVarType(RdfFwDataType type) noexcept;

    static CfResult CfString2HmiString(CFSTR string, CRdfFwString& text) noexcept;
    /// Sets the fields that are not 0.
    static CRdfFwVantorID CfRef2HmiId(const tagCFREF& ref) noexcept;
    /// Takes all six fields, whatever the flags say.
    static tagCFREF HmiId2CfRef(const CRdfFwVantorID& id) noexcept;
};
