#pragma once

// Each makes an empty root.

#include "cordane/simplehmiptr.h"
#include "gfxvelisto/jobs.h"

namespace HmiGfx {

Hmi::CSimpleHmiPtr<IGfxRdfVantorJobsFile> CreateVantorJobsFile();

} // namespace HmiGfx
