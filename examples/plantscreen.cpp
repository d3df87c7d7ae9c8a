// An example host. It builds a screen, takes it through an RDF file, and edits the file's content.
//
//     plantscreen [file]

#include "gfxvelisto/screen.h"
#include "gfxvelisto/velisto.h"
#include "host/host.h"
#include "os/os.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using namespace HmiGfx;
using host::Ptr;
namespace fs = std::filesystem;
namespace properties = host::properties;

/// A file's header tells who wrote it.
constexpr std::uint8_t kOrigin = 6;
constexpr std::uint32_t kOriginVersion = 1;

// These ids tie a host's item to its counterpart in the file: WidenTank and Run both find the tank
// by its number.
constexpr std::uint32_t kTank = 1;
constexpr std::uint32_t kPump = 2;

// Turns a failed result into an exception that names the step, so callers can write their calls in
// sequence and leave the reporting to main.
void Check(CfResult result, const char* step)
{
    if (Failed(result))
        throw std::runtime_error((std::ostringstream() << step << " failed with 0x" << std::hex << result).str());
}

// The result is both what gets written and what the screens read back are compared with. Anything
// added here needs a place in Describe too, or Compare will not notice its loss.
Ptr<host::Screen> BuildScreen(const Ptr<host::TypeRepository>& types)
{
    auto screen = Hmi::Make<host::Screen>(types);
    screen->Set(properties::Name, L"Pump station");

    host::Item& tank = screen->AddItem(host::types::Bar, kTank);
    tank.Set(properties::Name, L"Tank").Set(properties::Width, 120U);
    tank.At(properties::ProcessValue).BindTo(L"Tank1.Level");

    host::Item& pump = screen->AddItem(host::types::Button, kPump);
    pump.Set(properties::Name, L"Pump").Set(properties::Width, 80U);
    host::Script& start = screen->AddModule(1, L"Handlers").AddScript(1, L"Start", L"export function Start() {}");
    pump.On(host::events::Tapped).AddScript(start);
    return screen;
}

std::string Narrow(std::wstring_view text)
{
    return CCfString(text).GetUtf8String();
}

// The type is tested before the string member is read, so an element without a text as its name
// yields a placeholder.
std::string NameOf(const host::Element& element)
{
    const CCfVariant name = element.ValueOf(properties::Name);
    return name.vt == CF_VT_STRING ? Narrow(CfStringView(name.string)) : "(no name)";
}

/// All that `BuildScreen` gives a screen.
std::string Describe(const host::Screen& screen)
{
    std::ostringstream text;
    text << "  screen " << NameOf(screen) << '\n';
    for (const auto& [id, item] : screen.items) {
        // Reads the unsigned member without a test of the type, which relies on widths being set
        // as unsigned 32-bit values, as in BuildScreen, WidenTank and Run.
        text << "    " << id << ' ' << NameOf(*item) << ": type " << item->type.id << ", width "
             << item->ValueOf(properties::Width).u32;
        // A missing tag or script is put into words instead of being skipped, so a reference that
        // is lost on the way makes the texts differ.
        for (const auto& dynamic : item->At(properties::ProcessValue).dynamics)
            text << ", shows " << (dynamic->tag ? Narrow(CfStringView(dynamic->tag->name)) : "no tag");
        for (const auto& action : item->On(host::events::Tapped).actions)
            text << ", a tap runs " << (action->script ? Narrow(action->script->code) : "no script");
        text << '\n';
    }
    return text.str();
}

void Save(const CCfBlob& blob, const fs::path& path)
{
    std::ofstream file(path, std::ios::binary);
    // The flush pushes buffered bytes out before the test; otherwise a late write error would
    // surface only in the destructor, which reports nothing. A file that could not be opened fails
    // here too.
    if (!file.write(static_cast<const char*>(CfBlobData(blob.Get())), CfBlobByteLen(blob.Get())).flush())
        throw std::runtime_error("cannot write " + path.string());
}

