#pragma once

#include "rdf/entity/jobs.h"

struct CRdfVantorScript {
    std::uint32_t ScriptId = 0;
    CRdfFwString FunctionName;
    CRdfVantorScriptType ScriptType;
    CRdfFwString Code;
    std::vector<CRdfVantorReferencedObjects> ReferencedObjects;

    static void Fields(auto& io, auto& script)
    {
        io(script.ScriptId, script.FunctionName, script.ScriptType, script.Code, script.ReferencedObjects);
    }
};

struct CRdfVantorScriptModule final : rdf::DataItem<CRdfVantorScriptModule, 0> {
    std::uint32_t ModuleId = 0;
    CRdfFwString Name;
    CRdfVantorScriptType ScriptType;
    CRdfFwString GlobalSection; ///< the code outside the functions
    std::vector<CRdfVantorScript> Scripts;
    std::vector<CRdfFwSRef> ReferencedScriptLibraries;

    using ScriptsEnumerator = rdf::Enumerator<&CRdfVantorScriptModule::Scripts>;
    using ReferencedScriptLibrariesEnumerator = rdf::Enumerator<&CRdfVantorScriptModule::ReferencedScriptLibraries>;

    static void Fields(auto& io, auto& module)
    {
        io(module.ModuleId, module.Name, module.ScriptType, module.GlobalSection, module.Scripts,
           module.ReferencedScriptLibraries);
    }
};

struct CRdfVantorFunctionList final : rdf::DataItem<CRdfVantorFunctionList, 0x116> {
    std::uint32_t Id = 0;
    CRdfFwString Name;
    std::vector<std::uint32_t> FunctionCallIds;
    std::vector<CRdfFwSRef> References; ///< only carried

    using FunctionCallsEnumerator = rdf::Enumerator<&CRdfVantorFunctionList::FunctionCallIds>;

    static void Fields(auto& io, auto& list) { io(list.Id, list.Name, list.FunctionCallIds, list.References); }
};

struct CRdfVantorFunctionCallParameter {
    CRdfVantorFunctionCallParameterType ParameterType;
    CRdfFwVariant Value;

    static void Fields(auto& io, auto& parameter) { io(parameter.ParameterType, parameter.Value); }
};

struct CRdfVantorFunctionCall final : rdf::DataItem<CRdfVantorFunctionCall, 0x124> {
    std::uint32_t Id = 0;
    CRdfFwVantorID FunctionToCall;
    std::vector<CRdfVantorFunctionCallParameter> Parameters;
    CRdfFwSRef ReturnValueTag;

    using FunctionCallParameterEnumerator = rdf::Enumerator<&CRdfVantorFunctionCall::Parameters>;

    static void Fields(auto& io, auto& call) { io(call.Id, call.FunctionToCall, call.Parameters, call.ReturnValueTag); }
};
