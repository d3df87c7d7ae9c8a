#include "fuzz/roundtrip.h"

#include "morrintrace/morrintrace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz {

HmiGfx::IGfxVelisto& Accessor()
{
    static const test::Ptr<HmiGfx::IGfxVelisto> accessor = [] {
        Listen();
        return test::Accessor();
    }();
    return *accessor;
}

void Fail(const char* rule, const std::string& how)
{
    std::fprintf(stderr, "broken: %s%s%s\n", rule, how.empty() ? "" : ": ", how.c_str());
    std::abort();
}

std::optional<std::string> Walk(const std::function<std::string()>& describe)
{
    try {
        return describe();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

bool Same(const CCfBlob& first, const CCfBlob& second)
{
    return bool(first) == bool(second) && std::ranges::equal(first.Bytes(), second.Bytes());
}

} // namespace fuzz

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// The framing of a stream: a header of 22 bytes that holds the stream's length, then records of a kind
// (one byte), a payload length (four) and the payload. A level's payload holds 12 bytes of ids and
// count, then records of its own.

constexpr std::size_t kHeaderSize = 22;
constexpr std::size_t kStreamLengthAt = 18;
constexpr std::size_t kRecordHead = 5;
constexpr std::size_t kLevelHead = 12;
constexpr std::uint8_t kLevel = 2;

struct Record {
    std::size_t at;        ///< of its kind
    std::size_t length;    ///< of its payload
    std::size_t enclosing; ///< the index of the level that holds it, or npos
};

std::uint32_t U32At(const std::uint8_t* data)
{
    return data[0] | data[1] << 8U | data[2] << 16U | static_cast<std::uint32_t>(data[3]) << 24U;
}

void PutU32(std::uint8_t* data, std::size_t number)
{
    for (std::size_t byte = 0; byte < 4; ++byte)
        data[byte] = static_cast<std::uint8_t>(number >> (8 * byte));
}

/// Adds the records of `data[begin, end)` that are framed well, and those inside their levels.
void FindRecords(const std::uint8_t* data, std::size_t begin, std::size_t end, std::size_t enclosing,
                 std::vector<Record>& records)
{
    while (end - begin >= kRecordHead) {
        const std::size_t length = U32At(data + begin + 1);
        if (length > end - begin - kRecordHead)
            return;
        records.push_back({begin, length, enclosing});
        if (data[begin] == kLevel && length >= kLevelHead)
            FindRecords(data, begin + kRecordHead + kLevelHead, begin + kRecordHead + length, records.size() - 1,
                        records);
        begin += kRecordHead + length;
    }
}

/// Mutates the payload of one record other than a level, and mends the lengths of the levels that hold
/// it and of the stream. Zero when there is no such record.
std::size_t MutateOneRecord(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed)
{
    std::vector<Record> records;
    FindRecords(data, kHeaderSize, size, std::string::npos, records);
    std::vector<std::size_t> candidates;
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (data[records[index].at] != kLevel && records[index].length != 0)
            candidates.push_back(index);
    }
    if (candidates.empty())
        return 0;
    const std::size_t chosen = candidates[seed / 4 % candidates.size()];
    const Record& record = records[chosen];

    const std::size_t payloadAt = record.at + kRecordHead;
    const std::size_t after = payloadAt + record.length;
    std::vector<std::uint8_t> payload(data + payloadAt, data + after);
    payload.resize(maxSize - (size - record.length));
    payload.resize(LLVMFuzzerMutate(payload.data(), record.length, payload.size()));

    std::memmove(data + payloadAt + payload.size(), data + after, size - after);
    std::ranges::copy(payload, data + payloadAt);
    for (std::size_t index = chosen; index != std::string::npos; index = records[index].enclosing)
        PutU32(data + records[index].at + 1, records[index].length - record.length + payload.size());
    size = size - record.length + payload.size();
    PutU32(data + kStreamLengthAt, size);
    return size;
}

} // namespace

/// Half of the mutations change one record's payload as a whole and mend the lengths around it, so that a
/// field can grow or shrink. The others are the fuzzer's own on the whole blob, after most of which the
/// length in the header is mended: a blob whose size does not match it is refused before anything else is read.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    if (seed % 2 == 0 && size >= kHeaderSize) {
        if (const std::size_t mutated = MutateOneRecord(data, size, maxSize, seed))
            return mutated;
    }
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (size >= kHeaderSize && seed % 4 != 1)
        PutU32(data + kStreamLengthAt, size);
    return size;
}
