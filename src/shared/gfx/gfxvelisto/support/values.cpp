#include "support/values.h"

#include "gfxvelisto/converters.h"
#include "pellamtoolkit/pellamtoolkit.h"

#include <utility>

namespace {

constinit thread_local ValueCheck* t_innermostCheck = nullptr;

/// The record of a text that reaches the host empty because it is not well-formed UTF-8; inside a `Where`, it ends
/// with where the read stands, as the read's other records do.
[[gnu::cold]] void ReportMalformed(std::string_view text) noexcept
{
    Trace::Write(Trace::kFailure, "A text of %1 bytes that is not well-formed UTF-8 reaches the host empty",
                 static_cast<std::uint32_t>(text.size()));
}

/// Writes the record that `write` writes, inside `place` when there is one.
void WriteIn(const Place* place, const auto& write) noexcept
{
    if (place == nullptr)
        return write();
    const Where here(*place);
    write();
}

/// Stores nothing, and fails, for an empty text or one that is not well-formed UTF-8, which it does not record. Running
/// out of memory is `CF_R_NO_MEMORY`.
CfResult CreateString(const CRdfFwString& string, CFSTR* pString) noexcept
{
    const std::string_view text = string.View();
    if (text.empty())
        return CF_R_NOT_EXISTING;
    if (text.size() >= CF_ZERO_TERMINATED) [[unlikely]]
        return CF_R_NO_MEMORY;
    return CfCreateCFSTRfromUTF8(text.data(), static_cast<std::uint32_t>(text.size()), pString);
}

/// The same, with the record of a text that is not empty and does not convert.
CfResult CreateReportedString(const CRdfFwString& string, CFSTR* pString)
{
    const CfResult result = CreateString(string, pString);
    if (Failed(result) && !string.View().empty()) [[unlikely]]
        detail::ReportLost(string);
    return result;
}

/// What `ToCf` gives, with the record of what it lost.
template <class Value>
auto Reported(const Value& value)
{
    auto converted = detail::Convert(value);
    if (detail::Lost(value, converted)) [[unlikely]]
        detail::ReportLost(value);
    return converted;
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

CCfString detail::Convert(const CRdfFwString& string)
{
    CCfString text;
    // An empty text needs no handle.
    if (!string.View().empty())
        Ignore(CreateString(string, text.Put()));
    return text;
}

CCfVariant detail::Convert(const CRdfFwVariant& value)
{
    CCfVariant variant;
    Ignore(CRdfToVantor::GetVariant(value, variant));
    return variant;
}

void detail::ReportLost(const CRdfFwString& string, const Place* place) noexcept
{
    WriteIn(place, [&]() noexcept { ReportMalformed(string.View()); });
}

void detail::ReportLost(const CRdfFwVariant& value, const Place* place) noexcept
{
    WriteIn(place, [&]() noexcept {
        // A text says what it is; the rest go by their kind.
        if (value.GetType() == RdfFwDataType::String)
            return ReportMalformed(value.View());
        Trace::Write(Trace::kFailure, "A value of kind %1 that the host cannot take reaches it empty",
                     std::uint32_t{static_cast<std::uint8_t>(value.GetType())});
    });
}

CCfString ToCf(const CRdfFwString& string)
{
    return Reported(string);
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
    return Reported(value);
}

CfResult Store(const CRdfFwString& string, CFSTR* pString) noexcept
try {
    if (Failed(CreateReportedString(string, pString)))
        *pString = CCfString().CopyString();
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult StoreUnlessEmpty(const CRdfFwString& string, CFSTR* pString) noexcept
try {
    return Failed(CreateReportedString(string, pString)) ? CF_R_NOT_EXISTING : CF_SUCCESS;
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
