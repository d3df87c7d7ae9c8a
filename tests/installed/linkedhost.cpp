// A host that links the installed libraries, rather than loading them, and calls what their headers offer. The
// faceplate conversions it declares itself, as hosts do, without the library's header.
//
// It prints what it found wrong, and ends with 1 then.

#include "gfxvelisto/converters.h"
#include "gfxvelisto/velisto.h"
#include "host/host.h"
#include "morrintrace/morrintrace.h"
#include "os/os.h"
#include "pellamtoolkit/pellamtoolkit.h"
#include "rdf/entity/faceplateproperties.h"
#include "zandelresources/entities.h"

#include <iostream>
#include <string>
#include <vector>

namespace conversions::faceplateProperty {

// These declarations have to agree with the library's definitions. A namespace, name or parameter
// type that differs still compiles, but leaves the symbol unresolved when the host is linked.
Hmi::CSimpleHmiPtr<CRdfTarv20FaceplatePropertyBase>
GetTarv20FaceplatePropertyFromHmiPropertyInfo(HmiGfx::IHmiPropertyInfo& hmiPropertyInfo);

// `uiPropertyId` goes in and out: the caller passes the next free id and finds it advanced after
// the call.
std::uint32_t GetHmiPropertyFromTarv20FaceplateProperty(Hmi::CSimpleHmiPtr<CRdfTarv20FaceplatePropertyBase>& property,
                                                        HmiGfx::IHmiType& hmiType, std::uint32_t& uiPropertyId,
                                                        HmiGfx::IHmiPropertyInfo*& hmiPropertyInfo);

} // namespace conversions::faceplateProperty

