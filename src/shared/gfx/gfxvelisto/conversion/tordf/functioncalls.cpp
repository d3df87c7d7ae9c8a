#include "conversion/tordf/hmiscreentordf.h"

#include "support/values.h"

using namespace HmiGfx;

namespace {

CRdfVantorFunctionCallParameter GetValueParameter(const Hmi::CSimpleHmiPtr<IHmiValueParameter>& hmiParameter)
{
    if (!hmiParameter)
        return {};
    return {CRdfVantorFunctionCallParameterType::VALUE, ToRdf(Hmi::Get(hmiParameter, &IHmiValueParameter::GetValue))};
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
    const auto collection = Hmi::Ask(hmiFunctionList, &IHmiFunctionList::GetFunctionCalls);
    RETURN_IF_FAILED(collection.result);
    const Hmi::Items calls(collection.value);
    CfResult last = calls.GetCountResult();
    for (const auto& [index, result, item] : calls) {
        Essential(result);
        const Where here(Kind::Call, index);
        if (const auto hmiCall = Hmi::Query<IHmiFunctionCall>(item))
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
    call.FunctionToCall = ToRdf(Hmi::Get(hmiFunctionCall, &IHmiFunctionCall::GetFunctionToCall));
    call.ReturnValueTag = ToRdf(Hmi::Get(hmiFunctionCall, &IHmiFunctionCall::GetReturnValueTag));
    RETURN_IF_FAILED(ProcessParameters(list, call, hmiFunctionCall, depth));

    list.FunctionCallIds.push_back(call.Id);
    m_screenCatalog.FunctionCalls.AddFunctionCall(std::move(call)); // never refused: each call gets an id of its own
    return CF_SUCCESS;
}

CfResult CHmiScreenToRdf::ProcessParameters(CRdfVantorFunctionList& list, CRdfVantorFunctionCall& call,
                                            const Ptr<IHmiFunctionCall>& hmiFunctionCall, unsigned depth)
{
    const auto collection = Hmi::Ask(hmiFunctionCall, &IHmiFunctionCall::GetParameters);
    RETURN_IF_FAILED(collection.result);
    const Hmi::Items parameters(collection.value);
    CfResult last = parameters.GetCountResult();
    for (const auto& [index, result, item] : parameters) {
        Essential(result);
        const Where here(Kind::Parameter, index);
        const auto hmiParameter = Hmi::Query<IHmiFunctionParameter>(item);
        if (!hmiParameter)
            continue;
        switch (Hmi::Get(hmiParameter, &IHmiFunctionParameter::GetKind)) {
        case HmiParameterKind::Value:
            call.Parameters.push_back(GetValueParameter(Hmi::Query<IHmiValueParameter>(item)));
            last = CF_SUCCESS;
            break;
        case HmiParameterKind::Call:
            if (const auto hmiCallParameter = Hmi::Query<IHmiCallParameter>(item))
                last = Essential(ProcessCallParameter(list, call, hmiCallParameter, depth));
            else
                ValueCheck::Refuse("%1: A parameter of kind 2 lacks the interface of its kind");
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
    const auto [result, nested] = Hmi::Ask(hmiParameter, &IHmiCallParameter::GetFunctionCall);
    RETURN_IF_FAILED(result);
    RETURN_IF_FAILED(ProcessFunctionCall(list, nested, depth + 1));
    call.Parameters.push_back(GetCallParameter(list.FunctionCallIds.back()));
    return CF_SUCCESS;
}
