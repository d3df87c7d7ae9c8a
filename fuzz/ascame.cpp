#include "fuzz/ascame.h"

#include "morrintrace/morrintrace.h"
#include "zandelbasics/creator.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <memory>
#include <ranges>
#include <string_view>
#include <vector>

namespace fuzz {

namespace {

Said s_said;

constexpr std::string_view kNoted = ": Received unexpected data for catalog ";

void Hear(void* /*context*/, const trace_record* record) noexcept
{
    const std::string_view text(record->text);
    s_said.failed = s_said.failed || record->level <= 2;
    s_said.refusedARepeat = s_said.refusedARepeat || (text.find(": Two ") != std::string_view::npos &&
                                                      text.find(" have the id ") != std::string_view::npos);
    if (const std::size_t at = text.find(kNoted); at != std::string_view::npos) {
        std::uint32_t catalogId = 0;
        const std::string_view number = text.substr(at + kNoted.size());
        std::from_chars(number.data(), number.data() + number.size(), catalogId);
        try {
            s_said.notedCatalogs.insert(catalogId);
        } catch (...) {
            s_said.failed = true; // so that nothing is compared
        }
    }
}

using Bytes = std::span<const std::uint8_t>;

struct Entity {
    std::vector<std::uint8_t> fields;
    std::vector<std::vector<std::uint8_t>> entries;

