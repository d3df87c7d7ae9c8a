/*
 * Builds the bytes of screen files from small nested helpers and reads them into a fresh host
 * screen. A test composes fields with helpers such as ItemFields and PropertyFields, frames them
 * as catalogs with Filled, and hands the finished file to Read of the fixture, which leaves what
 * the host was given in `screen`. The fixture counts the host's live objects before the test and
 * again once `screen` is let go.
 */
#pragma once

// Screen files written out by hand, and a host to read them into.

#include "tests/support/hostdescription.h"
#include "tests/support/hostfiles.h"
#include "tests/support/hostsamples.h"
#include "tests/support/library.h"
#include "tests/support/tracelog.h"

namespace test::reading {

inline Bytes List(const std::vector<Bytes>& elements)
{
    Bytes bytes = U32(static_cast<std::uint32_t>(elements.size()));
    for (const Bytes& element : elements)
        bytes = std::move(bytes) + element;
    return bytes;
}

// An empty name becomes the single byte 0, so a name that is present but empty cannot be written
// with this.
inline Bytes OptionalName(std::string_view name)
{
    return name.empty() ? U8(0) : U8(1) + Text(name);
}

inline Bytes Id(std::uint32_t object, std::uint32_t element = 0)
{
    return U8(0x06) + U32(object) + U32(element);
}

inline Bytes NumberValue(std::uint32_t number)
{
    return U8(8) + U32(number);
}

inline Bytes NameValue(std::string_view name)
{
    return U8(27) + U8(2) + Text(name);
}

inline Bytes PropertyFields(std::uint32_t id, const Bytes& value, std::string_view name = {})
{
    return U32(id) + value + OptionalName(name);
}

inline Bytes ItemFields(std::uint32_t type, std::uint32_t id, const std::vector<Bytes>& properties = {})
{
    return U32(type) + OptionalName({}) + U32(id) + List(properties);
}

/// A catalog of the screen, with one entity for each of `entities`.
inline Bytes Filled(std::uint32_t catalogId, std::uint8_t version, std::vector<Bytes> entities,
                    std::uint32_t instanceId = 0)
{
    // Framed in place, which is why `entities` comes by value: Level below takes whole entities,
    // not bare fields.
    for (Bytes& fields : entities)
        fields = Entity(fields);
    return Leaf(catalogId, version, 0x111, instanceId) + Level(catalogId, entities, instanceId);
}

inline Bytes ItemCatalog(const std::vector<Bytes>& items)
{
    return Filled(0x112, 6, items);
}

inline Bytes EventCatalog(const std::vector<Bytes>& events)
{
    return Filled(0x114, 3, events);
}

/// Every test ends by showing that the library has kept no host object.
class ScreenReadingTest : public testing::Test {
protected:
    ~ScreenReadingTest() override
    {
        // Let go before the count: members are destroyed only after this body, so a screen still
        // held here would count as kept.
        screen = nullptr;
        EXPECT_EQ(host::LiveObjects(), m_liveBefore);
    }

    /// Into a new `screen`.
    CfResult Read(const Bytes& file)
    {
        screen = Hmi::Make<host::Screen>(SampleTypes());
        return ReadScreen(file, *screen);
    }

    host::Item& ItemOf(std::uint32_t id) const
    {
        host::Item* item = screen->FindItem(id);
        return item != nullptr ? *item : throw std::out_of_range("no such item");
    }

    static Bytes FileOf(host::Screen& source)
    {
        Bytes file;
        Require(WriteScreen(source, file));
        return file;
    }

    Ptr<host::Screen> screen;

private:
    const std::size_t m_liveBefore = host::LiveObjects();
    const host::Classes m_classes;
};

} // namespace test::reading
