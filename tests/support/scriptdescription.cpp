#include "tests/support/scriptdescription.h"

#include "tests/support/description.h"

namespace test {

using namespace HmiGfx;

namespace {

std::string FieldsOfKind(const Ptr<IGfxRdfBrenwickTrigger>& trigger)
{
    using I = IGfxRdfBrenwickTrigger;
    switch (Get(trigger, &I::GetTriggerType)) {
    case 1:
        return Fields(trigger, &I::GetTimeStamp);
    case 2:
        return Fields(trigger, &I::GetCycleId);
    case 3:
        return Fields(trigger, &I::GetEventId, &I::GetEventSource);
    case 4:
        return Fields(trigger, &I::GetCycleId, &I::GetTag);
    case 5:
        return Fields(trigger, &I::GetLanguage, &I::GetAlarmFilter) +
               Values(trigger, &I::GetFirstSystemID, &I::GetNextSystemID);
    case 6:
        return Fields(trigger, &I::GetRecurrenceId);
    default:
        return {};
    }
}

} // namespace

std::string Describe(const Ptr<IGfxRdfBrenwickReferencedObject>& object)
{
    using I = IGfxRdfBrenwickReferencedObject2;
    return "object" +
           Fields(object, &I::GetReferencedObject, &I::GetObjectType, &I::GetIOType, &I::GetScriptAlias,
                  &I::GetConstantValue) +
           '\n';
}

std::string Describe(const Ptr<IGfxRdfBrenwickTrigger>& trigger)
{
    using I = IGfxRdfBrenwickTrigger;
    return "trigger" + Fields(trigger, &I::GetTriggerId, &I::GetTriggerType, &I::GetName) + FieldsOfKind(trigger) +
           '\n';
}

std::string Describe(const Ptr<IGfxRDFVantorJob>& job)
{
    using I = IGfxRDFVantorJob2;
    return "job" +
           Fields(job, &I::GetObjectID, &I::GetActionType, &I::GetActionRef, &I::GetEnableControlTag,
                  &I::GetEnableControlTagBitNumber, &I::GetDisabledAtStartup, &I::GetSchedulerID) +
           '\n' + Children(job, &I::GetFirstReferencedObject, &I::GetNextReferencedObject, Describe) +
           Children(job, &I::GetFirstTrigger, &I::GetNextTrigger, Describe);
}

std::string Describe(const Ptr<IGfxRdfBrenwickScript>& script)
{
    using I = IGfxRdfBrenwickScript2;
    return "script" + Fields(script, &I::GetScriptId, &I::GetFunctionName, &I::GetScriptType, &I::GetCode) + '\n' +
           Children(Hmi::Query<I>(script), &I::GetFirstReferencedObject, &I::GetNextReferencedObject, Describe);
}

std::string Describe(const Ptr<IGfxRdfBrenwickScriptModule>& module)
{
    using I = IGfxRdfBrenwickScriptModule2;
    return "module" + Fields(module, &I::GetModuleId, &I::GetName, &I::GetScriptType, &I::GetGlobalSection) +
           Values(module, &I::GetFirstReferencedScriptLibrary, &I::GetNextReferencedScriptLibrary) + '\n' +
           Children(module, &I::GetFirstScript, &I::GetNextScript, Describe);
}

std::string Describe(const Ptr<IGfxRdfBrenwickFunctionList>& list)
{
    using I = IGfxRdfBrenwickFunctionList;
    return "list" + Fields(list, &I::GetId, &I::GetName) +
           Values(list, &I::GetFirstFunctionCall, &I::GetNextFunctionCall) + '\n';
}

std::string Describe(const Ptr<IGfxRdfVantorFunctionCallParameter>& parameter)
{
    using I = IGfxRdfVantorFunctionCallParameter;
    return "parameter" + Fields(parameter, &I::GetParameterType, &I::GetValue) + '\n';
}

std::string Describe(const Ptr<IGfxRdfBrenwickFunctionCall>& call)
{
    using I = IGfxRdfBrenwickFunctionCall;
    return "call" + Fields(call, &I::GetId, &I::GetFunctionToCall, &I::GetReturnValueTag) + '\n' +
           Children(call, &I::GetFirstParameter, &I::NetxParameter, Describe);
}

std::string DescribeJobs(const Ptr<IGfxRdfVantorJobsFile>& file)
{
    return Children(file, &IGfxRdfVantorJobsFile::GetFirstJob, &IGfxRdfVantorJobsFile::GetNextJob, Describe);
}

std::string DescribeScriptModules(const Ptr<IGfxRdfScriptModuleFile>& root)
{
    return Children(root, &IGfxRdfScriptModuleFile::GetFirstScriptModule, &IGfxRdfScriptModuleFile::GetNextScriptModule,
                    Describe);
}

} // namespace test
