#pragma once

// Jobs and scripts with every kind of content that a file carries, and with nothing that it does not.

#include "gfxvelisto/functionlists.h"
#include "gfxvelisto/jobs.h"
#include "gfxvelisto/scripts.h"
#include "tests/support/library.h"

namespace test {

/// A reference that names only an object.
CCfREF Id(std::uint32_t object);
CCfSREF Named(std::wstring_view name);

/// Sets every field of the trigger's kind.
void FillTrigger(const Ptr<HmiGfx::IGfxRdfBrenwickTrigger>& trigger);
void FillFunctionList(const Ptr<HmiGfx::IGfxRdfBrenwickFunctionList>& list);
void FillFunctionCall(const Ptr<HmiGfx::IGfxRdfBrenwickFunctionCall>& call);

/// Job 1, with a tag, a constant and the triggers 11 to 16 of the kinds 1 to 6, and the empty job 2.
Ptr<HmiGfx::IGfxRdfVantorJobsFile> SampleJobsFile();

/// Module 1, with two libraries and two scripts that export, and the empty module 2.
void AddSampleScriptModules(const Ptr<HmiGfx::IGfxRdfScriptModuleFile>& root);
Ptr<HmiGfx::IGfxRdfScriptModuleFile> SampleScriptModuleFile();

} // namespace test
