// Loads the library as a host would, and obtains the accessor.

#include "gfxvelisto/object.h"
#include "gfxvelisto/velisto.h"
#include "os/os.h"

#include <filesystem>
#include <iostream>

int main(int /*argc*/, char** argv)
{
    const os::Library library(std::filesystem::path(argv[0]).replace_filename("GfxVelisto").string());
    Hmi::CSimpleHmiPtr<HmiGfx::IGfxVelisto> accessor;
    if (CfFailed(CfRegisterClass(&HmiGfx::CLSID_GfxVelisto, library.Find<CfClassFactory>("CfCreateInstanceModule"))) ||
        CfFailed(Hmi::CreateInstance(HmiGfx::CLSID_GfxVelisto, accessor))) {
        std::cerr << "GfxVelisto could not be loaded\n";
        return 1;
    }
    std::cout << "GfxVelisto is loaded\n";
}
