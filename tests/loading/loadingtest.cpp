// The library as a host loads and unloads it at run time. This program does not link it.

#include "gfxvelisto/jobs.h"
#include "os/os.h"
#include "tests/support/library.h"
#include "tests/support/tracelog.h"
#include "zandelbasics/core.h"
#include "zandelbasics/creator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace HmiGfx;

// Takes the folder from the link to the running program, so the libraries are found beside it
// whatever the working directory is.
fs::path BuiltLibraries()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// The kernel lists mapped files with their paths in this text, so finding the name there tells
// that the library is still mapped, even when no pointer to it is left.
bool IsInTheProcess()
{
    return (std::ostringstream() << std::ifstream("/proc/self/maps").rdbuf()).str().find("libGfxVelisto") !=
           std::string::npos;
}

/// The library, loaded from `folder`.
struct Loaded {
    explicit Loaded(const fs::path& folder) : library(folder / "GfxVelisto") {}

    // Makes a new jobs file with one job on each call. The class factory comes by name out of the
    // loaded library and stands registered just long enough for one CreateInstance, so no
    // registration points into the library after it is unloaded.
    Ptr<IGfxRdfVantorJobsFile> JobsFile() const
    {
        Ptr<IGfxVelisto> accessor;
        CfRegisterClass(&CLSID_GfxVelisto, library.Find<CfClassFactory>("CfCreateInstanceModule"));
        Hmi::CreateInstance(CLSID_GfxVelisto, accessor);
        CfRevokeClass(&CLSID_GfxVelisto);

        Ptr<IGfxRdfVantorJobsFile> file;
        Ptr<IGfxRDFVantorJob> job;
        if (!accessor || Failed(accessor->CreateIGfxRDFVantorJobsFileInstance(file.Put())) ||
            Failed(file->AddJob(1, job.Put())))
            throw std::runtime_error("the library makes no jobs file");
        return file;
    }

    // Two separate files take part: the blob of the first is read by a second, new one. A failed
    // write returns its own result and nothing is read.
    CfResult WriteAndRead() const
    {
        CCfBlob blob;
        RETURN_IF_FAILED(JobsFile()->WriteToRDF(blob.Put()));
        return JobsFile()->ReadFromRDF(blob.Get());
    }

    // Objects got from JobsFile() run code in this library, so they must be released before this
    // member goes.
    os::Library library;
};

/// Product label files named `labels` in base/config/, which exists once there is one.
void PutLabels(const fs::path& base, const std::vector<std::string>& labels)
{
    for (const std::string& label : labels) {
        fs::create_directories(base / "config");
        std::ofstream(base / "config" / label).put(' ');
    }
}

