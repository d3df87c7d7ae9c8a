#pragma once

// A read with each of the host's calls that give it content failing in turn.

#include "cordane/result.h"
#include "cordane/unknown.h"
#include "tests/support/bytes.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// What a read gives when one call of the host fails the first time it is made.
struct FailedCall {
    /// As a `host::Fault` names it: "Screen::AddLocalTag".
    std::string call;
    std::string operation;
    CfResult result = CF_SUCCESS;
    /// Those of level 2.
    std::vector<std::string> records;
    std::string content;
    /// When the same call does nothing either, but succeeds: what the read can lose by that call alone, and the
    /// records of level 2.
    std::string contentWithoutIt;
    std::vector<std::string> recordsWithoutIt;
    /// When it answers that memory ran out, which fails every read.
    CfResult resultWhenMemoryRunsOut = CF_SUCCESS;
};

/// Writes what a read made, into `bytes`, as the write of its kind does.
using WriteBack = std::function<CfResult(Bytes& bytes)>;

/// Reads once with a `host::CallLog`, and then again for each setter, adder and creator that it called on the host:
/// as that call fails, as it does nothing with success, and as it runs out of memory. `describe` gives what the
/// read made. Each read that succeeds without a record of level 2 must make what `write` takes.
std::vector<FailedCall> FailEachCallOnce(const std::function<CfResult()>& read,
                                         const std::function<std::string()>& describe, const WriteBack& write);

/// The record of a host call that failed with `CF_R_FAILED`, named by its interface and its `operation`, and where
/// the read stood.
testing::Matcher<std::string> RecordOfFailed(const std::string& operation);

/// The record of a host call that succeeded but handed out nothing.
testing::Matcher<std::string> RecordOfNothingCreated(const std::string& operation);

/// Whether a read takes what the host's `operation` creates through an out pointer, so that a success that hands out
/// nothing costs what it was to take.
bool HandsOut(std::string_view operation);

/// Holds each of `failed` to what a read owes when one host call fails: a record that names the call, and
/// `CF_R_NO_MEMORY` when memory runs out; `CF_R_FAILED` when `endsTheRead(call)`, and otherwise success that lost
/// only what the call was to give. Where `namesNothingCreated`, a creator that succeeds and hands out nothing has a
/// record of its own. Gives the calls, as a `host::Fault` names them.
std::set<std::string> ExpectEachCostsOnlyWhatItGives(const std::vector<FailedCall>& failed,
                                                     const std::function<bool(const std::string&)>& endsTheRead,
                                                     bool namesNothingCreated = true);

/// What a read gives when one object of the host does not answer an interface the first time it is asked for it.
struct HiddenInterface {
    /// As a `host::Fault` names the class: "Item".
    std::string className;
    /// "IHmiScreenObject"; empty for an interface that `Hmi` does not declare.
    std::string interface;
    CfUUID interfaceId{};
    /// Of the times that objects of the class were asked for it.
    unsigned nth = 1;
    CfResult result = CF_SUCCESS;
    /// Those of level 2.
    std::vector<std::string> records;
    std::string content;
};

/// Reads once with a `host::CallLog`, and then again for each interface that the read or the host asked an object
/// of a class for, as the object does not answer it the first time that one of the class is asked, and again the
/// last time. Each read that succeeds without a record of level 2 must make what `write` takes.
std::vector<HiddenInterface> HideEachInterfaceOnce(const std::function<CfResult()>& read,
                                                   const std::function<std::string()>& describe,
                                                   const WriteBack& write);

/// The record of an object that does not answer `interface`, and where the read stood.
testing::Matcher<std::string> RecordOfLacking(const std::string& interface);

/// That a read of a screen, alone or with a faceplate type, wrote that record for each of `hidden`; but for the lacks
/// that lose nothing, after which it made `whole`, and for those that the host answers for itself: a class that it
/// cannot make through `CfCreateInstance`, which has a record of its own, and a host without script support, which
/// takes no modules.
void ExpectEachLackRecorded(const std::vector<HiddenInterface>& hidden, const std::string& whole);

} // namespace test