namespace {

using namespace HmiGfx;
using host::Ptr;
namespace faceplateProperty = conversions::faceplateProperty;

// Counted by `Expect` and read at the end of `main`, which makes the exit code from it.
int g_faults = 0;

// Reports a fault and lets the run go on, so one run can show several. Code that needs the
// condition to hold has to test it again itself. The text in `what` is built even when the
// condition holds.
void Expect(bool holds, const std::string& what)
{
    if (!holds) {
        std::cerr << "linkedhost: " << what << '\n';
        ++g_faults;
    }
}

std::string Narrow(std::wstring_view text)
{
    return CCfString(text).GetUtf8String();
}

/// A level property with a default value, and a valve's tag property.
Ptr<host::Type> SampleType()
{
    auto type = Hmi::Make<host::Type>();
    // 2.5 is exact in binary, so the default value can pass through narrower floating-point types
    // and still compare equal as text.
    type->AddProperty(1, L"Level", CRdfTypeSpecifier::REAL).defaultValue = CCfVariant(2.5);
    type->AddTagProperty(2, L"Valve").tagNumber = 7;
    return type;
}

/// The names of `type`'s properties, with a tag property's number and a number as default value.
std::string Describe(const host::Type& type)
{
    // For the sample type this gives "Level default 2.500000; Valve tag 7; ". The ids are not part
    // of it, so two types with the same text may still number their properties differently.
    std::string text;
    for (const auto& [id, info] : type.properties) {
        text += Narrow(info->name);
        if (info->isTag)
            text += " tag " + std::to_string(info->tagNumber);
        // A default value that came back as another variant type would be left out here, and so
        // show up as a difference in the text.
        if (info->defaultValue.vt == CF_VT_F64)
            text += " default " + std::to_string(info->defaultValue.f64);
        text += "; ";
    }
    return text;
}

void ConvertFaceplateProperties()
{
    const auto source = SampleType();
    const auto target = Hmi::Make<host::Type>();
    // The conversion back gives out the ids and advances this one. It starts at 1 and the sample
    // has two properties, so it has to end at 3; that is checked apart because `Describe` leaves
    // the ids out.
    std::uint32_t propertyId = 1;
    for (const auto& [id, info] : source->properties) {
        auto property = faceplateProperty::GetTarv20FaceplatePropertyFromHmiPropertyInfo(*info);
        Expect(property && Narrow(CRdfToVantor::GetCfString(property->Name).View()) == Narrow(info->name),
               "a faceplate property lost its name on the way to RDF");
        // Declared inside the loop, so each round hands the conversion an empty pointer and
        // releases the one it got.
        Ptr<IHmiPropertyInfo> converted;
        Expect(faceplateProperty::GetHmiPropertyFromTarv20FaceplateProperty(property, *target, propertyId,
                                                                            *converted.Put()) == CF_SUCCESS,
               "a faceplate property did not come back to the host");
    }
    Expect(Describe(*target) == Describe(*source), "the host got the faceplate properties " + Describe(*target));
    Expect(propertyId == 3, "the property ids did not advance for each property");
}

/// Whether `copy` reads what `entity` writes.
bool ComesBack(const CRdfFwSerializableBase& entity, CRdfFwSerializableBase& copy)
{
    const CRdfFwCatalog catalog;
    // The first pass writes into a counter that only measures. The vector then gets exactly that
    // size and is not resized again, so the address given to `writing` stays valid.
    CRdfFwSizeCalculationPersistence counter;
    if (entity.Write(counter, &catalog) != RDF_OK)
        return false;
    std::vector<std::uint8_t> bytes(counter.GetPos());
    CRdfFwMemory writing(bytes.data(), counter.GetPos());
    CRdfFwMemory reading(bytes);
    // `&&` runs the write before the read, which needs the bytes in place. The result says only
    // that both went through; comparing the content is left to the caller.
    return entity.Write(writing, &catalog) == RDF_OK && copy.Read(reading, catalog) == RDF_OK;
}

void MakeEntities()
{
    const auto made = CRdfTarv20FaceplatePropertyBase::Create(CRdfTarv20FaceplatePropertyType::TAG_PROPERTY);
    // A view of the derived type without ownership; `made` keeps the entity alive.
    auto* const property = dynamic_cast<CRdfTarv20FaceplateTagProperty*>(made.Get());
    Expect(property != nullptr, "a tag property's type made no tag property");
    if (property != nullptr) {
        property->TagNumber = 7;
        CRdfTarv20FaceplateInterfaceData data;
        // The list gets the same entity that `property` points to, with the tag number already
        // set.
        data.Properties.push_back(made);
        CRdfTarv20FaceplateInterfaceData copy;
        // The order of the conditions protects the access to the first element. The cast to a
        // reference throws `std::bad_cast` if the entity came back as another type, and the
        // handler of `main` then ends the run with 1.
        Expect(ComesBack(data, copy) && copy.Properties.size() == 1 &&
                   dynamic_cast<const CRdfTarv20FaceplateTagProperty&>(*copy.Properties[0]).TagNumber == 7,
               "a tag property did not come back");
    }
    Expect(CRdfTypeSpecifier(CRdfTypeSpecifier::HMI_SCREEN_MODEL_PART).ToString() == "HMI_SCREEN_MODEL_PART ( 0x1111)",
           "an enumeration's text form is wrong");

    CRdfLocTextResourceLibraryEntry entry;
    entry.Text = CVantorToRdf::GetRdfString(CCfString(L"Tank"));
    CRdfLocTextResourceLibraryEntry copy;
    Expect(ComesBack(entry, copy) && CRdfToVantor::GetCfString(copy.Text).View() == L"Tank",
           "a text resource did not come back");
}

void ConvertValues()
{
    CRdfFwVariant value;
    Expect(CPellamToolkit::CfVariant2HmiAny(CCfVariant(42U), value) == CF_SUCCESS, "no host value for a variant");
    CCfVariant variant;
    // The type is tested before the number, because `u32` has a meaning only in a variant of type
    // CF_VT_U32.
    Expect(CRdfToVantor::GetVariant(value, variant) == CF_SUCCESS && variant.vt == CF_VT_U32 && variant.u32 == 42,
           "a variant did not come back");
}

/// Takes a faceplate type through the library's accessor, and a refusal through the host's trace sink.
void WriteAndReadFaceplateType()
{
    // The linked library is not loaded as a module, so its factory function is registered by hand;
    // that is how `CreateInstance` below can find the class.
    Expect(CfRegisterClass(&CLSID_GfxVelisto, CfCreateInstanceModule) == CF_SUCCESS, "the class was not registered");
    {
        // The inner block releases the accessor and the host's objects before the class is revoked
        // at the end of the function.
        const host::Classes classes;
        Ptr<IGfxVelisto> accessor;
        Expect(Hmi::CreateInstance(CLSID_GfxVelisto, accessor) == CF_SUCCESS, "no accessor");
        // `Expect` does not stop the run, so a missing accessor has to be kept from being called.
        if (accessor) {
            const auto types = Hmi::Make<host::TypeRepository>();
            const auto type = SampleType();
            CCfBlob blob;
            // The screen is a temporary that lives until the end of the full expression, and so
            // outlasts the call that gets its raw pointer.
            Expect(accessor->WriteFaceplateType(type.Get(), Hmi::Make<host::Screen>(types).Get(), blob.Put()) ==
                       CF_SUCCESS,
                   "the faceplate type was not written");
            const auto read = Hmi::Make<host::Type>();
            Expect(accessor->ReadFaceplateType(Hmi::Make<host::ConfigReader>().Get(), types.Get(), read.Get(),
                                               Hmi::Make<host::Screen>(types).Get(), blob.Get()) == CF_SUCCESS,
                   "the faceplate type was not read");
            Expect(Describe(*read) == Describe(*type), "the faceplate type came back with " + Describe(*read));

            std::vector<std::string> records;
            // The sink is a plain function pointer, so the lambda captures nothing and gets the
            // vector as its context. It is `noexcept`: an exception from `emplace_back` would end
            // the program and not pass through the library.
            trace_set_sink(
                [](void* context, const trace_record* record) noexcept {
                    static_cast<std::vector<std::string>*>(context)->emplace_back(record->text);
                },
                &records);
            // The shift binds more tightly than `|`, so this is the level mask plus the one bit
            // named CALLCHECKS, under which the refused call is expected to write its record.
            trace_set_level_word(TRACE_LEVEL_MASK | 1U << trace_flag_bit("CALLCHECKS"));
            Expect(accessor->WriteFaceplateType(nullptr, nullptr, blob.Put()) == CF_R_INVALID_ARGUMENTS,
                   "a faceplate type without a type was not refused");
            // Tracing is switched off and the sink removed while `records` still exists, since the
            // sink writes to it through the context pointer.
            trace_set_level_word(0);
            trace_set_sink(nullptr, nullptr);
            Expect(records.size() == 1 && records[0].find("WriteFaceplateType") != std::string::npos,
                   "the refusal did not write its record");
        }
    }
    // Takes back the registration from the start of the function, once nothing made through it is
    // left.
    CfRevokeClass(&CLSID_GfxVelisto);
}

} // namespace

// The handler belongs to the whole body, so an exception derived from `std::exception` in any step
// is printed and ends the run with 1, as a counted fault does.
int main()
try {
    Expect(!os::ModulePath().empty(), "the host's own path is unknown");
    ConvertFaceplateProperties();
    MakeEntities();
    ConvertValues();
    WriteAndReadFaceplateType();
    if (g_faults == 0)
        std::cout << "linkedhost: every call linked and answered\n";
    return g_faults == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "linkedhost: " << error.what() << '\n';
    return 1;
}
