#pragma once

#include "gfxvelisto/screen.h"
#include "host/host.h"

#include <cstdint>

namespace bench {

/// The blob of a screen shaped like a large plant overview. Each of its `items` has twenty properties
/// (eight unsigned and four signed numbers, three flags, two reals, three texts of 25 characters) and
/// a part with five numbers. Every fourth has a dynamic that names a tag, every tenth a script event.
CCfBlob ReferenceScreen(std::uint32_t items);

/// What a host has to know to receive the reference screen.
host::Ptr<host::TypeRepository> ReferenceTypes();

/// A host's screen that is all events: each of its `items` has two, with a function list of three calls
/// each, of which one is nested.
host::Ptr<host::Screen> ScreenOfCalls(std::uint32_t items);

/// The blob of a screen whose function lists and calls have the ids from 1 to `count` - 1 and 0xFFFFFFFF, so
/// that each of them that a second read brings takes an id from a search.
CCfBlob ScreenOfIdsAtTheTop(std::uint32_t count);

/// The blob of a screen with one item of `count` named properties, in the order of their names.
CCfBlob ItemOfNamedProperties(std::uint32_t count);

} // namespace bench
