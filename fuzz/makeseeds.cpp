// Writes the fuzz targets' seeds, each made by the library's own writers from a sample:
//
//     makeseeds FOLDER      gives FOLDER/<target>/<seed>.rdf

#include "gfxvelisto/jobs.h"
#include "gfxvelisto/scripts.h"
#include "host/host.h"
#include "tests/support/faceplatesamples.h"
#include "tests/support/hostfiles.h"
#include "tests/support/hostsamples.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptsamples.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace {

namespace fs = std::filesystem;
using test::Bytes;

Bytes Checked(CfResult result, Bytes bytes)
{
    test::Require(result);
    return bytes;
}

Bytes HostScreen()
{
    Bytes bytes;
    return Checked(test::WriteScreen(*test::SampleScreen(), bytes), bytes);
}

Bytes HostStyle()
{
    Bytes bytes;
    return Checked(test::WriteStyle(*test::SampleStyle(), bytes), bytes);
}

// A faceplate type is written together with a screen, here the same sample that HostScreen writes.
Bytes HostFaceplateType()
{
    Bytes bytes;
    return Checked(test::WriteFaceplateType(*test::SampleFaceplateType(), *test::SampleScreen(), bytes), bytes);
}

void Save(const fs::path& path, const Bytes& bytes)
{
    // On a first run neither FOLDER nor the target's folder needs to exist, and folders that are
    // there already are no error.
    fs::create_directories(path.parent_path());
    // Binary mode keeps the bytes as they are where text mode could turn line ends, and opening
    // empties an older file of that name.
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out an error while the stream can still be asked, since the destructor
    // would close the file without a word. A file that did not open fails the same test, because a
    // write on a failed stream does nothing.
    if (!file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

// The try block is the body of main itself, so a std::exception from a sample, a writer or Save
// ends in exit code 1. Running off the end gives 0.
int main(int argc, char** argv)
try {
    if (argc != 2) {
        std::cerr << "usage: makeseeds FOLDER\n";
        return 2;
    }
    // Lives to the end of main, so that it outlasts the making of the samples and blobs below.
    const host::Classes classes;
    const Bytes screen = test::Write(test::SampleScreenRoot());
    const Bytes faceplateType = test::Write(test::SampleFacePlateType());
    const Bytes hostScreen = HostScreen();
    const Bytes hostFaceplateType = HostFaceplateType();

    // A target also gets the blobs of the other writers of its file kind.
    const std::multimap<std::string, std::pair<std::string, Bytes>> seeds{
        {"screenroot", {"screen", screen}},
        {"screenroot", {"hostscreen", hostScreen}},
        {"faceplatetyperoot", {"faceplatetype", faceplateType}},
        {"faceplatetyperoot", {"hostfaceplatetype", hostFaceplateType}},
        {"scriptmoduleroot", {"scriptmodules", test::Write(test::SampleScriptModuleFile())}},
        {"jobsroot", {"jobs", test::Write(test::SampleJobsFile())}},
        {"readscreen", {"hostscreen", hostScreen}},
        {"readscreen", {"screen", screen}},
        {"readstyle", {"hoststyle", HostStyle()}},
        {"readfaceplatetype", {"hostfaceplatetype", hostFaceplateType}},
        {"readfaceplatetype", {"faceplatetype", faceplateType}},
    };
    // Every blob has been made by now, so a writer that throws leaves no file behind. With FOLDER
    // given as out, readscreen and hostscreen become out/readscreen/hostscreen.rdf.
    for (const auto& [target, seed] : seeds)
        Save(fs::path(argv[1]) / target / (seed.first + ".rdf"), seed.second);
} catch (const std::exception& error) {
    std::cerr << "makeseeds: " << error.what() << '\n';
    return 1;
}
