// What a host pays to read, write and walk a screen, and the heap that the screen holds meanwhile.

#include "bench/referencescreen.h"
#include "tests/support/library.h"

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

Ptr<IGfxRDFScreen> ReadScreen(const CCfBlob& blob)
{
    auto screen = Get(test::Accessor(), &IGfxVelisto::CreateIGfxRDFScreenInstance);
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
        ReadScreen(blob);

    const double before = HeapInUse();
    const auto screen = ReadScreen(blob);
    state.counters["heap"] = HeapInUse() - before;
}

void Write(benchmark::State& state)
{
    const auto screen = ReadScreen(BlobFor(state));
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
        screen = ReadScreen(blob);
        state.ResumeTiming();
        WalkScreen(screen);
    }
    state.counters["heap"] = HeapInUse() - before;
}

void AtEachSize(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("items")->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(Read)->Apply(AtEachSize);
BENCHMARK(Write)->Apply(AtEachSize);
BENCHMARK(Walk)->Apply(AtEachSize);

} // namespace
} // namespace bench
