#include "tests/support/scriptsamples.h"

namespace test {

using namespace HmiGfx;

namespace {

void FillTag(const Ptr<IGfxRdfBrenwickReferencedObject>& object)
{
    Require(object->SetReferencedObject(Named(L"Level").Get()));
    Require(object->SetObjectType(1));
    Require(object->SetIOType(3));
    Require(object->SetScriptAlias(CCfString(L"level").GetString()));
}

void FillConstant(const Ptr<IGfxRdfBrenwickReferencedObject>& object)
{
    const CCfVariant value(std::int32_t{80});
    Require(object->SetObjectType(2));
    Require(object->SetIOType(1));
    Require(object->SetScriptAlias(CCfString(L"limit").GetString()));
    Require(Hmi::Query<IGfxRdfBrenwickReferencedObject2>(object)->SetConstantValue(&value));
}

void FillJob(const Ptr<IGfxRDFVantorJob>& job)
{
    Require(job->SetActionType(2));
    Require(job->SetActionRef(Id(30).Get()));
    Require(job->SetEnableControlTag(Named(L"Enable").Get()));
    Require(job->SetEnableControlTagBitNumber(7));
    Require(job->SetDisabledAtStartup(1));
    Require(Hmi::Query<IGfxRDFVantorJob2>(job)->SetSchedulerID(0x80000009));
    FillTag(Get(job, &IGfxRDFVantorJob::AddReferencedObject));
    FillConstant(Get(job, &IGfxRDFVantorJob::AddReferencedObject));
    for (std::uint8_t kind = 1; kind <= 6; ++kind)
        FillTrigger(Get(job, &IGfxRDFVantorJob::AddTrigger, kind, 10U + kind));
}

void FillScript(const Ptr<IGfxRdfBrenwickScript>& script, const std::wstring& name)
{
    Require(script->SetFunctionName(CCfString(name).GetString()));
    Require(script->SetScriptType(2));
    Require(script->SetCode(CCfString(L"export function " + name + L"() {}").GetString()));
}

void AddParameter(const Ptr<IGfxRdfBrenwickFunctionCall2>& call, std::uint8_t type, const CCfVariant& value)
{
    const auto parameter =
        Hmi::Query<IGfxRdfVantorFunctionCallParameter2>(Get(call, &IGfxRdfBrenwickFunctionCall2::AddParameter));
    Require(parameter->SetParameterType(type));
    Require(parameter->SetValue(&value));
}

} // namespace

CCfREF Id(std::uint32_t object)
{
    return CCfREF::RefFromValues(0, object, 0);
}

CCfSREF Named(std::wstring_view name)
{
    return CCfSREF::FromName(CCfString(name).GetString());
}

void FillTrigger(const Ptr<IGfxRdfBrenwickTrigger>& trigger)
{
    const auto editor = Hmi::Query<IGfxRdfBrenwickTrigger2>(trigger);
    Require(editor->SetName(CCfString(L"when").GetString()));
    switch (Get(trigger, &IGfxRdfBrenwickTrigger::GetTriggerType)) {
    case 1:
        return Require(editor->SetTimeStamp(0x8000000000000001));
    case 2:
        return Require(editor->SetCycleId(Id(20).Get()));
    case 3:
        Require(editor->SetEventId(21));
        return Require(editor->SetEventSource(Id(22).Get()));
    case 4:
        Require(editor->SetCycleId(Id(23).Get()));
        return Require(editor->SetTag(Named(L"Flow").Get()));
    case 5:
        Require(editor->SetLanguage(1031));
        Require(editor->SetAlarmFilter(CCfString(L"State = 1").GetString()));
        Require(editor->AddSystemID(7));
        return Require(editor->AddSystemID(9));
    default:
        return Require(editor->SetRecurrenceId(Id(24).Get()));
    }
}

void FillFunctionList(const Ptr<IGfxRdfBrenwickFunctionList>& list)
{
    const auto editor = Hmi::Query<IGfxRdfBrenwickFunctionList2>(list);
    Require(editor->SetName(CCfString(L"OnClick").GetString()));
    for (const std::uint32_t callId : {4U, 2U, 4U})
        Require(editor->AddFunctionCall(callId));
}

void FillFunctionCall(const Ptr<IGfxRdfBrenwickFunctionCall>& call)
{
    const auto editor = Hmi::Query<IGfxRdfBrenwickFunctionCall2>(call);
    Require(editor->SetFunctionToCall(Id(40).Get()));
    Require(editor->SetReturnValueTag(Named(L"Result").Get()));
    AddParameter(editor, 1, CCfVariant(std::int32_t{5}));
    AddParameter(editor, 2, CCfVariant(CCfSREF(tagCFREF{0, 0, 2, 0, 0, 0})));
}

Ptr<IGfxRdfVantorJobsFile> SampleJobsFile()
{
    auto file = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFVantorJobsFileInstance);
    FillJob(Get(file, &IGfxRdfVantorJobsFile::AddJob, 1U));
    Get(file, &IGfxRdfVantorJobsFile::AddJob, 2U);
    return file;
}

void AddSampleScriptModules(const Ptr<IGfxRdfScriptModuleFile>& root)
{
    const auto module =
        Hmi::Query<IGfxRdfBrenwickScriptModule2>(Get(root, &IGfxRdfScriptModuleFile::AddScriptModule, 1U));
    Get(root, &IGfxRdfScriptModuleFile::AddScriptModule, 2U);
    Require(module->SetName(CCfString(L"Pumpen\u00FCbersicht").GetString()));
    Require(module->SetScriptType(1));
    Require(module->SetGlobalSection(CCfString(L"let runs;").GetString()));
    Require(module->AddReferencedScriptLibrary(Named(L"Maths").Get()));
    Require(module->AddReferencedScriptLibrary(CCfSREF(*Id(50).Get()).Get()));

    const auto start = Get(root, &IGfxRdfScriptModuleFile::AddScript, 1U, 7U);
    FillScript(start, L"Start");
    FillTag(Get(start, &IGfxRdfBrenwickScript2::AddReferencedObject));
    FillScript(Get(root, &IGfxRdfScriptModuleFile::AddScript, 1U, 8U), L"Stop");
}

Ptr<IGfxRdfScriptModuleFile> SampleScriptModuleFile()
{
    auto file = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFScriptModuleFileInstance);
    AddSampleScriptModules(file);
    return file;
}

} // namespace test
