#pragma once

#include "zandelbasics/text.h"

namespace HmiGfx {

/// Unless `code` already exports a function, puts "export " before the first "function" that follows a
/// line feed, or else before one at the very start. It looks at the text alone, comments and strings
/// included, and changes nothing in what it has returned.
CRdfFwString NormaliseExport(const CRdfFwString& code);

} // namespace HmiGfx