/// A copy of the libraries in `folder` of a new temporary one, with `labels` in its config/.
struct Installation {
    explicit Installation(const std::vector<std::string>& labels, const fs::path& folder = "plant")
    {
        // mkdtemp replaces the six X in place, so it needs a string of its own to write to.
        std::string name = fs::temp_directory_path() / "gfxvelistoXXXXXX";
        if (mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        // Links are resolved here, since Started() compares this path letter by letter with the
        // one the library found.
        temporary = fs::canonical(name);
        base = temporary / folder;
        fs::create_directories(base / "bin");
        for (const fs::directory_entry& file : fs::directory_iterator(BuiltLibraries())) {
            if (file.path().extension() == ".so")
                fs::copy(file, base / "bin");
        }
        PutLabels(base, labels);
    }
    ~Installation() { fs::remove_all(temporary); }

    fs::path temporary;
    fs::path base;
};

TEST(Loading, TheLibraryIsGoneOnceUnloadedAndLoadsAgain)
{
    for (int round = 0; round < 3; ++round) {
        {
            const Loaded loaded(BuiltLibraries());
            EXPECT_OK(loaded.WriteAndRead());
            EXPECT_TRUE(IsInTheProcess());
            // This is asked of code that outlives the library: catalog 4098 has a creator while
            // the library is loaded, and the loop below finds none afterwards.
            EXPECT_NE(RdfFwFrameworkCatalogCreator::CreateInstanceForCatalog(4098), nullptr);
        }
        ASSERT_FALSE(IsInTheProcess());
        for (const CRdfFwCatalogId id : {512, 4098, 322})
            EXPECT_EQ(RdfFwFrameworkCatalogCreator::CreateInstanceForCatalog(id), nullptr);
    }
}

TEST(Loading, TheLibraryExportsOnlyItsEntryPointsAndConversions)
{
    const std::string command =
        NM_PROGRAM " -DC --defined-only --format=just-symbols '" + (BuiltLibraries() / "libGfxVelisto.so'").string();
    const std::unique_ptr<FILE, int (*)(FILE*)> listing(popen(command.c_str(), "r"), pclose);
    ASSERT_NE(listing, nullptr);
    std::vector<std::string> exports;
    // Cuts each line at the first parenthesis or at the line end, so `Name(int)` becomes `Name`
    // and overloads look alike.
    for (std::array<char, 1024> line{}; std::fgets(line.data(), line.size(), listing.get()) != nullptr;)
        exports.emplace_back(line.data(), std::strcspn(line.data(), "(\n"));

    EXPECT_THAT(exports, testing::IsSupersetOf({"CfInitModule", "CfExitModule", "CfCreateInstanceModule"}));
    // A pattern must match the whole name, so one exported symbol outside them fails the test.
    // `vtable for CVantorToRdf` would pass by the second one.
    EXPECT_THAT(exports, testing::Each(testing::MatchesRegex("Cf(Init|Exit|CreateInstance)Module|"
                                                             "CVantorToRdf::.*|.* for CVantorToRdf|CRdfToVantor::.*|"
                                                             "conversions::faceplateProperty::Get.*")));
}

TEST(Loading, WithoutAUsefulLabelFileNothingIsReadOrWritten)
{
    const std::string noneListed = "has a wrong amount of (0) product label files. ";
    // In the first two cases no file counts as a label file: there is none, or it ends in .txt.
    // The third has one with an unfit name. The last has no complaint of its own, as its files get
    // past both checks and only then yield no version.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, noneListed},
        {{"product_1.0.0.0_1.txt"}, noneListed},
        {{"settings_1.0.0.0_1.rdf"}, "has no valid product label file. "},
        {{"Product.rdf", "product_256.0.0.0_7.rdf"}, ""},
    };
    for (const auto& [labels, complaint] : cases) {
        const Installation installation(labels);
        const Loaded loaded(installation.base / "bin");
        TraceLog log;
        const auto file = loaded.JobsFile();

        const std::string latest = "CFrameWorkHelper::GetLatestProductVersion: Failed to ";
        const std::string noVersion = latest + "find max VersionNumber and ACL from Product-Label-File. ";
        std::vector<std::string> records = {noVersion + "0"};
        // With a complaint the failure code 80000000 runs through all records; without one the
        // version search reports 0. The Init record follows in both cases.
        if (!complaint.empty())
            records = {"CFrameWorkHelper::GetProductLabelFileNames: The project base path (" +
                           (installation.base / "config").string() + ") " + complaint,
                       latest + "read Product-Label-File. 80000000", noVersion + "80000000"};
        records.emplace_back("CRdfFwFileBase::Init: Failed to initialize the rdf framework. Error code: 80000000");
        EXPECT_EQ(log.Take(), records);

        CCfBlob blob;
        EXPECT_EQ(file->WriteToRDF(blob.Put()), CF_R_FAILED);
        EXPECT_THAT(
            log.Take(),
            testing::ElementsAre(
                "CRdfFwFileBase::StartWritingToRDF: Failed. Invalid object state",
                "CRdfFwFileBase::InternalWriteRdf: Start writing to rdf Failed. Error code: 2147483658",
                FailureRecord("CRdfFwFileBase::InternalWriteRdf", CF_R_FAILED),
                "CRdfFwFileBase::WriteRdf: Caclulating the size of the buffer failed errCode: 0x80000000 (retVal)",
                "CRdfFwFileBase::WriteRdf: Buffer is empty, no data has been written.",
                FailureRecord("HmiGfx::CRDFVantorJobsFile::WriteToRDF", CF_R_FAILED)));
        EXPECT_EQ(file->ReadFromRDF(Stream({}).ToBlob().Get()), CF_R_INVALID_OBJECT_STATE);
    }
}

/// The framework starts, and Qt learns the locale, once in a process. So `scenario` gets a new one, and
/// gives back what it found as a text.
void ExpectInANewProcess(const std::function<std::string()>& scenario, const std::string& expected)
{
    // In this style the child runs the test program anew instead of going on from a fork, so it
    // starts with no framework and no locale read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The scenario has returned before the exit, so its temporary folder is already removed. Its
    // text goes to stderr, and Eq compares all that the child printed there, so a stray line fails
    // too.
    EXPECT_EXIT((std::cerr << scenario(), std::exit(0)), testing::ExitedWithCode(0), testing::Eq(expected));
}

