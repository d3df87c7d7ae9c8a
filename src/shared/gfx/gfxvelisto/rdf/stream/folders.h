#pragma once

// All that the library asks of Qt.

#include "gfxvelisto/stringholders.h"

#include <vector>

/// With forward slashes, and without dot segments or a separator at its end.
CCfSmartString CleanPath(const CCfString& path);

/// The names of the files in `folder` that end with `ending` in either case, hidden ones too, in no
/// particular order.
std::vector<CCfSmartString> ListFiles(const CCfString& folder, const char* ending);
