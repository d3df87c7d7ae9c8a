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

/// What a read gives when one call of the host fails, the first or the last time it is made.
struct FailedCall {
    /// As a `host::Fault` names it: "Screen::AddLocalTag".
    std::string call;
    std::string operation;
    /// Of the times that the read makes it.
    unsigned nth = 1;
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

/// Reads once with a `host::CallLog`, and then again for each setter, adder and creator that it called on the host, at
/// the first and at the last time it is made: as that call fails, as it does nothing with success, and as it runs out
/// of memory. `describe` gives what the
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

/// What a read gives when one getter of the host fails the first time it is called, or hands out nothing then.
struct FailedGetter {
    /// As a `host::Fault` names it: "Screen::GetEvent".
    std::string call;
    std::string operation;
    /// `CF_R_FAILED`, or `CF_SUCCESS` when the getter hands out nothing: no object, or a value of 0, false or empty.
    CfResult answer = CF_R_FAILED;
    /// Of the calls of the getter on objects of its class, counting from 1.
    unsigned nth = 1;
    CfResult result = CF_SUCCESS;
    /// Those of level 2.
    std::vector<std::string> records;
    std::string content;
};

/// Whether `operation` is a getter, which gives a read an object or a value, rather than content to the host.
bool IsGetter(std::string_view operation);

/// Reads once with a `host::CallLog`, and then again for each getter that it called on the host: as that getter fails
/// the first time that it is called on an object of its class, and as it hands out nothing then; and the same for the
/// last time. Each read that succeeds without a record of level 2 must make what `write` takes.
std::vector<FailedGetter> FailEachGetterOnce(const std::function<CfResult()>& read,
                                             const std::function<std::string()>& describe, const WriteBack& write);

/// The record of a getter of a read that gave `answer`, named by its interface and its `operation`, with what the read
/// leaves out and where.
testing::Matcher<std::string> RecordOfNotFound(const std::string& operation, CfResult answer);

/// What a read of a screen, alone or with a faceplate type, owes when one getter fails or hands out nothing: a failure
/// has a level-2 record that names the getter and what the read leaves out, and where it stood outside that; and the
/// read gives what it gives without the fault, `whole`, with success, or such a record names the getter and what the
/// read leaves out, and the host lacks only that, so that its description differs from `whole` only inside what the
/// record names. A getter that the read needs to place a part, or to fill the resources, may end it instead, with a
/// failure; and a multiplicity of false, which a read cannot tell from a getter that hands out nothing, is the host's
/// answer. Empty when `one` holds to that; otherwise what it does not hold to.
std::string CostsOnlyWhatItNames(const FailedGetter& one, const std::string& whole);

/// Holds each of `failed` to that. Gives the calls, as a `host::Fault` names them.
std::set<std::string> ExpectEachGetterCostsOnlyWhatItNames(const std::vector<FailedGetter>& failed,
                                                           const std::string& whole);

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

/// The record of a read of the sample screen into a host without script support, which takes none of `modules`.
std::string RecordOfModulesLeftOut(const std::string& modules = "1, 2");

/// That a read of a screen, alone or with a faceplate type, wrote that record for each of `hidden`; but for the lacks
/// that lose nothing, after which it made `whole`, and for those that the host answers for itself: a class that it
/// cannot make through `CfCreateInstance`, which has a record of its own, and a host without script support, which
/// takes no modules, and says so alone.
void ExpectEachLackRecorded(const std::vector<HiddenInterface>& hidden, const std::string& whole);

} // namespace test
