#pragma once

// Jobs and scripts as text, taken through every getter that they have: one line for each object.

#include "gfxvelisto/functionlists.h"
#include "gfxvelisto/jobs.h"
#include "gfxvelisto/scripts.h"
#include "tests/support/library.h"

#include <string>

namespace test {

std::string Describe(const Ptr<HmiGfx::IGfxRdfBrenwickReferencedObject>& object);
std::string Describe(const Ptr<HmiGfx::IGfxRdfBrenwickTrigger>& trigger);
std::string Describe(const Ptr<HmiGfx::IGfxRDFVantorJob>& job);
std::string Describe(const Ptr<HmiGfx::IGfxRdfBrenwickScript>& script);
std::string Describe(const Ptr<HmiGfx::IGfxRdfBrenwickScriptModule>& module);
std::string Describe(const Ptr<HmiGfx::IGfxRdfBrenwickFunctionList>& list);
std::string Describe(const Ptr<HmiGfx::IGfxRdfVantorFunctionCallParameter>& parameter);
std::string Describe(const Ptr<HmiGfx::IGfxRdfBrenwickFunctionCall>& call);

std::string DescribeJobs(const Ptr<HmiGfx::IGfxRdfVantorJobsFile>& file);
std::string DescribeScriptModules(const Ptr<HmiGfx::IGfxRdfScriptModuleFile>& root);

} // namespace test
