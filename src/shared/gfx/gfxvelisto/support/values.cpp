#include "support/values.h"

#include "gfxvelisto/converters.h"
#include "pellamtoolkit/pellamtoolkit.h"

#include <utility>

namespace {

constinit thread_local ValueCheck* t_innermostCheck = nullptr;

/// Says that a text of the blob that is not well-formed UTF-8 reaches the host empty. The record ends with where
/// the read stands, as its others do.
[[gnu::cold]] void ReportMalformed(std::string_view text) noexcept
{
    Trace::Write(Trace::kFailure, "A text of %1 bytes that is not well-formed UTF-8 reaches the host empty",
                 static_cast<std::uint32_t>(text.size()));
}

/// Says that a value of the blob that the host cannot take reaches it empty: a text by its own record, anything
/// else by its kind.
[[gnu::cold]] void ReportUnconverted(const CRdfFwVariant& value) noexcept
{
    if (value.GetType() == RdfFwDataType::String)
        return ReportMalformed(value.View());
    Trace::Write(Trace::kFailure, "A value of kind %1 that the host cannot take reaches it empty",
                 std::uint32_t{static_cast<std::uint8_t>(value.GetType())});
}

/// Stores nothing, and fails, for an empty or malformed text; the malformed one with a record. Running out of
/// memory is `CF_R_NO_MEMORY`.
CfResult CreateString(const CRdfFwString& string, CFSTR* pString) noexcept
{
    const std::string_view text = string.View();
    if (text.empty())
        return CF_R_NOT_EXISTING;
    if (text.size() >= CF_ZERO_TERMINATED) [[unlikely]]
        return CF_R_NO_MEMORY;
    const CfResult result = CfCreateCFSTRfromUTF8(text.data(), static_cast<std::uint32_t>(text.size()), pString);
    if (CfFailed(result) && result != CF_R_NO_MEMORY) [[unlikely]]
        ReportMalformed(text);
    return result;
}

} // namespace

CRdfFwString ToRdf(CFSTR string)
{
    CRdfFwString text;
    if (Failed(CPellamToolkit::CfString2HmiString(string, text)))
        ValueCheck::Refuse("%1: A text is malformed");
    return text;
}

CRdfFwString ToRdf(const CCfString& string)
{
    return ToRdf(string.GetString());
}

CRdfFwVantorID ToRdf(const tagCFREF* ref)
{
    return ref != nullptr ? CPellamToolkit::CfRef2HmiId(*ref) : CRdfFwVantorID();
}

CRdfFwVantorID ToRdf(const CCfREF& ref)
{
    return ToRdf(ref.Get());
}

CRdfFwSRef ToRdf(const tagCFSREF* sref)
{
    if (sref != nullptr && sref->ref == nullptr)
        return {.Type = CRdfFwSRefType::Name, .Name = ToRdf(sref->name)};
    return {.Type = CRdfFwSRefType::Id, .Id = ToRdf(sref != nullptr ? sref->ref : nullptr)};
}

CRdfFwSRef ToRdf(const CCfSREF& sref)
{
    return sref ? ToRdf(sref.Get()) : CRdfFwSRef{.Type = CRdfFwSRefType::Name};
}

CRdfFwVariant ToRdf(const tagCFVARIANT& variant)
{
    CRdfFwVariant value;
    if (Failed(CPellamToolkit::CfVariant2HmiAny(variant, value)))
        ValueCheck::Refuse("%1: A value of kind 0x%2:X is malformed or nested deeper than %3",
                           std::uint32_t{variant.vt}, kRdfMaxNesting);
    return value;
}

ValueCheck::ValueCheck(const Trace::Operation& operation) noexcept
    : m_operation(operation), m_outer(std::exchange(t_innermostCheck, this)), m_covering(this)
{
}

ValueCheck::ValueCheck(const Trace::Operation& operation, Joining) noexcept
    : m_operation(operation), m_outer(t_innermostCheck), m_covering(m_outer != nullptr ? m_outer : this)
{
    if (m_outer == nullptr)
        t_innermostCheck = this;
    m_refusalsBefore = m_covering->m_refusals;
}

ValueCheck::~ValueCheck()
{
    t_innermostCheck = m_outer;
}

ValueCheck* ValueCheck::Innermost() noexcept
{
    return t_innermostCheck;
}

CCfString ToCf(const CRdfFwString& string)
{
    CCfString text;
    Ignore(CreateString(string, text.Put()));
    return text;
}

CCfREF ToCf(const CRdfFwVantorID& id)
{
    CCfREF ref;
    Ignore(CRdfToVantor::GetVantorID(id, ref));
    return ref;
}

CCfSREF ToCf(const CRdfFwSRef& reference)
{
    if (reference.Type == CRdfFwSRefType::Id)
        return CCfSREF(CPellamToolkit::HmiId2CfRef(reference.Id));
    return reference.Type == CRdfFwSRefType::Name ? CCfSREF::FromName(ToCf(reference.Name).GetString()) : CCfSREF();
}

CCfVariant ToCf(const CRdfFwVariant& value)
{
    CCfVariant variant;
    if (Failed(CRdfToVantor::GetVariant(value, variant)) && !value.IsEmpty()) [[unlikely]]
        ReportUnconverted(value);
    return variant;
}

CfResult Store(const CRdfFwString& string, CFSTR* pString) noexcept
try {
    if (Failed(CreateString(string, pString)))
        *pString = CCfString().CopyString();
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult StoreUnlessEmpty(const CRdfFwString& string, CFSTR* pString) noexcept
try {
    return Failed(CreateString(string, pString)) ? CF_R_NOT_EXISTING : CF_SUCCESS;
}
CATCH_RETURN

CfResult Store(const CRdfFwVantorID& id, tagCFREF** ppRef) noexcept
try {
    ToCf(id).MoveTo(ppRef);
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult Store(const CRdfFwSRef& reference, tagCFSREF** ppSRef) noexcept
try {
    ToCf(reference).MoveTo(ppSRef);
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult Store(const CRdfFwVariant& value, tagCFVARIANT* pVariant) noexcept
try {
    Ignore(ToCf(value).MoveTo(pVariant));
    return CF_SUCCESS;
}
CATCH_RETURN
