/*
 * Runs the screen conversion in either direction, with the file's own catalog as the target or the
 * source. The converters are temporaries, so what lasts between conversion and stream is the
 * catalog.
 */
#include "file/rdffwfilescreen.h"

#include "conversion/tohmi/rdfscreentohmi.h"
#include "conversion/tordf/hmiscreentordf.h"

namespace HmiGfx {

CfResult CRdfFwFileScreen::SetScreen(IHmiScreen& screen)
{
    return Trace::Report(THIS_OPERATION, CHmiScreenToRdf(GetCatalog()).GetRdfScreen(&screen));
}

CfResult CRdfFwFileScreen::GetScreen(IHmiConfigReader* pConfigReader, IHmiTypeRepository* pTypeRepository,
                                     IHmiScreen& screen)
{
    return Trace::Report(THIS_OPERATION,
                         CRdfScreenToHmi().GetHmiScreen(GetCatalog(), pConfigReader, pTypeRepository, &screen));
}

} // namespace HmiGfx