CCfBlob Load(const fs::path& path)
{
    // For a missing file, file_size throws an exception that main's handler also catches. Should
    // the file yield fewer bytes than this size, the read below fails.
    std::string bytes(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return {bytes.data(), static_cast<std::uint32_t>(bytes.size())};
}

// Fills a fresh host screen, so nothing from an earlier read can make a comparison succeed. The
// temporary reader lives until the whole Check statement ends, which spans the call.
Ptr<host::Screen> ReadScreen(IGfxVelisto& accessor, const Ptr<host::TypeRepository>& types, const CCfBlob& blob)
{
    auto screen = Hmi::Make<host::Screen>(types);
    std::uint8_t origin = 0;
    std::uint32_t originVersion = 0;
    Check(accessor.ReadScreen(Hmi::Make<host::ConfigReader>().Get(), types.Get(), screen.Get(), blob.Get(), &origin,
                              &originVersion),
          "ReadScreen");
    return screen;
}

/// The object model works on a file's content without any host object.
CCfBlob WidenTank(IGfxVelisto& accessor, const CCfBlob& blob, std::uint32_t width)
{
    Ptr<IGfxRDFScreen> model;
    Check(accessor.CreateIGfxRDFScreenInstance(model.Put()), "CreateIGfxRDFScreenInstance");
    Check(model->ReadFromRDF(blob.Get()), "ReadFromRDF");
    const CCfVariant value(width);
    // The tank already has a width in the file, so the call asks for replacement. The value is
    // passed by address and therefore needs a named variable.
    Check(model->SetScreenItemProperty(kTank, properties::Width, 0, &value, /*replace=*/1), "SetScreenItemProperty");
    CCfBlob edited;
    Check(model->WriteToRDF(edited.Put()), "WriteToRDF");
    return edited;
}

// Screens count as equal when their descriptions are, so only what Describe prints is compared.
// The found screen is printed first, and thus stays visible when the exception brings the expected
// one.
void Compare(const char* title, const host::Screen& found, const host::Screen& expected)
{
    std::cout << title << '\n' << Describe(found);
    if (Describe(found) != Describe(expected))
        throw std::runtime_error("the screen did not come back; expected\n" + Describe(expected));
}

// Makes two round trips: the built screen through the file, then the file's content through an
// edit by the object model. The second is checked by making the same edit on the host's screen.
void Run(IGfxVelisto& accessor, const fs::path& path)
{
    const host::Classes classes; // reading asks the host for script modules and type processors
    const auto types = Hmi::Make<host::TypeRepository>();
    const auto screen = BuildScreen(types);

    CCfBlob written;
    Check(accessor.WriteScreen(screen.Get(), written.Put(), kOrigin, kOriginVersion), "WriteScreen");
    Save(written, path);
    std::cout << "Wrote " << written.Bytes().size() << " bytes to " << path.string() << '\n';

    // Reads the file back instead of reusing `written`, so that the comparison covers Save and
    // Load as well.
    const CCfBlob file = Load(path);
    Compare("Read into a new screen:", *ReadScreen(accessor, types, file), *screen);

    constexpr std::uint32_t kNewWidth = 200;
    // Has to follow the first comparison, which still expects the width of 120; from here on both
    // sides should have 200.
    screen->FindItem(kTank)->Set(properties::Width, kNewWidth);
    Compare("Edited through the object model:", *ReadScreen(accessor, types, WidenTank(accessor, file, kNewWidth)),
            *screen);
}

/// Makes the library's class known while it lives, so that it can be created by its id.
class Registration {
public:
    explicit Registration(const os::Library& library)
    {
        // If this throws, the destructor does not run, so a class that was never registered is not
        // revoked.
        Check(CfRegisterClass(&CLSID_GfxVelisto, library.Find<CfClassFactory>("CfCreateInstanceModule")), "loading");
    }
    ~Registration() { CfRevokeClass(&CLSID_GfxVelisto); }
    // A copy would revoke the class a second time, and possibly while the first registration is
    // still in use.
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
};

} // namespace

int main(int argc, char** argv)
try {
    // The library must outlive every object that it hands out, and its class must be revoked before it goes.
    const os::Library library(LIBRARY_FOLDER "/GfxVelisto");
    const Registration registration(library);
    // Locals are destroyed in reverse order: the accessor is released first, then the class is
    // revoked, then the library goes. The order of these three declarations must stay.
    Ptr<IGfxVelisto> accessor;
    Check(Hmi::CreateInstance(CLSID_GfxVelisto, accessor), "CfCreateInstance");

    // Without an argument the file is put beside the program, going by the path in argv[0].
    Run(*accessor, argc > 1 ? fs::path(argv[1]) : fs::path(argv[0]).replace_filename("plantscreen.rdf"));
} catch (const std::exception& error) {
    // In a function try block the locals of main are already destroyed here, so the handler can
    // use only the exception.
    std::cerr << "plantscreen: " << error.what() << '\n';
    return 1;
}