/// The version and access level with which the library has started the framework on `base`.
std::string Started(const Loaded& loaded, const fs::path& base)
{
    // The write starts the framework, so Current() is asked only after it.
    if (Failed(loaded.WriteAndRead()))
        return "failed";
    const CRdfFwFrameworkCore& core = *CRdfFwFrameworkCore::Current();
    if (core.BasePath.View() != base.native())
        return "in " + std::string(core.BasePath.View());
    const auto [major, minor, servicePack, update] = core.Version;
    return testing::PrintToString(std::vector<unsigned>{major, minor, servicePack, update, core.AccessLevel});
}

TEST(LoadingDeathTest, TheHighestVersionAndItsHighestAccessLevelStartTheFramework)
{
    const auto scenario = [] {
        const Installation installation({"product_2.0.9.9_9.rdf", "product_2.1.3.4_1.rdf", ".My_PRODUCT_2.1.3.4_5.RDF",
                                         "product_2.1.3.4_2.rdf", "settings_7.0.0.0_1.rdf", "Product.rdf"});
        fs::create_directory(installation.base / "config/product_8.0.0.0_1.rdf");
        // The Loaded is a temporary and unloads at the end of this statement, before
        // `installation` removes the files.
        return Started(Loaded(installation.base / "bin"), installation.base);
    };
    ExpectInANewProcess(scenario, "{ 2, 1, 3, 4, 5 }");
}

TEST(LoadingDeathTest, ALongPathWithAnyLettersWorksInAnyLocale)
{
    for (const char* locale : {"C.UTF-8", "C", "xx_YY.ISO-8859-1"}) {
        const auto scenario = [locale] {
            unsetenv("LC_ALL");
            unsetenv("LC_CTYPE");
            setenv("LANG", locale, 1);
            // Each name stays within the 255 bytes that a file name may have, while three of them
            // take the path beyond 750.
            const fs::path longName = std::string(250, 'x');
            const Installation installation({"\u00C4 product_1.0.0.0_2.rdf"},
                                            longName / "Gr\u00F6\u00DFe \u5DE5\u5382 [\U0001F3ED]*" / longName /
                                                longName);
            return Started(Loaded(installation.base / "bin"), installation.base);
        };
        SCOPED_TRACE(locale);
        ExpectInANewProcess(scenario, "{ 1, 0, 0, 0, 2 }");
    }
}

TEST(LoadingDeathTest, TheWorkingDirectoryMayChangeAfterALoadByRelativePath)
{
    const auto scenario = [] {
        const Installation installation({"product_1.0.0.0_2.rdf"});
        fs::current_path(installation.base);
        const Loaded loaded("./bin");
        // The relative path means nothing from here on, so the library must have settled its own
        // place during the load.
        fs::current_path("/");
        return Started(loaded, installation.base);
    };
    ExpectInANewProcess(scenario, "{ 1, 0, 0, 0, 2 }");
}

TEST(LoadingDeathTest, ALinkedFolderOrLibraryFindsTheLabelsBesideTheLinkNotItsTarget)
{
    for (const bool linkTheFolder : {true, false}) {
        const auto scenario = [linkTheFolder] {
            // Following a link to its target would start the framework on this folder, and
            // Started() would answer with its path instead of the numbers.
            const Installation store({"product_9.0.0.0_9.rdf"}, "store");
            const fs::path plant = store.temporary / "plant";
            PutLabels(plant, {"product_1.0.0.0_2.rdf"});
            if (linkTheFolder) {
                fs::create_directory_symlink(store.base / "bin", plant / "bin");
            } else {
                fs::create_directory(plant / "bin");
                for (const fs::directory_entry& file : fs::directory_iterator(store.base / "bin"))
                    fs::create_symlink(file.path(), plant / "bin" / file.path().filename());
            }
            return Started(Loaded(plant / "bin"), plant);
        };
        SCOPED_TRACE(linkTheFolder ? "a linked bin/" : "linked libraries");
        ExpectInANewProcess(scenario, "{ 1, 0, 0, 0, 2 }");
    }
}

} // namespace
} // namespace test
