// A source that both targets build, whose only code for Windows stands in a header; see windowsonly.h.

#include "boundaries/windowsonly.h"
