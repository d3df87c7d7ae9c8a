/*
 * Converts ids, references, variants and strings between the two type families, one class for each
 * direction. The work is done by ToRdf, ToCf, Store and CPellamToolkit; the methods add argument
 * checks, decide which parts of the target are written, and keep exceptions from leaving.
 */
#include "gfxvelisto/converters.h"

#include "pellamtoolkit/pellamtoolkit.h"
#include "support/trace.h"
#include "support/values.h"

namespace {

constexpr std::uint32_t kLanguage = 1033;

// Pairs each id field with the tagCFREF member that receives it. GetVantorID copies only what is
// listed here, so a field without a row would be dropped silently.
constexpr std::pair<CRdfFwVantorID::Field, std::uint32_t tagCFREF::*> kRefFields[] = {
    {CRdfFwVantorID::System, &tagCFREF::system},       {CRdfFwVantorID::Object, &tagCFREF::object},
    {CRdfFwVantorID::Element, &tagCFREF::element},     {CRdfFwVantorID::SubElement, &tagCFREF::subElement},
    {CRdfFwVantorID::Attribute, &tagCFREF::attribute}, {CRdfFwVantorID::Instance, &tagCFREF::instance},
};

} // namespace

CVantorToRdf::~CVantorToRdf() = default;

CfResult CVantorToRdf::GetVantorID(const CCfREF& ref, CRdfFwVantorID& id) noexcept
try {
    const CRdfFwVantorID converted = ToRdf(ref);
    // Merges into id: a field that the reference lacks keeps its earlier value, while the flags
    // below are always replaced. Pass an empty id to get the reference alone.
    for (const CRdfFwVantorID::Field field : CRdfFwVantorID::kFields) {
        if (converted.Has(field))
            id.Set(field, converted.Get(field));
    }
    id.SetFlags(converted.GetFlags());
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CVantorToRdf::GetSRef(const CCfSREF& sref, CRdfFwSRef& reference) noexcept
try {
    CRdfFwSRef converted = ToRdf(sref);
    reference.Type = converted.Type;
    // Only the member chosen by Type is written, and the other keeps its old content. Readers must
    // look at Type first.
    if (converted.Type == CRdfFwSRefType::Id)
        reference.Id = converted.Id;
    else
        reference.Name = std::move(converted.Name);
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CVantorToRdf::GetVariant(const CCfVariant& variant, CRdfFwVariant& value) noexcept
try {
    return CPellamToolkit::CfVariant2HmiAny(variant, value);
}
CATCH_RETURN

CRdfFwString CVantorToRdf::GetRdfString(const CCfString& string) noexcept
try {
    // A conversion that throws yields an empty string, which the caller cannot tell from an empty
    // input.
    return ToRdf(string);
}
CATCH_RETURN_EMPTY

CRdfFwString CVantorToRdf::GetRdfString(const CCfSmartString& string) noexcept
try {
    // The cast selects the CCfString overload; without it the method would call itself without
    // end.
    return GetRdfString(static_cast<const CCfString&>(string));
}
CATCH_RETURN_EMPTY

CRdfFwLangString CVantorToRdf::GetRdfLangString(const CCfSmartString& string) noexcept
try {
    return {GetRdfString(string)};
}
CATCH_RETURN_EMPTY

CfVarType CRdfToVantor::GetVariantType(const CRdfFwVariant& value) noexcept
try {
    return CPellamToolkit::HmiDataType2CfVarType(value.GetType());
}
CATCH_RETURN_EMPTY

CfResult CRdfToVantor::GetVariant(const CRdfFwVariant& value, CCfVariant& variant) noexcept
try {
    // An empty value is refused before the toolkit is called, and variant stays untouched.
    return value.IsEmpty() ? CF_R_INVALID_ARGUMENTS : CPellamToolkit::HmiVariant2CfVariant(value, variant, kLanguage);
}
CATCH_RETURN

CfResult CRdfToVantor::GetSRef(const CRdfFwSRef& reference, CCfSREF& sref) noexcept
try {
    if (reference.Type == CRdfFwSRefType::Id)
        sref.SetIdRef(CPellamToolkit::HmiId2CfRef(reference.Id));
    else if (reference.Type == CRdfFwSRefType::Name)
        sref = ToCf(reference);
    else
        return CF_R_NOT_EXISTING;
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRdfToVantor::GetSRef(const CRdfFwSRef& reference, tagCFSREF** pcfSRef) noexcept
try {
    REQUIRE(nullptr != pcfSRef, CF_R_INVALID_ARGUMENTS);
    return Store(reference, pcfSRef);
}
CATCH_RETURN

CfResult CRdfToVantor::GetVantorID(const CRdfFwVantorID& id, CCfREF& ref) noexcept
try {
    for (const auto& [field, member] : kRefFields) {
        if (!id.Has(field))
            continue;
        // The structure is created, zeroed, at the first field present. An id with only System 1
        // and Object 7 turns an empty ref into 1, 7 and zeros; an id without fields leaves ref as
        // it was and still succeeds.
        if (!ref)
            ref = CCfREF(tagCFREF{});
        ref.Get()->*member = id.Get(field);
    }
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRdfToVantor::GetVantorID(const CRdfFwDpIdentifier& id, CCfREF& ref) noexcept
try {
    // Replaces ref as a whole, unlike the merging overload above. The values are matched by
    // position, so they depend on the member order of tagCFREF.
    ref = CCfREF(tagCFREF{id.System, id.Dp, id.Element, static_cast<std::uint32_t>(id.Detail), 0, id.Attr});
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRdfToVantor::GetVantorID(const CRdfFwVantorID& id, tagCFREF** pcfVantorID) noexcept
try {
    REQUIRE(nullptr != pcfVantorID, CF_R_INVALID_ARGUMENTS);
    return Store(id, pcfVantorID);
}
CATCH_RETURN

CCfSmartString CRdfToVantor::GetCfString(const CRdfFwString& string) noexcept
try {
    return GetCCfString(string);
}
CATCH_RETURN_EMPTY

CCfString CRdfToVantor::GetCCfString(const CRdfFwString& string) noexcept
try {
    return ToCf(string);
}
CATCH_RETURN_EMPTY
