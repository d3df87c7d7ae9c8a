#include "tests/conversion/screenreading.h"

namespace test::reading {
namespace {

using namespace host;

using ScreenRoundTrip = ScreenReadingTest;

TEST_F(ScreenRoundTrip, EveryKindOfContentComesBackAndGivesTheSameBytes)
{
    const auto sample = SampleScreen();
    const Bytes file = FileOf(*sample);

    ASSERT_OK(Read(file));

    EXPECT_EQ(Describe(*screen), Describe(*sample));
    EXPECT_EQ(FileOf(*screen), file);
}

TEST_F(ScreenRoundTrip, AScriptComesBackExportingItsFunction)
{
    const auto sample = SampleScreen();
    std::wstring& code = sample->modules.at(1)->scripts.at(1)->code;
    code = L"// starts\nfunction OnLoaded() {}";

    ASSERT_OK(Read(FileOf(*sample)));

    code = L"// starts\nexport function OnLoaded() {}";
    EXPECT_EQ(Describe(*screen), Describe(*sample));
}

/// Each change made to the sample after the read is one that the README names.
TEST_F(ScreenRoundTrip, LosesOnlyWhatTheReadmeNames)
{
    const auto sample = SampleScreen();
    Script& first = sample->AddModule(0, L"First").AddScript(0, L"First", L"export function First() {}");
    Item& pump = *sample->FindItem(1);
    Property& font = pump.At(properties::Font);
    font.value = CCfVariant(7U); // beside its part
    Action& unbound = sample->FindItem(3)->On(events::Tapped).AddScript(first);
    unbound.script = nullptr;
    Trigger& untagged = pump.At(properties::Text).dynamics.at(0)->AddTrigger(HmiTriggerType::Tag, 5);
    std::vector<CCfVariant>& libraries = sample->modules.at(1)->libraries;
    libraries.emplace_back(CCfSREF()); // a null reference
    libraries.emplace_back();          // no value at all
    sample->resources->At(HmiResourceKind::Font, 5).texts = {{1033, L""}};

    ASSERT_OK(Read(FileOf(*sample)));

    font.value = CCfVariant();
    unbound.script = &first;
    untagged.tag = CCfSREF(tagCFREF{});
    libraries.erase(libraries.end() - 2, libraries.end());
    libraries.insert(libraries.end(), {CCfVariant(CCfSREF(tagCFREF{})), CCfVariant(Named(L""))});
    sample->resources->At(HmiResourceKind::Font, 5).texts = {{1033, L",12,0,0,0,400"}};
    EXPECT_EQ(Describe(*screen), Describe(*sample));
}

TEST_F(ScreenRoundTrip, TheDeepestNestingThatCanBeWrittenComesBack)
{
    const auto sample = Hmi::Make<Screen>();
    FunctionCall* call = &sample->On(events::Loaded).AddFunctionList(1, L"Deep").AddCall({1, 1, 1, 0, 0, 0});
    for (std::uint32_t depth = 2; depth <= 100; ++depth)
        call = &call->PassCall({1, 1, depth, 0, 0, 0});
    Variable* member = &sample->AddTag(HmiLocalTagKind::Structure, 1, L"Deep");
    for (std::uint32_t depth = 1; depth < 100; ++depth)
        member = &member->Add(HmiLocalTagKind::Structure, depth, L"Inner");

    ASSERT_OK(Read(FileOf(*sample)));

    EXPECT_EQ(Describe(*screen), Describe(*sample));
}

} // namespace
} // namespace test::reading
