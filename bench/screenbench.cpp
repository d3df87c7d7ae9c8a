// What a host pays to read, write and walk a screen, and the heap that the screen holds meanwhile;
// then what it pays to convert a screen of its own, the in-memory host's share included.

#include "bench/referencescreen.h"
#include "tests/support/screensamples.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <map>

namespace bench {
namespace {

using namespace HmiGfx;
using test::All;
using test::Get;
using test::Ptr;

const CCfBlob& BlobFor(const benchmark::State& state)
{
    static std::map<std::uint32_t, CCfBlob> s_blobs;
    const auto items = static_cast<std::uint32_t>(state.range(0));
    CCfBlob& blob = s_blobs[items];
    if (!blob)
        blob = ReferenceScreen(items);
    return blob;
}

Ptr<IGfxRDFScreen> ReadRoot(const CCfBlob& blob)
{
    auto screen = test::NewScreen();
    test::Require(screen->ReadFromRDF(blob.Get()));
    return screen;
}

void WalkProperties(const Ptr<IGfxRDFScreenItem>& item)
{
    Ptr<IGfxRDFProperty> property;
    for (item->GetFirstProperty(property.Put()); property; item->GetNextProperty(property.Put())) {
        benchmark::DoNotOptimize(Get(property, &IGfxRDFProperty::GetPropertyID));
        benchmark::DoNotOptimize(Get(property, &IGfxRDFProperty::GetValue));
    }
}

void WalkScreen(const Ptr<IGfxRDFScreen>& screen)
{
    for (const auto& item : All(screen, &IGfxRDFScreen::GetFirstScreenItem, &IGfxRDFScreen::GetNextScreenItem))
        WalkProperties(item);
    for (const auto& part : All(screen, &IGfxRDFScreen::GetFirstScreenItemPart, &IGfxRDFScreen::GetNextScreenItemPart))
        WalkProperties(Get(part, &IGfxRDFScreenItemPart::GetScreenItemDescription));
}

/// With the allocator's own overhead.
double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Includes making the root and releasing it. "heap" is what a screen holds that was just read.
void Read(benchmark::State& state)
{
    const CCfBlob& blob = BlobFor(state);
    for (auto _ : state)
        ReadRoot(blob);

    const double before = HeapInUse();
    const auto screen = ReadRoot(blob);
    state.counters["heap"] = HeapInUse() - before;
}

void Write(benchmark::State& state)
{
    const auto screen = ReadRoot(BlobFor(state));
    for (auto _ : state)
        Get(screen, &IGfxRdfBase::WriteToRDF);
    state.counters["blob"] = static_cast<double>(BlobFor(state).Bytes().size());
}

/// The first walk over a screen, which makes the property objects. "heap" is what it holds afterwards.
void Walk(benchmark::State& state)
{
    const CCfBlob& blob = BlobFor(state);
    const double before = HeapInUse();
    Ptr<IGfxRDFScreen> screen;
    for (auto _ : state) {
        state.PauseTiming();
        screen.Reset();
        screen = ReadRoot(blob);
        state.ResumeTiming();
        WalkScreen(screen);
    }
    state.counters["heap"] = HeapInUse() - before;
}

Ptr<host::Screen> ReadHostScreen(const CCfBlob& blob)
{
    const host::Classes classes;
    const auto types = ReferenceTypes();
    auto screen = Hmi::Make<host::Screen>(types);
    std::uint8_t origin = 0;
    std::uint32_t originVersion = 0;
    test::Require(test::Accessor()->ReadScreen(Hmi::Make<host::ConfigReader>().Get(), types.Get(), screen.Get(),
                                               blob.Get(), &origin, &originVersion));
    return screen;
}

CCfBlob WriteHostScreen(const Ptr<host::Screen>& screen)
{
    CCfBlob blob;
    test::Require(test::Accessor()->WriteScreen(screen.Get(), blob.Put(), 0, 0));
    return blob;
}

void MeasureWriteScreen(benchmark::State& state, const Ptr<host::Screen>& screen)
{
    for (auto _ : state)
        WriteHostScreen(screen);
}

/// Releasing the host's screen is the host's affair, and is not measured.
void MeasureReadScreen(benchmark::State& state, const CCfBlob& blob)
{
    Ptr<host::Screen> screen;
    for (auto _ : state) {
        state.PauseTiming();
        screen.Reset();
        state.ResumeTiming();
        screen = ReadHostScreen(blob);
    }
}

void WriteScreen(benchmark::State& state)
{
    MeasureWriteScreen(state, ReadHostScreen(BlobFor(state)));
}

void ReadScreen(benchmark::State& state)
{
    MeasureReadScreen(state, BlobFor(state));
}

void WriteScreenOfCalls(benchmark::State& state)
{
    MeasureWriteScreen(state, ScreenOfCalls(static_cast<std::uint32_t>(state.range(0))));
}

void ReadScreenOfCalls(benchmark::State& state)
{
    const CCfBlob blob = WriteHostScreen(ScreenOfCalls(static_cast<std::uint32_t>(state.range(0))));
    MeasureReadScreen(state, blob);
}

/// Into one module of a new root, in the order of their ids. Includes making the root and releasing it.
void AddScripts(benchmark::State& state)
{
    const auto scripts = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        const auto screen = test::NewScreen();
        Get(screen, &IGfxRDFScreen::AddScriptModule, 1U);
        for (std::uint32_t id = 1; id <= scripts; ++id)
            Get(screen, &IGfxRDFScreen::AddScript, 1U, id);
    }
}

/// Into a root that holds the same: every list and call takes a free id, and what names them is re-pointed.
/// Making the root and its first read is not measured.
void SecondReadOfIdsAtTheTop(benchmark::State& state)
{
    const CCfBlob blob = ScreenOfIdsAtTheTop(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = ReadRoot(blob);
        state.ResumeTiming();
        test::Require(screen->ReadFromRDF(blob.Get()));
        state.PauseTiming();
        screen.Reset();
        state.ResumeTiming();
    }
}

void ReadScreenOfNamedProperties(benchmark::State& state)
{
    MeasureReadScreen(state, ItemOfNamedProperties(static_cast<std::uint32_t>(state.range(0))));
}

void AtEachSize(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("items")->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

/// At n and 4n: a path that grows with the square of its work takes 16 times as long at the second, in place of 4.
/// Both sizes stand on one side of where the heap outgrows the caches, which alone adds a third to the time per
/// element.
template <std::int64_t n>
void AtTwoSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(n)->Arg(4 * n)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(Read)->Apply(AtEachSize);
BENCHMARK(Write)->Apply(AtEachSize);
BENCHMARK(Walk)->Apply(AtEachSize);
BENCHMARK(WriteScreen)->Apply(AtEachSize);
BENCHMARK(ReadScreen)->Apply(AtEachSize);
BENCHMARK(WriteScreenOfCalls)->Apply(AtEachSize);
BENCHMARK(ReadScreenOfCalls)->Apply(AtEachSize);
BENCHMARK(AddScripts)->ArgName("scripts")->Apply(AtTwoSizes<40'000>);
BENCHMARK(SecondReadOfIdsAtTheTop)->ArgName("calls")->Apply(AtTwoSizes<500>);
BENCHMARK(ReadScreenOfNamedProperties)->ArgName("properties")->Apply(AtTwoSizes<250>);

} // namespace
} // namespace bench
