/*
 * Runs the accessor's conversions between host objects and bytes, with one fixed origin and
 * version for written styles and screens. The three writers go through WriteOver, which lends the
 * call the caller's bytes as a blob and hands back what the call left there. The readers pass a
 * blob made for the one call and drop any origin that comes out.
 */
#include "tests/support/hostfiles.h"

#include "tests/support/library.h"

namespace test {
namespace {

constexpr std::uint8_t kOrigin = 6;
constexpr std::uint32_t kOriginVersion = 9;

CfResult WriteOver(Bytes& bytes, auto write)
{
    CCfBlob blob;
    CfBlob* slot = blob.Put();
    bytes.ToBlob().MoveTo(slot);
    const CfResult result = write(slot);
    // The bytes are taken back whatever the result is, so a failed write also shows what it left
    // in the blob.
    bytes = Bytes(blob);
    return result;
}

} // namespace

CfResult WriteStyle(HmiGfx::IHmiStyle& style, Bytes& bytes)
{
    return WriteOver(bytes,
                     [&](CfBlob* pBlob) { return Accessor()->WriteStyle(&style, pBlob, kOrigin, kOriginVersion); });
}

CfResult ReadStyle(const Bytes& bytes, HmiGfx::IHmiStyle& style)
{
    std::uint8_t origin = 0;
    std::uint32_t originVersion = 0;
    return Accessor()->ReadStyle(&style, bytes.ToBlob().Get(), &origin, &originVersion);
}

CfResult WriteScreen(host::Screen& screen, Bytes& bytes)
{
    return WriteOver(bytes,
                     [&](CfBlob* pBlob) { return Accessor()->WriteScreen(&screen, pBlob, kOrigin, kOriginVersion); });
}

CfResult ReadScreen(const Bytes& bytes, host::Screen& screen)
{
    std::uint8_t origin = 0;
    std::uint32_t originVersion = 0;
    // Both helpers are temporaries that live until the call returns; nothing is declared in this
    // repository.
    return Accessor()->ReadScreen(Hmi::Make<host::ConfigReader>().Get(), Hmi::Make<host::TypeRepository>().Get(),
                                  &screen, bytes.ToBlob().Get(), &origin, &originVersion);
}

CfResult WriteFaceplateType(host::Type& type, host::Screen& screen, Bytes& bytes)
{
    return WriteOver(bytes, [&](CfBlob* pBlob) { return Accessor()->WriteFaceplateType(&type, &screen, pBlob); });
}

CfResult ReadFaceplateType(const Bytes& bytes, host::Type& type, host::Screen& screen)
{
    return Accessor()->ReadFaceplateType(Hmi::Make<host::ConfigReader>().Get(), Hmi::Make<host::TypeRepository>().Get(),
                                         &type, &screen, bytes.ToBlob().Get());
}

} // namespace test