    friend auto operator<=>(const Entity&, const Entity&) = default;
};

struct Catalog {
    std::uint8_t version = 0;
    std::vector<Entity> entities;
};

using Key = std::pair<std::uint32_t, std::uint32_t>;
using Catalogs = std::map<Key, Catalog>;

constexpr std::uint32_t kHeaderSize = 22;
constexpr std::uint32_t kItemParts = 288;
enum : std::uint8_t { kCatalogRecord = 1, kLevelRecord = 2 };

/// The records in `bytes`, as kind and payload. The framing has been checked by the read that took them.
std::vector<std::pair<std::uint8_t, Bytes>> RecordsIn(Bytes bytes)
{
    std::vector<std::pair<std::uint8_t, Bytes>> records;
    CRdfFwMemory memory(bytes);
    std::uint8_t kind = 0;
    std::uint32_t length = 0;
    Bytes payload;
    while (memory.Read(kind) == RDF_OK && memory.Read(length) == RDF_OK && memory.ReadData(length, payload) == RDF_OK)
        records.emplace_back(kind, payload);
    return records;
}

Key KeyOf(Bytes payload)
{
    CRdfFwMemory memory(payload);
    Key key;
    static_cast<void>(memory.Read(key.first) | memory.Read(key.second));
    return key;
}

/// The catalogs of a stream, and their entities with their entries, in the order of the stream.
Catalogs Parse(Bytes stream)
{
    Catalogs catalogs;
    constexpr std::size_t kVersionAt = 16;
    constexpr std::size_t kLevelHead = 12;
    for (const auto& [kind, payload] : RecordsIn(stream.subspan(std::min<std::size_t>(kHeaderSize, stream.size())))) {
        Catalog& catalog = catalogs[KeyOf(payload)];
        if (kind == kCatalogRecord && payload.size() > kVersionAt)
            catalog.version = payload[kVersionAt];
        if (kind != kLevelRecord || payload.size() < kLevelHead)
            continue;
        for (const auto& [innerKind, inner] : RecordsIn(payload.subspan(kLevelHead))) {
            if (innerKind != kLevelRecord)
                catalog.entities.push_back({{inner.begin(), inner.end()}, {}});
            else if (!catalog.entities.empty() && inner.size() >= kLevelHead)
                for (const auto& entry : RecordsIn(inner.subspan(kLevelHead)))
                    catalog.entities.back().entries.emplace_back(entry.second.begin(), entry.second.end());
        }
    }
    return catalogs;
}

/// The stream read by the creators of its catalogs and written back by them, at the newest versions.
std::vector<std::uint8_t> AtTheNewestVersions(Bytes stream)
{
    CRdfFwMemory input(stream);
    CRdfFwFrameworkForSingleSource reading(input);
    CRdfFwHeader header;
    if (reading.InitializeStartup(0, 0, 0) != RDF_NO_SUCH_CATALOG || reading.GetGlobalHeader(header) != RDF_OK)
        return {};
    std::vector<std::unique_ptr<RdfFwFrameworkCatalogCreator>> creators;
    for (const CRdfFwQualifiedCatalogId& id : reading.GetCatalogEnumerator()) {
        if (auto creator = RdfFwFrameworkCatalogCreator::CreateInstanceForCatalog(id.CatalogId)) {
            if (creator->Read(reading, id) != RDF_OK)
                return {};
            creators.push_back(std::move(creator));
        }
    }
    const auto write = [&](RdfFwAbstractPersistence& persistence) {
        CRdfFwFrameworkForSingleSource writing(persistence);
        RdfFwError error = writing.InitializeRdfHeaderForWriting(header);
        for (const auto& creator : creators)
            error = error != RDF_OK ? error : creator->PrepareRdf(writing);
        for (const auto& creator : creators)
            error = error != RDF_OK ? error : creator->WriteRdf(writing);
        for (const auto& creator : creators | std::views::reverse)
            error = error != RDF_OK ? error : creator->FinalizeRdf(writing);
        return error;
    };
    CRdfFwSizeCalculationPersistence counter;
    if (write(counter) != RDF_OK)
        return {};
    std::vector<std::uint8_t> written(counter.GetPos());
    CRdfFwMemory memory(written.data(), static_cast<std::uint32_t>(written.size()));
    return write(memory) == RDF_OK ? written : std::vector<std::uint8_t>();
}

// What a write may change of what a root read, each with its reason. A change that loses content is a fault to
// mend, and never joins this list.
//
// - A boolean byte other than 0 reads as true, which is written 1.
// - A dynamic length is written in its shortest form, without groups of seven zero bits at its top.
// - A catalog of an older version is written at the newest. So a write is compared with what the creators of the
//   blob's catalogs write of it, which is at the newest versions, and that in turn with the blob, entity by entity
//   where a catalog is at the newest version already.
// - Parts are written each after the part that it hangs on, so the parts are compared whatever their order.
// - The entities of a catalog that the root does not hold are left out, and the read notes each of them.
// - A faceplate type root writes only its items and its properties, as the README says.

/// Where `read` and `written` differ, they differ only as the first two entries allow. Either may explain a byte, so
/// both are tried, each position once.
bool SameButBooleans(const std::vector<std::uint8_t>& read, const std::vector<std::uint8_t>& written)
{
    constexpr std::uint8_t kMore = 0x80;
    if (read == written)
        return true;
    std::set<std::pair<std::size_t, std::size_t>> tried;
    std::vector<std::pair<std::size_t, std::size_t>> positions{{0, 0}};
    while (!positions.empty()) {
        auto [was, is] = positions.back();
        positions.pop_back();
        if (!tried.emplace(was, is).second)
            continue;
        for (; was != read.size() && is != written.size() && read[was] == written[is]; ++was, ++is) {
        }
        if (was == read.size() || is == written.size()) {
            if (was == read.size() && is == written.size())
                return true;
            continue;
        }
        if (read[was] > 1 && written[is] == 1)
            positions.emplace_back(was + 1, is + 1);
        // The last group of the shortest form, where the longer one goes on with groups of zeros up to a last one.
        const auto zeros = std::find_if(read.begin() + static_cast<std::ptrdiff_t>(was) + 1, read.end(),
                                        [](std::uint8_t group) { return group != kMore; });
        if (written[is] < kMore && read[was] == (written[is] | kMore) && zeros != read.end() && *zeros == 0)
            positions.emplace_back(zeros - read.begin() + 1, is + 1);
    }
    return false;
}

bool SameButBooleans(const Entity& read, const Entity& written)
{
    return SameButBooleans(read.fields, written.fields) &&
           std::ranges::equal(read.entries, written.entries,
                              [](const auto& was, const auto& is) { return SameButBooleans(was, is); });
}

/// Where the fields of two entities first differ.
std::string Where(const Entity& first, const Entity& second)
{
    const auto at = std::ranges::mismatch(first.fields, second.fields);
    if (at.in1 == first.fields.end() && at.in2 == second.fields.end())
        return ", in its entries";
    const auto byte = [](auto position, const auto& fields) {
        return position == fields.end() ? std::string("its end") : std::to_string(int{*position});
    };
    return ", from byte " + std::to_string(at.in1 - first.fields.begin()) + " on: " + byte(at.in1, first.fields) +
           " against " + byte(at.in2, second.fields);
}

std::string Describe(const Key& key)
{
    return "catalog " + std::to_string(key.first) + " instance " + std::to_string(key.second);
}

} // namespace

void Listen() noexcept
{
    trace_set_sink(Hear, nullptr);
    trace_set_level_word(0xFFFFFFFF);
}

Said TakeSaid()
{
    return std::exchange(s_said, {});
}

std::optional<std::string> Difference(Bytes read, Bytes written, const std::set<std::uint32_t>& notedCatalogs,
                                      const std::set<std::uint32_t>* writtenCatalogs)
{
    Catalogs came = Parse(read);
    Catalogs expected = Parse(AtTheNewestVersions(read));
    Catalogs rewritten = Parse(written);
    std::set<Key> keys;
    for (const Catalogs* side : {&came, &expected, &rewritten})
        std::ranges::transform(*side, std::inserter(keys, keys.end()), [](const auto& each) { return each.first; });
    for (const Key& key : keys) {
        if (notedCatalogs.contains(key.first) || (writtenCatalogs != nullptr && !writtenCatalogs->contains(key.first)))
            continue;
        std::vector<Entity>& before = expected[key].entities;
        std::vector<Entity>& after = rewritten[key].entities;
        const auto differs = [&](const std::vector<Entity>& first, const std::vector<Entity>& second,
                                 const std::string& what, const auto& same) -> std::optional<std::string> {
            if (first.size() != second.size())
                return Describe(key) + ": " + std::to_string(first.size()) + " entities " + what + ", " +
                       std::to_string(second.size()) + " written";
            if (const auto at = std::ranges::mismatch(first, second, same); at.in1 != first.end())
                return Describe(key) + ": entity " + std::to_string(at.in1 - first.begin()) + " " + what +
                       " is written otherwise" + Where(*at.in1, *at.in2);
            return std::nullopt;
        };
        if (came[key].version == expected[key].version) {
            if (auto difference = differs(came[key].entities, before, "read", [](const Entity& was, const Entity& now) {
                    return SameButBooleans(was, now);
                }))
                return difference;
        }
        if (key.first == kItemParts) {
            std::ranges::sort(before);
            std::ranges::sort(after);
        }
        if (auto difference = differs(before, after, "that its catalog's creator writes", std::equal_to<>()))
            return difference;
    }
    return std::nullopt;
}

} // namespace fuzz
