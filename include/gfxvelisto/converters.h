#pragma once

// Converts between the component framework's values and the RDF framework's. Any thread may call.
//
// An operation with a result gives `CF_R_NO_MEMORY` when memory runs out. One that returns a string
// has only the string to tell a failure by, be it that or a malformed text: it is empty although
// the argument was not.

#include "gfxvelisto/holders.h"
#include "zandelbasics/variant.h"

class OS_API(GfxVelisto) CVantorToRdf {
public:
    virtual ~CVantorToRdf();

    /// Sets the fields that are not 0, and leaves only those flagged.
    static CfResult GetVantorID(const CCfREF& ref, CRdfFwVantorID& id) noexcept;
    /// Whatever is not in id form, an empty holder too, gives a reference by name. The other form's
    /// field stays as it was.
    static CfResult GetSRef(const CCfSREF& sref, CRdfFwSRef& reference) noexcept;
    /// A failure leaves `value` as it was.
    static CfResult GetVariant(const CCfVariant& variant, CRdfFwVariant& value) noexcept;
    static CRdfFwString GetRdfString(const CCfSmartString& string) noexcept;
    static CRdfFwString GetRdfString(const CCfString& string) noexcept;
    static CRdfFwLangString GetRdfLangString(const CCfSmartString& string) noexcept;
};

class OS_API(GfxVelisto) CRdfToVantor {
public:
    static CfVarType GetVariantType(const CRdfFwVariant& value) noexcept;
    /// `CF_R_INVALID_ARGUMENTS` for an empty value.
    static CfResult GetVariant(const CRdfFwVariant& value, CCfVariant& variant) noexcept;
    /// `CF_R_NOT_EXISTING`, with `sref` as it was, for a reference that is neither by id nor by name.
    static CfResult GetSRef(const CRdfFwSRef& reference, CCfSREF& sref) noexcept;
    /// Destroys what `*pcfSRef` holds; a reference of neither type stores null.
    static CfResult GetSRef(const CRdfFwSRef& reference, tagCFSREF** pcfSRef) noexcept;
    /// Sets the flagged fields and keeps the others. Without any flag an empty holder stays empty.
    static CfResult GetVantorID(const CRdfFwVantorID& id, CCfREF& ref) noexcept;
    static CfResult GetVantorID(const CRdfFwDpIdentifier& id, CCfREF& ref) noexcept;
    /// Destroys what `*pcfVantorID` holds; an id without flags stores null.
    static CfResult GetVantorID(const CRdfFwVantorID& id, tagCFREF** pcfVantorID) noexcept;
    static CCfSmartString GetCfString(const CRdfFwString& string) noexcept;
    static CCfString GetCCfString(const CRdfFwString& string) noexcept;
};
