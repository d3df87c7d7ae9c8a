#include "rdf/stream/frameworkhelper.h"

#include "os/os.h"
#include "rdf/stream/folders.h"
#include "support/errortexts.h"
#include "support/values.h"

#include <algorithm>
#include <array>
#include <charconv>

Surroundings::Surroundings() noexcept : LowerCasingLocale(os::UserLocale()), ModulePath(os::ModulePath())
{
    s_current = this;
}

Surroundings::~Surroundings()
{
    s_current = nullptr;
}

CCfSmartString GetModuleDirectory()
{
    const std::wstring_view path = Surroundings::Current().ModulePath;
    return CleanPath(CCfString(path.substr(0, path.find_last_of(L"\\/")), L"/"));
}

void ReadVersionFromLabelFileName(std::string_view fileName, CRdfFwVersionNumber& version, std::uint32_t& accessLevel)
{
    const auto skipTo = [&fileName](std::size_t position) {
        fileName.remove_prefix(std::min(position, fileName.size()));
    };
    skipTo(fileName.find_last_of(CRdfFwFileSystemObject::PATH_SEPARATOR) + 1);
    skipTo(fileName.find_first_of("0123456789"));

    std::array<std::uint32_t, 5> numbers{};
    for (std::uint32_t& number : numbers) {
        skipTo(fileName.find_first_not_of("._ \t\n\v\f\r"));
        const auto [end, error] = std::from_chars(fileName.data(), fileName.data() + fileName.size(), number);
        if (error != std::errc())
            break;
        skipTo(static_cast<std::size_t>(end - fileName.data()));
    }
    const auto lowByte = [&numbers](std::size_t index) { return static_cast<std::uint8_t>(numbers[index]); };
    version = {lowByte(0), lowByte(1), lowByte(2), lowByte(3)};
    accessLevel = numbers.back();
}

CfResult CFrameWorkHelper::GetProductLabelFileNames(std::vector<CCfSmartString>& names)
{
    const CCfSmartString folder = CleanPath(CCfString(GetModuleDirectory().View(), L"/../config/"));
    const std::vector<CCfSmartString> listing = ListFiles(folder, ".rdf");
    if (listing.empty()) {
        Trace::Write(Trace::kStartUp, "%1: The project base path (%2) has a wrong amount of (%3) product label files. ",
                     THIS_OPERATION, folder, 0);
        return CF_R_FAILED;
    }
    for (const CCfSmartString& name : listing) {
        if (name.IsEmpty())
            Trace::Write(Trace::kHandled, "%1: The project base path (%2) has an invalid product label file. ",
                         THIS_OPERATION, folder);
        else if (name.ToLowerCase(Surroundings::Current().LowerCasingLocale).View().find(L"product") !=
                 std::wstring::npos)
            names.push_back(name);
    }
    if (names.empty()) {
        Trace::Write(Trace::kStartUp, "%1: The project base path (%2) has no valid product label file. ",
                     THIS_OPERATION, folder);
        return CF_R_FAILED;
    }
    return CF_SUCCESS;
}

CfResult CFrameWorkHelper::GetLatestProductVersion(CRdfFwVersionNumber& version, std::uint32_t& accessLevel)
{
    std::vector<CCfSmartString> names;
    const CfResult status = GetProductLabelFileNames(names);
    if (Failed(status))
        Trace::Write(Trace::kStartUp, "%1: Failed to read Product-Label-File. %2:x", THIS_OPERATION, status);

    using Label = std::pair<CRdfFwVersionNumber, std::uint32_t>;
    Label latest;
    for (const CCfSmartString& name : names) {
        Label label;
        ReadVersionFromLabelFileName(name.GetUtf8String(), label.first, label.second);
        latest = std::max(latest, label);
    }
    if (latest.first == CRdfFwVersionNumber()) {
        Trace::Write(Trace::kStartUp, "%1: Failed to find max VersionNumber and ACL from Product-Label-File. %2:x",
                     THIS_OPERATION, status);
        return CF_R_FAILED;
    }
    version = latest.first;
    accessLevel = latest.second;
    return CF_SUCCESS;
}

CfResult CFrameWorkHelper::InitRdfFrameworkCore()
{
    const CRdfFwString basePath = ToRdf(CleanPath(CCfString(GetModuleDirectory().View(), L"/../")));
    CRdfFwVersionNumber version;
    std::uint32_t accessLevel = 0;
    RETURN_IF_FAILED(GetLatestProductVersion(version, accessLevel));

    const RdfFwError error = CRdfFwFrameworkCore::Initialize(basePath, version, accessLevel);
    if (error == RDF_OK || error == RDF_ALREADY_INITIALIZED)
        return CF_SUCCESS;
    Trace::Write(Trace::kStartUp, "%1: Failed to initialize RdfFrameWorkCore.Framework error code: %2 => %3",
                 THIS_OPERATION, static_cast<std::int32_t>(error), GetRdfFwErrorText(error));
    return CF_R_FAILED;
}
