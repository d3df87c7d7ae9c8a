/*
 * Declares one factory for each kind of root; callers get interface pointers and need not know the
 * implementing classes, which stay in their own source files.
 */
#pragma once

// Each makes an empty root.

#include "cordane/simplehmiptr.h"
#include "gfxvelisto/faceplatetype.h"
#include "gfxvelisto/jobs.h"
#include "gfxvelisto/screen.h"
#include "gfxvelisto/scripts.h"

namespace HmiGfx {

Hmi::CSimpleHmiPtr<IGfxRDFScreen> CreateScreen();
Hmi::CSimpleHmiPtr<IGfxRDFFacePlateType> CreateFacePlateType();
Hmi::CSimpleHmiPtr<IGfxRdfScriptModuleFile> CreateScriptModuleFile();
Hmi::CSimpleHmiPtr<IGfxRdfVantorJobsFile> CreateVantorJobsFile();

} // namespace HmiGfx
