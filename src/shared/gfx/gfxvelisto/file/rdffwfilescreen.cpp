#include "file/rdffwfilescreen.h"

#include "conversion/tordf/hmiscreentordf.h"

namespace HmiGfx {

CfResult CRdfFwFileScreen::SetScreen(IHmiScreen& screen)
{
    return Trace::Report(THIS_OPERATION, CHmiScreenToRdf(GetCatalog()).GetRdfScreen(&screen));
}

} // namespace HmiGfx
