#include "conversion/tordf/hmiscreentordf.h"

#include "support/values.h"

using namespace HmiGfx;

namespace {

CRdfVantorFunctionCallParameter GetValueParameter(const Hmi::CSimpleHmiPtr<IHmiValueParameter>& hmiParameter)
{
    return {CRdfVantorFunctionCallParameterType::VALUE, ToRdf(Hmi::Get<&IHmiValueParameter::GetValue>(hmiParameter))};
}

CRdfVantorFunctionCallParameter GetCallParameter(std::uint32_t callId)
{
    const tagCFREF call{0, 1, callId, 0, 0, 0};
    return {CRdfVantorFunctionCallParameterType::FUNCTION_ID,
            CRdfFwVariant(CRdfFwSRef{.Type = CRdfFwSRefType::Id, .Id = ToRdf(&call)})};
}

} // namespace

CfResult CHmiScreenToRdf::ProcessFunctionCalls(CRdfVantorFunctionList& list,
                                               const Ptr<IHmiFunctionList>& hmiFunctionList)
{
    const auto collection = Hmi::Ask<&IHmiFunctionList::GetFunctionCalls, Hmi::Required>(hmiFunctionList);
    RETURN_IF_FAILED(collection.result);
    const auto calls = Hmi::Items<Hmi::Required>(collection.value);
    CfResult last = calls.GetCountResult();
    for (const auto& [index, result, item] : calls) {
        Essential(result);
        const Where here(Kind::Call, index);
        if (const auto hmiCall = Hmi::Demand<IHmiFunctionCall>(item))
            last = Essential(ProcessFunctionCall(list, hmiCall, 1));
    }
    return last;
}

CfResult CHmiScreenToRdf::ProcessFunctionCall(CRdfVantorFunctionList& list,
                                              const Ptr<IHmiFunctionCall>& hmiFunctionCall, unsigned depth)
{
    CALLCHECK_REQUIRE(nullptr != hmiFunctionCall, CF_R_INVALID_ARGUMENTS);
    if (!MayNest(depth))
        return CF_R_FAILED;

    CRdfVantorFunctionCall call;
    call.Id = m_uiNextFunctionCallId++;
    call.FunctionToCall = ToRdf(Hmi::Get<&IHmiFunctionCall::GetFunctionToCall>(hmiFunctionCall));
    call.ReturnValueTag = ToRdf(Hmi::Get<&IHmiFunctionCall::GetReturnValueTag>(hmiFunctionCall));
    RETURN_IF_FAILED(ProcessParameters(list, call, hmiFunctionCall, depth));

    list.FunctionCallIds.push_back(call.Id);
    m_screenCatalog.FunctionCalls.AddFunctionCall(std::move(call)); // never refused: each call gets an id of its own
    return CF_SUCCESS;
}

CfResult CHmiScreenToRdf::ProcessParameters(CRdfVantorFunctionList& list, CRdfVantorFunctionCall& call,
                                            const Ptr<IHmiFunctionCall>& hmiFunctionCall, unsigned depth)
{
    const auto collection = Hmi::Ask<&IHmiFunctionCall::GetParameters, Hmi::Required>(hmiFunctionCall);
    RETURN_IF_FAILED(collection.result);
    const auto parameters = Hmi::Items<Hmi::Required>(collection.value);
    CfResult last = parameters.GetCountResult();
    for (const auto& [index, result, item] : parameters) {
        Essential(result);
        const Where here(Kind::Parameter, index);
        const auto hmiParameter = Hmi::Demand<IHmiFunctionParameter>(item);
        if (!hmiParameter)
            continue;
        constexpr const char* kLacking = "%1: A parameter of kind %2 lacks the interface of its kind";
        switch (const std::uint32_t kind = Hmi::Get<&IHmiFunctionParameter::GetKind, Hmi::Required>(hmiParameter)) {
        case HmiParameterKind::Value:
            if (const auto hmiValueParameter = Hmi::Demand<IHmiValueParameter>(item, kLacking, kind))
                call.Parameters.push_back(GetValueParameter(hmiValueParameter));
            last = CF_SUCCESS;
            break;
        case HmiParameterKind::Call:
            if (const auto hmiCallParameter = Hmi::Demand<IHmiCallParameter>(item, kLacking, kind))
                last = Essential(ProcessCallParameter(list, call, hmiCallParameter, depth));
            break;
        default:
            last = Essential(CF_R_FAILED);
        }
    }
    return last;
}

CfResult CHmiScreenToRdf::ProcessCallParameter(CRdfVantorFunctionList& list, CRdfVantorFunctionCall& call,
                                               const Ptr<IHmiCallParameter>& hmiParameter, unsigned depth)
{
    const auto [result, nested] = Hmi::Ask<&IHmiCallParameter::GetFunctionCall, Hmi::Required>(hmiParameter);
    RETURN_IF_FAILED(result);
    RETURN_IF_FAILED(ProcessFunctionCall(list, nested, depth + 1));
    call.Parameters.push_back(GetCallParameter(list.FunctionCallIds.back()));
    return CF_SUCCESS;
}
